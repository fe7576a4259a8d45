/*
 * Runs this family's commands through the shared frame transfer and judges what comes back. The
 * hooks of family() decode replies into the current ear while a transfer runs, so the reads here
 * only compare checksums afterwards. The frame, the received sums and the ear selection all live
 * in state().
 */
#include "drivers/varnelleg/varnellegframes.h"

#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/frameexchange.h"
#include "drivers/varnelleg/varnellegfamily.h"
#include "drivers/varnelleg/varnellegimage.h"
#include "drivers/varnelleg/varnellegmda.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg
{

using namespace drivercommon;

void buildCommandFrame(int command, int argument)
{
    family().frameTransfer().buildFrame(command, argument, ownPlatform);
}

int16_t familySignature()
{
    // This looks at whatever header the shared frame holds now, so call it before another frame is
    // built or exchanged.
    return matchFamilySignature(family().tables(), state().frame.header());
}

int16_t otherFamilyPlatform(int16_t familyCode)
{
    return drivercommon::otherFamilyPlatform(family().tables(), familyCode);
}

int16_t transferCommand(int command, int argument)
{
    return family().frameTransfer().transfer(command, argument, ownPlatform);
}

int16_t readInstrument()
{
    EarState &ear = state().currentEar();
    const int16_t read = transferCommand(cmdREAD, pageAll);
    if (read != vxOK)
        return read;
    // The sum is taken over the raw image words, not the decoded fields, so limiting those fields
    // cannot affect the comparison. The limits are applied even when the sums differ.
    const bool good = programImageChecksum(ear) == state().imageChecksum;
    clampRead(ear.params, ear.config);
    return good ? vxOK : vxChecksumError;
}

int16_t verifyManufacturingArea()
{
    // Simulation receives no frames, so there would be no fresh areaChecksum to compare with.
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    const int16_t read = transferCommand(cmdDETECT, pageAll);
    if (read != vxOK)
        return read;
    return manufacturingChecksum(state().currentEar().mda) == state().areaChecksum
        ? vxOK
        : vxChecksumError;
}

int16_t detectOtherFamily(int16_t platformId)
{
    const DetectLayout *layout = otherMdaLayout(platformId);
    if (!layout)
        return vxNoInstrument;
    const auto exchange = [] { return family().frameTransfer().exchangeFrame(cmdDETECT); };
    return readDetectFrames(state().frame, *layout, exchange,
        [layout](int f) { decodeMdaFrame(*layout, f, state().currentEar().mda); });
}

} // namespace varnelleg
