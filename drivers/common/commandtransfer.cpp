#include "drivers/common/commandtransfer.h"

#include <algorithm>

#include "drivers/common/commandframe.h"
#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/frameexchange.h"
#include "drivers/common/interfacedispatch.h"

namespace drivercommon {

namespace {

constexpr int detectFrames = 4;
constexpr uint16_t lockWord = 6;
constexpr int16_t bootErrorStatus = 7;

int sequence(int count, int *list)
{
    for (int i = 0; i < count; ++i)
        list[i] = i;
    return count;
}

} // namespace

int CommandTransfer::loadBlocks(int page, int *list) const
{
    FamilyHooks &family = c_.family;
    const FamilyTables &tables = family.tables();
    if (page == pageAll)
        return sequence(tables.writableBlocks, list);
    if (page == pageUpdates)
        return family.image().changedBlocks(family.shadow(), family.changedBlockCount(), list);
    int programList[maxFrames];
    const int programCount = family.programBlocks(page, programList);
    if (programCount == 0)
        return -1;
    // A program's blocks end with the checksum block, whose sum covers every
    // block: blocks changed outside the program go along, or the instrument would
    // hold a sum that does not match its memory.
    int changed[maxFrames];
    const int changedCount = family.image().changedBlocks(family.shadow(), tables.writableBlocks, changed);
    const int checksumBlock = programList[programCount - 1];
    int count = 0;
    for (int block = 0; block < tables.writableBlocks; ++block) {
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

int CommandTransfer::frameArguments(int command, int argument, int *list) const
{
    if (c_.family.ownsCommand(command)) {
        list[0] = argument;
        return 1;
    }
    switch (command) {
    case cmdREAD:
        return sequence(c_.family.tables().readBlocks, list);
    case cmdLOAD:
        return loadBlocks(argument, list);
    case cmdDETECT:
    case cmdGetStatus:
    case cmdResetStatus:
        return sequence(detectFrames, list);
    case cmdLOCK:
    case cmdAUDIO_ON:
    case cmdConnected:
    case cmdGetEEPROMData:
    case cmdMute:
        list[0] = 0;
        return 1;
    case cmdTestTone:
        list[0] = argument;
        return 1;
    default:
        return -1;
    }
}

void CommandTransfer::buildFrame(int command, int argument, int16_t platformId)
{
    CommandFrame &frame = c_.frame;
    FamilyHooks &family = c_.family;
    frame.clear();
    if (family.ownsCommand(command)) {
        family.buildOwnFrame(command, argument, frame);
        return;
    }
    if (command == cmdConnected) {
        frame.setHeader(0, 0, 0);
        return;
    }
    if (command == cmdMute) {
        frame.setHeader(cmdMute, 0, family.tables().muteCode);
        return;
    }
    frame.setHeader(command, argument, family.requestCode(platformId));
    switch (command) {
    case cmdLOCK:
        frame.setPayloadWord(0, lockWord);
        break;
    case cmdAUDIO_ON:
        frame.setPayloadWord(0, static_cast<uint16_t>((family.activeProgram() + 1) & 0xF));
        break;
    case cmdTestTone:
        frame.setPayloadWord(0, static_cast<uint16_t>(argument & 0xFF));
        break;
    case cmdGetEEPROMData:
        break;
    default:
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            frame.setPayloadWord(j, family.image().word(argument * BlockImage::wordsPerBlock + j));
        break;
    }
}

int16_t CommandTransfer::exchangeFrame(int command)
{
    return exchangeCommandFrame(c_.frame, c_.interfaces, c_.selectedInterface, c_.currentChannel, command);
}

int16_t CommandTransfer::checkReply() const
{
    const FamilyTables &tables = c_.family.tables();
    const uint8_t *end = tables.replyCodes + tables.replyCodeCount;
    const bool known = std::find(tables.replyCodes, end, c_.frame.codeByte()) != end;
    return c_.frame.acknowledged() && known ? vxOK : vxNoInstrument;
}

int16_t CommandTransfer::takeReply(int command, int argument)
{
    CommandFrame &frame = c_.frame;
    FamilyHooks &family = c_.family;
    const FamilyTables &tables = family.tables();
    if (family.ownsCommand(command))
        return family.takeOwnReply(command, frame);
    switch (command) {
    case cmdLOCK:
    case cmdAUDIO_ON:
        return frame.matchBitsSet() ? vxOK : vxChecksumError;
    case cmdREAD:
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            family.image().setWord(argument * BlockImage::wordsPerBlock + j, frame.payloadWord(j));
        family.decodeReadBlock(argument);
        return vxOK;
    case cmdDETECT: {
        DetectRecord record = family.detectRecord();
        decodeDetectFrame(*tables.ownLayout, argument, frame, record);
        family.storeDetectRecord(record);
        return vxOK;
    }
    case cmdMute:
        return frame.header() == tables.muteAnswer ? vxOK : vxNoInstrument;
    case cmdGetStatus:
        return static_cast<int16_t>(frame.payloadWord(0)) == bootErrorStatus ? vxBootError : vxNoInstrument;
    default:
        return vxOK;
    }
}

int16_t CommandTransfer::transfer(int command, int argument, int16_t platformId)
{
    const int16_t type = c_.selectedInterface;
    if (type == typeSimulation)
        return vxOK;
    const int16_t prepared = c_.interfaces.prepareTransfer(type, c_.currentChannel);
    if (prepared != vxOK)
        return prepared;
    int list[maxFrames];
    const int count = frameArguments(command, argument, list);
    if (count < 0)
        return vxBadArgument;
    int16_t result = vxOK;
    for (int i = 0; i < count; ++i) {
        buildFrame(command, list[i], platformId);
        const int16_t exchanged = exchangeFrame(command);
        if (exchanged != vxOK)
            return exchanged;
        if (command == cmdConnected)
            return matchFamilySignature(c_.family.tables(), c_.frame.header());
        const int16_t checked = checkReply();
        if (checked != vxOK)
            return checked;
        result = takeReply(command, list[i]);
    }
    return result;
}

} // namespace drivercommon

namespace drivercommon {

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
    family.clampImages();
    return good ? vxOK : vxChecksumError;
}

int16_t CommandTransfer::load(int page)
{
    FamilyHooks &family = c_.family;
    family.encodeImages();
    int list[maxFrames];
    const int count = loadBlocks(page, list);
    if (count < 0)
        return vxBadArgument;
    const int16_t result = transfer(cmdLOAD, page, family.platformId());
    if (result != vxOK)
        return result;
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
