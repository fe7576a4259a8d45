/*
 * Ties this family into the shared command layer by giving it one table of constants and three
 * overrides. A load asks loadBlocks which blocks to send; a read hands each block's reply to
 * decodeReadBlock, and a detect hands each frame to takeDetectFrame. Both decoders write to the
 * ear that is current when they run, so the current ear must not change during a transfer.
 */
#include "drivers/halcyra450/halcyra450family.h"

#include <iterator>

#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/platformtable.h"
#include "drivers/halcyra450/halcyra450detectdata.h"
#include "drivers/halcyra450/halcyra450frames.h"
#include "drivers/halcyra450/halcyra450image.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace halcyra450
{

namespace
{

using namespace drivercommon;

constexpr uint8_t ownCode = 87;
constexpr uint16_t ownHeader = 0x578B;
constexpr uint8_t replyCodes[] = { 87, 82, 81, 80, 86, 88, 90, 85, 89, 84 };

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
    signatureOf(900, DetectAction::otherFamily),
    signatureOf(ownFamilyCode, DetectAction::ownFamily),
};

// Replies carry the own header, a connected one is checked before its signature,
// the interface answers under simulation, and the boot status commands are not
// the family's.
constexpr FamilyTables familyTables = {
    ownCode,
    replyCodes,
    std::size(replyCodes),
    ownHeader,
    imageBlocks,
    writableBlocks,
    checksumWord,
    signatures,
    std::size(signatures),
    nullptr,
    nullptr,
    0,
    true,
    true,
    true,
    false,
};

} // namespace

Halcyra450Family::Halcyra450Family()
    : EarCommandHooks(familyTables)
{
}

int Halcyra450Family::loadBlocks(int page, int *list)
{
    EarState &ear = state().currentEar();
    // All 13 blocks are compared, the read-only status block included, so list needs room for 13
    // entries here and 12 below.
    if (page == pageUpdates)
        return ear.image.changedBlocks(ear.shadow, imageBlocks, list);
    if (page != pageAll)
        return -1;
    for (int i = 0; i < writableBlocks; ++i)
        list[i] = i;
    return writableBlocks;
}

void Halcyra450Family::decodeReadBlock(int block)
{
    // The image decoder takes an array of exactly four words by reference, so this compiles only
    // while payloadWords is 4.
    uint16_t words[CommandFrame::payloadWords];
    replyWords(words);
    // The namespace is spelled out because the member of the same name hides the free function.
    halcyra450::decodeReadBlock(state().currentEar(), block, words);
}

void Halcyra450Family::takeDetectFrame(int frame, const CommandFrame &)
{
    decodeDetectInto(ownDetectLayout(), frame, state().currentEar().detect);
}

Halcyra450Family &family()
{
    static Halcyra450Family hooks;
    return hooks;
}

} // namespace halcyra450
