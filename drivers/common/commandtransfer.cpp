/*
 * Runs the read, load and lock commands through FrameTransfer and keeps the family's shadow in
 * step with the instrument after reads and loads.
 */
#include "drivers/common/commandtransfer.h"

#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"

namespace drivercommon
{

CommandTransfer::CommandTransfer(const DriverContext &context)
    : c_(context)
    , frames_(context.family, context.interfaces, context.frame, context.selectedInterface,
          context.currentChannel)
{
}

int16_t CommandTransfer::readInstrument()
{
    FamilyHooks &family = c_.family;
    const int16_t read = transfer(cmdREAD, pageAll, family.platformId());
    if (read != vxOK)
        return read;
    const uint16_t sum = family.image().checksum(family.tables().checksumWord);
    const bool good = sum == family.storedImageChecksum();
    if (good)
        family.shadow() = family.image();
    // Runs on a checksum mismatch too, and after the shadow copy, so the shadow keeps the values
    // as read.
    family.clampImages();
    return good ? vxOK : vxChecksumError;
}

int16_t CommandTransfer::load(int page)
{
    FamilyHooks &family = c_.family;
    // Must precede loadBlocks(), which for pageUpdates compares the packed image with the shadow.
    family.encodeImages();
    int list[maxFrames];
    const int count = family.loadBlocks(page, list);
    if (count < 0)
        return vxBadArgument;
    const int16_t result = transfer(cmdLOAD, page, family.platformId());
    // The shadow stays as it was on failure, so a later pageUpdates load still finds these blocks
    // changed.
    if (result != vxOK)
        return result;
    // For pageUpdates the blocks not sent already matched, so copying the whole image is correct.
    if (page == pageAll || page == pageUpdates) {
        family.shadow() = family.image();
    } else {
        for (int i = 0; i < count; ++i)
            family.shadow().copyBlock(family.image(), list[i]);
    }
    return vxOK;
}

int16_t CommandTransfer::lock()
{
    c_.family.encodeImages();
    return transfer(cmdLOCK, 0, c_.family.platformId());
}

} // namespace drivercommon
