#include "drivers/varnelleg/varnellegcommands.h"

#include <iterator>

#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"
#include "drivers/varnelleg/varnellegframes.h"
#include "drivers/varnelleg/varnellegimage.h"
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

// Replies carry the own header; the boot status commands are not the family's.
constexpr FamilyTables familyTables = {
    ownCode,  replyCodes, static_cast<int>(std::size(replyCodes)), ownHeader, imageBlocks, imageBlocks,
    checksumWord, signatures, static_cast<int>(std::size(signatures)), nullptr, nullptr, 0,
    true, false, false, false,
};

} // namespace

const FamilyTables &VarnellEGCommands::tables() const
{
    return familyTables;
}

uint8_t VarnellEGCommands::requestCode(int16_t) const
{
    return ownCode;
}

int VarnellEGCommands::loadBlocks(int, int *list)
{
    for (int i = 0; i < imageBlocks; ++i)
        list[i] = i;
    return imageBlocks;
}

void VarnellEGCommands::decodeReadBlock(int block)
{
    uint16_t words[CommandFrame::payloadWords];
    replyWords(words);
    varnelleg::decodeReadBlock(state().currentEar(), block, words);
}

void VarnellEGCommands::takeDetectFrame(int frame, const CommandFrame &)
{
    decodeMdaBlock(state().currentEar(), frame);
}

bool VarnellEGCommands::ownsCommand(int command) const
{
    return command == cmdLoadMDA || command == cmdLockMDA;
}

int VarnellEGCommands::ownFrameArguments(int command, int, int *list) const
{
    if (command == cmdLockMDA) {
        list[0] = 0;
        return 1;
    }
    for (int i = 0; i < mdaBlocks; ++i)
        list[i] = i;
    return mdaBlocks;
}

// The area's load sends the first blocks of the image, which hold its words
// while it is written; its lock carries the lock word.
void VarnellEGCommands::buildOwnFrame(int command, int argument, CommandFrame &frame) const
{
    frame.setHeader(command, argument, ownCode);
    if (command == cmdLockMDA) {
        frame.setPayloadWord(0, lockWord);
        return;
    }
    const BlockImage &words = state().currentEar().image;
    for (int j = 0; j < CommandFrame::payloadWords; ++j)
        frame.setPayloadWord(j, words.word(argument * BlockImage::wordsPerBlock + j));
}

int16_t VarnellEGCommands::takeOwnReply(int command, const CommandFrame &reply)
{
    if (command == cmdLockMDA)
        return reply.matchBitsSet() ? vxOK : vxChecksumError;
    return vxOK;
}

VarnellEGCommands &commands()
{
    static VarnellEGCommands hooks;
    return hooks;
}

} // namespace varnelleg
