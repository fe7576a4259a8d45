#include "drivers/halcyra450/halcyra450frames.h"

#include <iterator>

#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/frameexchange.h"
#include "drivers/common/replychecks.h"
#include "drivers/halcyra450/halcyra450detectdata.h"
#include "drivers/halcyra450/halcyra450image.h"
#include "drivers/halcyra450/halcyra450ranges.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace halcyra450 {

namespace {

using namespace drivercommon;

constexpr uint8_t ownCode = 87;
constexpr uint16_t ownHeader = 0x578B;
constexpr int detectFrames = 4;
constexpr uint16_t lockWord = 6;
constexpr uint8_t replyCodes[] = {87, 82, 81, 80, 86, 88, 90, 85, 89, 84};

// A signature's low byte is 0x8B (nibbles 11 and 8), its high byte the family's
// code byte; from 600 on the code byte's top bit is not compared.
constexpr FamilySignature signatures[] = {
    {0x5A8B, 0xFFFF, 100, 1, DetectAction::otherFamily},   {0x558B, 0xFFFF, 200, 5, DetectAction::otherFamily},
    {0x598B, 0xFFFF, 300, 6, DetectAction::otherFamily},   {0x588B, 0xFFFF, 400, 7, DetectAction::otherFamily},
    {0x568B, 0xFFFF, 500, 9, DetectAction::otherFamily},   {0x548B, 0x7FFF, 600, 10, DetectAction::otherFamily},
    {0x508B, 0x7FFF, 700, 16, DetectAction::otherFamily},  {0x518B, 0x7FFF, 800, 18, DetectAction::otherFamily},
    {0x528B, 0x7FFF, 900, 19, DetectAction::otherFamily},
    {ownHeader, 0x7FFF, ownFamilyCode, ownPlatform, DetectAction::ownFamily},
};

constexpr FamilyTables signatureTables = {
    ownCode, replyCodes, std::size(replyCodes), ownHeader, imageBlocks, writableBlocks, checksumWord,
    signatures, std::size(signatures), nullptr, nullptr, 0,
};

int16_t exchangeFrame(int command)
{
    LibraryState &s = state();
    return exchangeCommandFrame(s.frame, s.interfaces, s.selectedInterface, s.currentChannel, command);
}

int sequence(int count, int *list)
{
    for (int i = 0; i < count; ++i)
        list[i] = i;
    return count;
}

// The blocks of a command, or -1 for a command without a list.
int blockList(int command, int page, int *list)
{
    EarState &ear = state().currentEar();
    switch (command) {
    case cmdREAD:
        return sequence(imageBlocks, list);
    case cmdLOAD:
        if (page == pageAll)
            return sequence(writableBlocks, list);
        if (page == pageUpdates)
            return ear.image.changedBlocks(ear.shadow, imageBlocks, list);
        return -1;
    case cmdDETECT:
        return sequence(detectFrames, list);
    case cmdLOCK:
    case cmdAUDIO_ON:
    case cmdConnected:
    case cmdMute:
        list[0] = 0;
        return 1;
    default:
        return -1;
    }
}

void replyWords(uint16_t (&words)[CommandFrame::payloadWords])
{
    for (int j = 0; j < CommandFrame::payloadWords; ++j)
        words[j] = state().frame.payloadWord(j);
}

// The command's own step after an accepted reply.
int16_t takeReply(int command, int block)
{
    EarState &ear = state().currentEar();
    switch (command) {
    case cmdREAD: {
        const int16_t own = ownSignatureCheck();
        if (own != vxOK)
            return own;
        uint16_t words[CommandFrame::payloadWords];
        replyWords(words);
        decodeReadBlock(ear, block, words);
        return vxOK;
    }
    case cmdDETECT: {
        const int16_t own = ownSignatureCheck();
        if (own != vxOK)
            return own;
        decodeDetectInto(ownDetectLayout(), block, ear.detect);
        return vxOK;
    }
    case cmdLOCK:
    case cmdAUDIO_ON:
        return state().frame.matchBitsSet() ? vxOK : vxChecksumError;
    case cmdConnected:
        return familySignature();
    case cmdMute:
        return ownSignatureCheck();
    default:
        return vxOK;
    }
}

} // namespace

void buildCommandFrame(int command, int block)
{
    CommandFrame &frame = state().frame;
    const EarState &ear = state().currentEar();
    frame.clear();
    switch (command) {
    case cmdConnected:
        return;
    case cmdMute:
        frame.setHeader(cmdMute, 0, ownCode);
        return;
    case cmdLOCK:
        frame.setHeader(command, block, ownCode);
        frame.setPayloadWord(0, lockWord);
        return;
    case cmdAUDIO_ON:
        frame.setHeader(command, block, ownCode);
        frame.setPayloadWord(0, static_cast<uint16_t>((ear.activeProgram + 1) & 0xF));
        return;
    default:
        frame.setHeader(command, block, ownCode);
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            frame.setPayloadWord(j, ear.image.word(block * BlockImage::wordsPerBlock + j));
        return;
    }
}

int16_t checkReplyFrame()
{
    return checkReplyCode(state().frame, replyCodes, static_cast<int>(std::size(replyCodes)));
}

int16_t familySignature()
{
    return matchFamilySignature(signatureTables, state().frame.header());
}

int16_t ownSignatureCheck()
{
    return checkOwnHeader(state().frame, ownHeader);
}

int16_t transferCommand(int command, int page)
{
    LibraryState &s = state();
    const int16_t prepared = s.interfaces.prepareTransfer(s.selectedInterface, s.currentChannel);
    if (prepared != vxOK)
        return prepared;
    int list[BlockImage::maxBlocks];
    const int count = blockList(command, page, list);
    if (count < 0)
        return vxBadArgument;
    int16_t result = vxOK;
    for (int i = 0; i < count; ++i) {
        buildCommandFrame(command, list[i]);
        const int16_t exchanged = exchangeFrame(command);
        if (exchanged != vxOK)
            return exchanged;
        const int16_t checked = checkReplyFrame();
        if (checked != vxOK)
            return checked;
        result = takeReply(command, list[i]);
        if (result != vxOK && (command == cmdREAD || command == cmdDETECT))
            return result;
    }
    return result;
}

int16_t readInstrument()
{
    EarState &ear = state().currentEar();
    const int16_t read = transferCommand(cmdREAD, pageAll);
    if (read != vxOK)
        return read;
    const bool good = imageChecksum(ear) == static_cast<uint16_t>(ear.config.reserved4);
    if (good)
        ear.shadow = ear.image;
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
    if (manufacturingChecksum(detectRecord(ear.detect)) != static_cast<uint16_t>(ear.detect.reserved4))
        return vxChecksumError;
    copyDetectToConfig(ear);
    return vxOK;
}

int16_t otherFamilyPlatform(int16_t familyCode)
{
    const FamilySignature *s = familySignatureOf(signatures, familyCode);
    return s && s->action == DetectAction::otherFamily ? s->platformId : 0;
}

int16_t detectOtherFamily(int16_t platformId)
{
    const DetectLayout *layout = otherDetectLayout(platformId);
    if (!layout)
        return vxNoInstrument;
    return readDetectFrames(state().frame, *layout, [] { return exchangeFrame(cmdDETECT); },
                            [layout](int f) { decodeDetectInto(*layout, f, state().currentEar().detect); });
}

} // namespace halcyra450
