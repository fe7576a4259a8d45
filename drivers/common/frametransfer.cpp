/*
 * Runs a command as a series of frames through one shared CommandFrame: transfer lists the frame
 * arguments, then builds, exchanges, checks and takes in one frame after another. The reply is
 * unpacked over the request, so it must be taken in before the next frame is built. A command the
 * family claims goes to its hooks for the list, the building and the reply, while the exchange and
 * the reply code check stay common to both kinds.
 */
#include "drivers/common/frametransfer.h"

#include "drivers/common/commandframe.h"
#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/frameexchange.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/common/replychecks.h"

namespace drivercommon
{

namespace
{

constexpr int detectFrames = 4;
constexpr uint16_t lockWord = 6;
constexpr int16_t bootErrorStatus = 7;

// Lists 0 to count - 1 and gives count back as the number of frames. The list must have room for
// count entries; transfer's holds maxFrames.
int sequence(int count, int *list)
{
    for (int i = 0; i < count; ++i)
        list[i] = i;
    return count;
}

// A read or a detect stops at the first block whose reply fails its check.
bool endsAtOnce(int command)
{
    return command == cmdREAD || command == cmdDETECT;
}

} // namespace

int FrameTransfer::frameArguments(int command, int argument, int *list) const
{
    // The family is asked before the switch, so its own handling wins even for a command listed
    // below.
    if (family_.ownsCommand(command))
        return family_.ownFrameArguments(command, argument, list);
    switch (command) {
    case cmdREAD:
        return sequence(family_.tables().readBlocks, list);
    case cmdLOAD:
        return family_.loadBlocks(argument, list);
    case cmdGetStatus:
    case cmdResetStatus:
        // The -1 makes transfer answer vxBadArgument before any frame is built.
        if (!family_.tables().statusCommands)
            return -1;
        return sequence(detectFrames, list);
    case cmdDETECT:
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

void FrameTransfer::buildFrame(int command, int argument, int16_t platformId)
{
    // The frame may still hold the previous reply, which must not leak into this request.
    frame_.clear();
    if (family_.ownsCommand(command)) {
        family_.buildOwnFrame(command, argument, frame_);
        return;
    }
    // The connected and mute frames leave before the request code is set: one has a header built
    // from zeros, the other carries the family's mute code.
    if (command == cmdConnected) {
        frame_.setHeader(0, 0, 0);
        return;
    }
    if (command == cmdMute) {
        frame_.setHeader(cmdMute, 0, family_.tables().muteCode);
        return;
    }
    frame_.setHeader(command, argument, family_.requestCode(platformId));
    switch (command) {
    case cmdLOCK:
        frame_.setPayloadWord(0, lockWord);
        break;
    case cmdAUDIO_ON:
        // Programs go out counted from 1 in four bits: program 0 is sent as 1, program 14 as 15,
        // and 15 wraps to 0.
        frame_.setPayloadWord(0, static_cast<uint16_t>((family_.activeProgram() + 1) & 0xF));
        break;
    case cmdTestTone:
        frame_.setPayloadWord(0, static_cast<uint16_t>(argument & 0xFF));
        break;
    case cmdGetEEPROMData:
        break;
    // The argument is a block number here, and its words are taken from the image. Loads need
    // this, but read, detect and status requests come this way too and carry the image words at
    // their argument's place.
    default:
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            frame_.setPayloadWord(
                j, family_.image().word(argument * BlockImage::wordsPerBlock + j));
        break;
    }
}

int16_t FrameTransfer::exchangeFrame(int command)
{
    return exchangeCommandFrame(frame_, interfaces_, selectedInterface_, currentChannel_, command);
}

int16_t FrameTransfer::checkReply() const
{
    const FamilyTables &tables = family_.tables();
    return checkReplyCode(frame_, tables.replyCodes, tables.replyCodeCount);
}

int16_t FrameTransfer::takeReply(int command, int argument)
{
    const FamilyTables &tables = family_.tables();
    if (family_.ownsCommand(command))
        return family_.takeOwnReply(command, frame_);
    // The header is checked before the switch so that a refused read or detect reply changes
    // neither the image nor the identity.
    if (tables.signedReplies && (endsAtOnce(command) || command == cmdMute)) {
        const int16_t own = checkOwnHeader(frame_, tables.muteAnswer);
        if (own != vxOK)
            return own;
    }
    switch (command) {
    case cmdLOCK:
    case cmdAUDIO_ON:
        return frame_.matchBitsSet() ? vxOK : vxChecksumError;
    case cmdREAD:
        // The words go into the image first, because decodeReadBlock is handed only the block
        // number.
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            family_.image().setWord(
                argument * BlockImage::wordsPerBlock + j, frame_.payloadWord(j));
        family_.decodeReadBlock(argument);
        return vxOK;
    case cmdDETECT:
        family_.takeDetectFrame(argument, frame_);
        return vxOK;
    case cmdMute:
        return frame_.header() == tables.muteAnswer ? vxOK : vxNoInstrument;
    case cmdGetStatus:
        return static_cast<int16_t>(frame_.payloadWord(0)) == bootErrorStatus ? vxBootError
                                                                              : vxNoInstrument;
    default:
        return vxOK;
    }
}

int16_t FrameTransfer::transfer(int command, int argument, int16_t platformId)
{
    const FamilyTables &tables = family_.tables();
    const int16_t type = selectedInterface_;
    // This comes before the argument check, so under simulation even a command without frames
    // gives vxOK.
    if (type == typeSimulation && !tables.exchangesUnderSimulation)
        return vxOK;
    const int16_t prepared = interfaces_.prepareTransfer(type, currentChannel_);
    if (prepared != vxOK)
        return prepared;
    int list[maxFrames];
    const int count = frameArguments(command, argument, list);
    // Only a negative count is an error; a count of 0 skips the loop and gives vxOK.
    if (count < 0)
        return vxBadArgument;
    int16_t result = vxOK;
    for (int i = 0; i < count; ++i) {
        buildFrame(command, list[i], platformId);
        const int16_t exchanged = exchangeFrame(command);
        if (exchanged != vxOK)
            return exchanged;
        // A connected frame returns on either path with the family its header matches and never
        // reaches takeReply. The table only decides whether the reply code must pass first.
        const bool connected = command == cmdConnected;
        if (connected && !tables.checksConnectedReply)
            return matchFamilySignature(tables, frame_.header());
        const int16_t checked = checkReply();
        if (checked != vxOK)
            return checked;
        if (connected)
            return matchFamilySignature(tables, frame_.header());
        result = takeReply(command, list[i]);
        // Other commands send their remaining frames after a failed check, and each later result
        // replaces the earlier one.
        if (result != vxOK && endsAtOnce(command))
            return result;
    }
    return result;
}

} // namespace drivercommon
