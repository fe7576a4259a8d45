#include "drivers/common/familyhooks.h"

#include <algorithm>

#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/frametransfer.h"

namespace drivercommon
{

int FamilyHooks::loadBlocks(int page, int *list)
{
    const FamilyTables &family = tables();
    if (page == pageAll) {
        for (int i = 0; i < family.writableBlocks; ++i)
            list[i] = i;
        return family.writableBlocks;
    }
    if (page == pageUpdates)
        return image().changedBlocks(shadow(), changedBlockCount(), list);
    int programList[FrameTransfer::maxFrames];
    const int programCount = programBlocks(page, programList);
    if (programCount == 0)
        return -1;
    // A program's blocks end with the checksum block, whose sum covers every
    // block: blocks changed outside the program go along, or the instrument would
    // hold a sum that does not match its memory.
    int changed[FrameTransfer::maxFrames];
    const int changedCount = image().changedBlocks(shadow(), family.writableBlocks, changed);
    const int checksumBlock = programList[programCount - 1];
    int count = 0;
    for (int block = 0; block < family.writableBlocks; ++block) {
        const bool inProgram = std::find(programList, programList + programCount - 1, block)
            != programList + programCount - 1;
        const bool otherChange = block != checksumBlock
            && std::find(changed, changed + changedCount, block) != changed + changedCount;
        if (inProgram || otherChange)
            list[count++] = block;
    }
    list[count++] = checksumBlock;
    return count;
}

void FamilyHooks::takeDetectFrame(int frame, const CommandFrame &reply)
{
    DetectRecord record = detectRecord();
    decodeDetectFrame(*tables().ownLayout, frame, reply, record);
    storeDetectRecord(record);
}

} // namespace drivercommon
