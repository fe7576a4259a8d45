/*
 * Supplies the shared command code with this family's constants, block lists and frames through
 * one hooks object, whose context driverContext hands out. The image hooks work on whichever ear
 * is selected when they are called. For the commands that ownsCommand accepts, buildOwnFrame lays
 * out the request and takeOwnReply turns the reply into the result the export sees.
 */
#include "drivers/brisko/briskofamily.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "drivers/brisko/briskoimage.h"
#include "drivers/brisko/briskoranges.h"
#include "drivers/brisko/briskostate.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/detectlayouts.h"
#include "drivers/common/platformtable.h"

namespace brisko
{

namespace
{

using namespace drivercommon;

constexpr uint8_t replyCodes[] = { 88, 90, 85, 89 };
constexpr uint16_t briskoSignature = 0x588B;
// The instrument sets bits 1 and 2 of the second word when it takes a volume
// start frame.
constexpr uint16_t vcStartMark = 6;
constexpr int16_t vcStartTop = 31;

// The platforms as this library takes them.
constexpr FamilySignature signatures[] = {
    signatureOf(100, DetectAction::otherFamily),
    signatureOf(200, DetectAction::otherFamily),
    signatureOf(300, DetectAction::otherFamily),
    signatureOf(400, DetectAction::ownFamily),
};

const DetectLayout ownLayout = areaLayout(briskoPlatform);

const DetectLayout otherLayouts[] = { areaLayout(1), areaLayout(5), areaLayout(6) };

const FamilyTables familyTables = {
    briskoCode,
    replyCodes,
    static_cast<int>(std::size(replyCodes)),
    briskoSignature,
    readBlocks,
    imageBlocks,
    checksumWord,
    signatures,
    static_cast<int>(std::size(signatures)),
    &ownLayout,
    otherLayouts,
    static_cast<int>(std::size(otherLayouts)),
};

// A program's blocks, then the checksum block.
constexpr int programBlockCount[programCount] = { 3, 4, 4, 4, 4 };
// Neighbouring programs share a block: 0 and 1 share block 1, 1 and 2 share block 3, and so on.
// Program 0 has only three entries; its fourth is filled with 0, itself a valid block number, so
// the list must be read by programBlockCount.
constexpr int programBlockList[programCount][4] = {
    { 0, 1, checksumBlock },
    { 1, 2, 3, checksumBlock },
    { 3, 4, 5, checksumBlock },
    { 5, 6, 7, checksumBlock },
    { 7, 8, 9, checksumBlock },
};

// A command added here also needs its frame in buildOwnFrame, or it gets the bare header of the
// default case.
constexpr int16_t ownCommands[]
    = { cmdCal, cmdSetVCStart, cmdGetVCStart, cmdTestTone, cmdSetValidationMode };

// Equal size alone would not reveal fields that moved, so two offsets are pinned as well.
static_assert(
    sizeof(Brisko_Detect_data) == sizeof(DetectRecord), "detect records share one layout");
static_assert(
    offsetof(Brisko_Detect_data, reserved4) == offsetof(DetectRecord, shorts) + 14, "reserved4");
static_assert(offsetof(Brisko_Detect_data, MANF_reserve_1) == offsetof(DetectRecord, manfReserve),
    "MANF_reserve_1");

} // namespace

const FamilyTables &BriskoFamily::tables() const
{
    return familyTables;
}

uint8_t BriskoFamily::requestCode(int16_t) const
{
    return briskoCode;
}

int BriskoFamily::programBlocks(int program, int *list) const
{
    // An unknown program gives a count of 0 and leaves the list untouched. Otherwise the caller's
    // list needs room for up to four entries.
    if (program < 0 || program >= programCount)
        return 0;
    std::copy(
        programBlockList[program], programBlockList[program] + programBlockCount[program], list);
    return programBlockCount[program];
}

void BriskoFamily::encodeImages()
{
    encodeProgramWords(state().currentEar());
}

void BriskoFamily::decodeReadBlock(int block)
{
    brisko::decodeReadBlock(state().currentEar(), block);
}

void BriskoFamily::clampImages()
{
    EarState &ear = state().currentEar();
    clampParams(ear.params);
    clampConfig(ear.config);
}

void BriskoFamily::copyManufacturingData()
{
    EarState &ear = state().currentEar();
    ear.config.AlgVer_Major = ear.detect.AlgVer_Major;
    ear.config.AlgVer_Minor = ear.detect.AlgVer_Minor;
    EarFamilyHooks::copyManufacturingData();
}

int BriskoFamily::changedBlockCount() const
{
    // The whole image counts as changed, however little was edited.
    return imageBlocks;
}

bool BriskoFamily::ownsCommand(int command) const
{
    return std::find(std::begin(ownCommands), std::end(ownCommands), command)
        != std::end(ownCommands);
}

void BriskoFamily::buildOwnFrame(int command, int argument, CommandFrame &frame) const
{
    switch (command) {
    case cmdSetVCStart:
    // Both volume start commands carry the argument in the first payload word and leave the
    // header's argument 0.
    case cmdGetVCStart:
        frame.setHeader(command, 0, briskoCode);
        frame.setPayloadWord(0, static_cast<uint16_t>(argument));
        frame.setPayloadWord(1, vcStartMark);
        break;
    case cmdTestTone:
        frame.setHeader(command, 0, briskoCode);
        // Only the low byte is sent: 300 would go out as 44.
        frame.setPayloadWord(0, static_cast<uint16_t>(argument & 0xFF));
        break;
    case cmdSetValidationMode:
        // Here the mode travels in the header and the payload is not set.
        frame.setHeader(command, argument, briskoCode);
        break;
    // Of the own commands only cmdCal comes here; its argument is not sent.
    default:
        frame.setHeader(command, 0, briskoCode);
        break;
    }
}

int16_t BriskoFamily::takeOwnReply(int command, const CommandFrame &reply)
{
    // The other own commands bring back no value, so an accepted reply is simply vxOK.
    if (command != cmdGetVCStart)
        return vxOK;
    const int16_t value = static_cast<int16_t>(reply.payloadWord(0));
    // A word of 40 is limited to 31 and returned as 131; one above 32767 turns negative in the
    // cast and becomes 0, returned as 100. The base keeps a start value of 0 apart from vxOK, and
    // Brisko_GetVC_Start subtracts it again.
    return static_cast<int16_t>(vcStartBase + std::clamp<int16_t>(value, 0, vcStartTop));
}

BriskoFamily &family()
{
    // Created at the first call and shared by all later ones.
    static BriskoFamily hooks;
    return hooks;
}

DriverContext driverContext()
{
    return family().context();
}

} // namespace brisko
