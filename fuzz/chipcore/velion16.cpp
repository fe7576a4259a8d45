// Chipcore's detection of every family, the paged image with its sums, the
// manufacturer data and the data log, through the Velion16 driver over the
// HI-PRO stand-in.
#include "chipcore/velion16/velion16.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/velion16sim/velion16instrument.h"

namespace krtfuzz
{

void installInstrument()
{
    static platform::Velion16Instrument instrument { 0 };
    const uint32_t identity[8] = { 24, 0x00020103, 0x12341005, 0x00020001, 0x00040003, 0x00060005,
        0x00080007, 0x000A0009 };
    instrument.install();
    instrument.setIdentity(identity);
}

void runSession()
{
    Velion16 driver;
    driver.setWhichSide(0);
    driver.setIntefaceType(0);
    driver.detect();
    driver.read();
    driver.readMda();
    driver.getMda(0x1234);
    driver.readDataLog();
    driver.getDataLog();
    driver.getFRArray(60);
    driver.close();
}

} // namespace krtfuzz
