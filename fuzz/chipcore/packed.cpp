// Chipcore's packed image with its sum, through the Halcyra driver over the
// HI-PRO stand-in.
#include "chipcore/halcyra/halcyra.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/packedsim/packedinstrument.h"

namespace krtfuzz
{

void installInstrument()
{
    static platform::PackedInstrument instrument { 0, platform::PackedInstrument::halcyra };
    instrument.install();
    for (int w = 0; w < 4 * 12; ++w)
        instrument.setField(16 * w, 16, ((w + 1) * 2654435761u) >> 16);
    instrument.writeImageSum();
}

void runSession()
{
    Halcyra driver;
    driver.setWhichSide(0);
    driver.setIntefaceType(0);
    driver.detect();
    driver.read();
    driver.loadUpdates();
    driver.getFRArray(60);
    driver.close();
}

} // namespace krtfuzz
