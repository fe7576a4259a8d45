#include "drivers/varnelleg/varnellegframes.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/frameexchange.h"
#include "drivers/common/replychecks.h"
#include "drivers/varnelleg/varnellegimage.h"
#include "drivers/varnelleg/varnellegmda.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg {

namespace {

using namespace drivercommon;

constexpr uint8_t ownCode = 82;
constexpr uint16_t ownHeader = 0x528B;
constexpr uint16_t lockWord = 6;
constexpr uint8_t replyCodes[] = {82, 81, 80, 86, 88, 90, 85, 89, 84};

// A signature's low byte is 0x8B (nibbles 11 and 8), its high byte the family's
// code byte; from 600 on the code byte's top bit is not compared.
constexpr FamilySignature signatures[] = {
    {0x5A8B, 0xFFFF, 100, 1, DetectAction::otherFamily},  {0x558B, 0xFFFF, 200, 5, DetectAction::otherFamily},
    {0x598B, 0xFFFF, 300, 6, DetectAction::otherFamily},  {0x588B, 0xFFFF, 400, 7, DetectAction::otherFamily},
    {0x568B, 0xFFFF, 500, 9, DetectAction::otherFamily},  {0x548B, 0x7FFF, 600, 10, DetectAction::otherFamily},
    {0x508B, 0x7FFF, 700, 16, DetectAction::otherFamily}, {0x518B, 0x7FFF, 800, 18, DetectAction::otherFamily},
    {ownHeader, 0x7FFF, ownFamilyCode, ownPlatform, DetectAction::ownFamily},
};

constexpr FamilyTables signatureTables = {
    ownCode, replyCodes, static_cast<int>(std::size(replyCodes)), ownHeader, imageBlocks, imageBlocks,
    checksumWord, signatures, static_cast<int>(std::size(signatures)), nullptr, nullptr, 0,
};

int16_t exchangeFrame(int command)
{
    LibraryState &s = state();
    return exchangeCommandFrame(s.frame, s.interfaces, s.selectedInterface, s.currentChannel, command);
}

// The frame arguments of a command, or -1 for a command without a list.
int frameList(int command, int argument, int *list)
{
    int count = 0;
    switch (command) {
    case cmdREAD:
    case cmdLOAD:
        count = imageBlocks;
        break;
    case cmdDETECT:
    case cmdLoadMDA:
        count = mdaBlocks;
        break;
    case cmdLOCK:
    case cmdAUDIO_ON:
    case cmdConnected:
    case cmdGetEEPROMData:
    case cmdLockMDA:
    case cmdMute:
        count = 1;
        break;
    case cmdTestTone:
        list[0] = argument;
        return 1;
    default:
        return -1;
    }
    for (int i = 0; i < count; ++i)
        list[i] = i;
    return count;
}

// The command's own step after an accepted reply.
int16_t takeReply(int command, int block)
{
    EarState &ear = state().currentEar();
    switch (command) {
    case cmdLOCK:
    case cmdAUDIO_ON:
    case cmdLockMDA:
        return state().frame.matchBitsSet() ? vxOK : vxChecksumError;
    case cmdREAD: {
        const int16_t own = ownSignatureCheck();
        if (own != vxOK)
            return own;
        uint16_t words[CommandFrame::payloadWords];
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            words[j] = state().frame.payloadWord(j);
        decodeReadBlock(ear, block, words);
        return vxOK;
    }
    case cmdMute:
        return ownSignatureCheck();
    case cmdDETECT: {
        const int16_t own = ownSignatureCheck();
        if (own == vxOK)
            decodeMdaBlock(ear, block);
        return own;
    }
    default:
        return vxOK;
    }
}

bool endsAtOnce(int command)
{
    return command == cmdREAD || command == cmdDETECT;
}

} // namespace

void buildCommandFrame(int command, int argument)
{
    CommandFrame &frame = state().frame;
    const EarState &ear = state().currentEar();
    frame.clear();
    if (command == cmdConnected)
        return;
    frame.setHeader(command, command == cmdMute ? 0 : argument, ownCode);
    switch (command) {
    case cmdLOCK:
    case cmdLockMDA:
        frame.setPayloadWord(0, lockWord);
        break;
    case cmdAUDIO_ON:
        frame.setPayloadWord(0, static_cast<uint16_t>((ear.activeProgram + 1) & 0xF));
        break;
    case cmdTestTone:
        frame.setPayloadWord(0, static_cast<uint16_t>(argument & 0xFF));
        break;
    case cmdGetEEPROMData:
    case cmdMute:
        break;
    default:
        for (int j = 0; j < CommandFrame::payloadWords; ++j)
            frame.setPayloadWord(j, ear.image.word(argument * BlockImage::wordsPerBlock + j));
        break;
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

int16_t otherFamilyPlatform(int16_t family)
{
    const FamilySignature *s = familySignatureOf(signatures, family);
    return s && s->action == DetectAction::otherFamily ? s->platformId : 0;
}

int16_t ownSignatureCheck()
{
    return checkOwnHeader(state().frame, ownHeader);
}

int16_t transferCommand(int command, int argument)
{
    LibraryState &s = state();
    if (s.selectedInterface == typeSimulation)
        return vxOK;
    const int16_t prepared = s.interfaces.prepareTransfer(s.selectedInterface, s.currentChannel);
    if (prepared != vxOK)
        return prepared;
    int list[BlockImage::maxBlocks];
    const int count = frameList(command, argument, list);
    if (count < 0)
        return vxBadArgument;
    int16_t result = vxOK;
    for (int i = 0; i < count; ++i) {
        buildCommandFrame(command, list[i]);
        const int16_t exchanged = exchangeFrame(command);
        if (exchanged != vxOK)
            return exchanged;
        if (command == cmdConnected)
            return familySignature();
        const int16_t checked = checkReplyFrame();
        if (checked != vxOK)
            return checked;
        result = takeReply(command, list[i]);
        if (result != vxOK && endsAtOnce(command))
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
    const bool good = programImageChecksum(ear) == state().imageChecksum;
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
    return manufacturingChecksum(state().currentEar().mda) == state().areaChecksum ? vxOK : vxChecksumError;
}

int16_t detectOtherFamily(int16_t platformId)
{
    const DetectLayout *layout = otherMdaLayout(platformId);
    if (!layout)
        return vxNoInstrument;
    return readDetectFrames(state().frame, *layout, [] { return exchangeFrame(cmdDETECT); },
                            [layout](int f) { decodeMdaFrame(*layout, f, state().currentEar().mda); });
}

} // namespace varnelleg
