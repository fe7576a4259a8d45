/*
 * Runs the instrument commands for the current ear and decides what to do with the words that come
 * back. Each command goes through the family's frame transfer, whose hooks fill the records as
 * replies arrive. The read and the own detect then test a checksum on what arrived, while another
 * family's detect needs only a layout.
 */
#include "drivers/halcyra450/halcyra450frames.h"

#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/frameexchange.h"
#include "drivers/halcyra450/halcyra450detectdata.h"
#include "drivers/halcyra450/halcyra450family.h"
#include "drivers/halcyra450/halcyra450image.h"
#include "drivers/halcyra450/halcyra450ranges.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace halcyra450
{

using namespace drivercommon;

int16_t transferCommand(int command, int page)
{
    return family().frameTransfer().transfer(command, page, ownPlatform);
}

int16_t readInstrument()
{
    EarState &ear = state().currentEar();
    const int16_t read = transferCommand(cmdREAD, pageAll);
    if (read != vxOK)
        return read;
    // imageChecksum clears word 47, so the received sum is taken from reserved4, where the block
    // decoder put it.
    const bool good = imageChecksum(ear) == static_cast<uint16_t>(ear.config.reserved4);
    if (good)
        ear.shadow = ear.image;
    // Limiting changes the records only; the image and shadow keep the words as read.
    clampRead(ear.params, ear.config);
    return good ? vxOK : vxChecksumError;
}

int16_t verifyManufacturingArea()
{
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const int16_t read = transferCommand(cmdDETECT, pageAll);
    if (read != vxOK)
        return read;
    EarState &ear = state().currentEar();
    if (manufacturingChecksum(detectRecord(ear.detect))
        != static_cast<uint16_t>(ear.detect.reserved4))
        return vxChecksumError;
    // Copied only after the sum matches, so a bad area leaves the configuration alone.
    copyDetectToConfig(ear);
    return vxOK;
}

int16_t otherFamilyPlatform(int16_t familyCode)
{
    return drivercommon::otherFamilyPlatform(family().tables(), familyCode);
}

int16_t detectOtherFamily(int16_t platformId)
{
    const DetectLayout *layout = otherDetectLayout(platformId);
    if (!layout)
        return vxNoInstrument;
    const auto exchange = [] { return family().frameTransfer().exchangeFrame(cmdDETECT); };
    return readDetectFrames(state().frame, *layout, exchange,
        [layout](int f) { decodeDetectInto(*layout, f, state().currentEar().detect); });
}

} // namespace halcyra450
