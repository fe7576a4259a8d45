/*
 * Supplies the shared command layer with this family's constant tables and the hooks where its
 * commands differ. Blocks that are read go from the reply into the current ear's image and
 * records, and detect frames go into its manufacturer record. The two commands the family owns
 * pass through ownFrameArguments, buildOwnFrame and takeOwnReply, which list the frames, fill each
 * one and judge its reply.
 */
#include "drivers/varnelleg/varnellegfamily.h"

#include <iterator>

#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/platformtable.h"
#include "drivers/varnelleg/varnellegframes.h"
#include "drivers/varnelleg/varnellegimage.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg
{

namespace
{

using namespace drivercommon;

constexpr uint8_t ownCode = 82;
// The high byte, 0x52, is ownCode (82) in hexadecimal, so the two constants have to agree.
constexpr uint16_t ownHeader = 0x528B;
constexpr uint16_t lockWord = 6;
constexpr uint8_t replyCodes[] = { 82, 81, 80, 86, 88, 90, 85, 89, 84 };

// The platforms as this library takes them.
constexpr FamilySignature signatures[] = {
    signatureOf(100, DetectAction::otherFamily),
    signatureOf(200, DetectAction::otherFamily),
    signatureOf(300, DetectAction::otherFamily),
    signatureOf(400, DetectAction::otherFamily),
    signatureOf(500, DetectAction::otherFamily),
    signatureOf(600, DetectAction::otherFamily),
    signatureOf(700, DetectAction::otherFamily),
    signatureOf(800, DetectAction::otherFamily),
    signatureOf(ownFamilyCode, DetectAction::ownFamily),
};

// Replies carry the own header; the boot status commands are not the family's.
constexpr FamilyTables familyTables = {
    ownCode,
    replyCodes,
    static_cast<int>(std::size(replyCodes)),
    ownHeader,
    imageBlocks,
    imageBlocks,
    checksumWord,
    signatures,
    static_cast<int>(std::size(signatures)),
    nullptr,
    nullptr,
    0,
    true,
    false,
    false,
    false,
};

} // namespace

VarnellEGFamily::VarnellEGFamily()
    : EarCommandHooks(familyTables)
{
}

// The page is ignored, so list needs room for imageBlocks entries on every load.
int VarnellEGFamily::loadBlocks(int, int *list)
{
    for (int i = 0; i < imageBlocks; ++i)
        list[i] = i;
    return imageBlocks;
}

void VarnellEGFamily::decodeReadBlock(int block)
{
    uint16_t words[CommandFrame::payloadWords];
    replyWords(words);
    // The namespace is spelled out because this method's own name hides the free function that
    // does the decoding.
    varnelleg::decodeReadBlock(state().currentEar(), block, words);
}

void VarnellEGFamily::takeDetectFrame(int frame, const CommandFrame &)
{
    decodeMdaBlock(state().currentEar(), frame);
}

bool VarnellEGFamily::ownsCommand(int command) const
{
    return command == cmdLoadMDA || command == cmdLockMDA;
}

// Returns how many entries it put in list. The lock is a single frame with argument 0, while the
// load has one frame per block, with the block number as its argument.
int VarnellEGFamily::ownFrameArguments(int command, int, int *list) const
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
void VarnellEGFamily::buildOwnFrame(int command, int argument, CommandFrame &frame) const
{
    frame.setHeader(command, argument, ownCode);
    if (command == cmdLockMDA) {
        frame.setPayloadWord(0, lockWord);
        return;
    }
    // encodeMdaWords must have filled the image beforehand, since encodeProgramWords uses the same
    // words. With four words to a block, argument 2 sends words 8 to 11.
    const BlockImage &words = state().currentEar().image;
    for (int j = 0; j < CommandFrame::payloadWords; ++j)
        frame.setPayloadWord(j, words.word(argument * BlockImage::wordsPerBlock + j));
}

// A lock counts as done only if the reply has its match bits set. A load reply is accepted here
// without looking at its content.
int16_t VarnellEGFamily::takeOwnReply(int command, const CommandFrame &reply)
{
    if (command == cmdLockMDA)
        return reply.matchBitsSet() ? vxOK : vxChecksumError;
    return vxOK;
}

VarnellEGFamily &family()
{
    static VarnellEGFamily hooks;
    return hooks;
}

} // namespace varnelleg
