/*
 * Exchanges frames with an instrument over the selected programming interface and turns the
 * replies into data of the current ear. A transfer works out which blocks a command needs, then
 * builds, sends, checks and decodes one frame per block, stopping at the first error. Request and
 * reply share the one frame in the library state, so a reply overwrites its request and must be
 * decoded before the next block is built. Section reads add a check-word test after the transfer.
 * Detecting another family uses a shorter request and a reply buffer of its own.
 */
#include "drivers/velion6/velion6frames.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "drivers/common/areaframes.h"
#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/elementexchange.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/identityreplies.h"
#include "drivers/common/platformtable.h"
#include "drivers/velion6/velion6image.h"
#include "drivers/velion6/velion6mda.h"
#include "drivers/velion6/velion6state.h"

using namespace drivercommon;

namespace velion6
{

namespace
{

constexpr uint8_t ownCode = 91;
// 16 header elements and ten payload words of 16 give 176. A short frame is the header alone.
constexpr int frameBits = 176;
constexpr int otherFamilyFrameBits = 80;
constexpr int shortFrameBits = 16;
constexpr int blockWords = 10;
constexpr int paramBlocks = 11;
constexpr int mdaBlocks = 10;
constexpr int identityBlocks = 2;
constexpr int identityCheckWord = 9;
// Bounds what sendBlocks takes, which keeps out cmdDetectOther, a number meant for the interface
// only.
constexpr int maxCommand = cmdConnected;

constexpr uint8_t replyCodes[] = { 80, 81, 82, 84, 85, 86, 87, 88, 89, 90, 91 };

constexpr uint16_t signatureMask = firstElements(15);
// The platforms as this library takes them, every signature told by elements 0
// to 14 only.
constexpr FamilySignature signatures[] = {
    signatureOf(100, DetectAction::otherFamily, signatureMask),
    signatureOf(200, DetectAction::otherFamily, signatureMask),
    signatureOf(300, DetectAction::otherFamily, signatureMask),
    signatureOf(400, DetectAction::otherFamily, signatureMask),
    signatureOf(500, DetectAction::otherFamily, signatureMask),
    signatureOf(600, DetectAction::otherFamily, signatureMask),
    signatureOf(700, DetectAction::otherFamily, signatureMask),
    signatureOf(800, DetectAction::otherFamily, signatureMask),
    signatureOf(900, DetectAction::otherFamily, signatureMask),
    signatureOf(1000, DetectAction::otherFamily, signatureMask),
    signatureOf(ownFamilyCode, DetectAction::ownFamily, signatureMask),
};

const FamilyTables &signatureTables()
{
    static const FamilyTables tables { 0, nullptr, 0, 0, 0, 0, 0, signatures,
        static_cast<int>(std::size(signatures)), nullptr, nullptr, 0 };
    return tables;
}

// Compares elements 0 to 14 of the header with the signature of the own code; element 15 is masked
// out and may have either value.
bool isOwnSignature(const ElementFrame &frame)
{
    return (frame.header() & signatureMask) == familySignature(ownCode);
}

// Only NOAHlink gets its length from the command. The other interfaces use the length the caller
// gives, so there cmdConnected goes out with all 176 bits.
int noahlinkBits(int command)
{
    switch (command) {
    case cmdMute:
    case cmdConnected:
        return shortFrameBits;
    case cmdDetectOther:
        return otherFamilyFrameBits;
    default:
        return frameBits;
    }
}

int16_t exchange(int command, const ElementFrame &request, int bitCount, ElementFrame &reply)
{
    LibraryState &s = state();
    const int bits = s.selectedInterface == typeNoahlink ? noahlinkBits(command) : bitCount;
    return exchangeElements(
        s.interfaces, s.selectedInterface, s.currentChannel, command, request, bits, reply);
}

// The Proxel programmer measures its timing once before the transfers that
// follow the opening; a failed measure is asked again at the next transfer.
int16_t checkChannel()
{
    LibraryState &s = state();
    if (s.selectedInterface == typeProxel) {
        // Returning on failure leaves proxelCheckPending set, which makes detectOtherFamily repeat
        // the check before its own exchange.
        const int16_t checked = s.interfaces.prepareTransfer(s.selectedInterface, s.currentChannel);
        if (checked != vxOK)
            return checked;
    }
    s.proxelCheckPending = false;
    return vxOK;
}

void setHeader(ElementFrame &frame, int command, int argument, uint8_t code)
{
    frame.setField(0, 5, static_cast<uint32_t>(command));
    // Only the low four bits fit here: a test tone argument of 18 leaves 2 in the header, while
    // buildFrame puts the full 18 into the payload.
    frame.setField(5, 4, static_cast<uint32_t>(argument) & 0xF);
    frame.setField(9, 7, code);
}

void setPayload(const uint16_t *words)
{
    for (int k = 0; k < blockWords; ++k)
        state().frame.setPayloadWord(k, words[k]);
}

// Every element the command does not use is sent as 0.
void buildFrame(int command, int argument)
{
    ElementFrame &frame = state().frame;
    EarState &ear = state().currentEar();
    frame.clear();
    // The volume-control position travels in the payload only; its header's
    // argument nibble stays 0.
    const int headerArgument = command == cmdSetVCActivePosition ? 0 : argument;
    // cmdConnected is 32 and does not fit the five command bits. It goes out with a header of
    // zeros, without a family code, since any family may answer.
    setHeader(frame, command == cmdConnected ? 0 : command, headerArgument,
        command == cmdConnected ? 0 : ownCode);
    switch (command) {
    case cmdLOADParams:
        // Block b covers ten words of the image from word 10 * b, so block 3 sends words 30 to 39.
        setPayload(ear.image.data() + blockWords * argument);
        break;
    case cmdLOADConfig:
        setPayload(ear.configImage.data());
        break;
    case cmdLOADMDA:
        setPayload(ear.mdaImage.data() + blockWords * argument);
        break;
    case cmdLOCKParams:
    case cmdLOCKConfig:
    case cmdLOCKMDA:
        frame.setField(17, 2, 3);
        break;
    case cmdAUDIO_ON:
        // The program comes from the ear's activeProgram, not from the argument, so it has to be
        // set before the transfer. Program 0 is sent as 1.
        frame.setField(16, 4, static_cast<uint32_t>(ear.activeProgram + 1));
        break;
    case cmdSetVCActivePosition:
    case cmdTestTone:
        frame.setField(16, 8, static_cast<uint32_t>(argument));
        break;
    default:
        break;
    }
}

// Lists the blocks whose words differ from the shadow, which readSection sets after a good read.
// With no difference the count is 0, and sendBlocks then succeeds without sending a frame.
int changedParamBlocks(int *list)
{
    const EarState &ear = state().currentEar();
    int n = 0;
    for (int b = 0; b < paramBlocks; ++b) {
        const auto first = ear.image.begin() + blockWords * b;
        if (!std::equal(first, first + blockWords, ear.shadow.begin() + blockWords * b))
            list[n++] = b;
    }
    return n;
}

// The blocks a command sends, or -1 when the loop does not take it.
int blocksOf(int command, int argument, int *list)
{
    // The list starts as 0 to 10, so a command with n blocks uses the first n entries and a
    // single-frame command uses block 0. It needs room for all 11 parameter blocks.
    std::iota(list, list + paramBlocks, 0);
    switch (command) {
    case cmdREADParams:
        return paramBlocks;
    case cmdLOADParams:
        return argument == -2 ? changedParamBlocks(list) : paramBlocks;
    case cmdREADMDA:
    case cmdLOADMDA:
        return mdaBlocks;
    case cmdDetect:
        return identityBlocks;
    case cmdREADConfig:
    case cmdLOADConfig:
    case cmdLOCKParams:
    case cmdLOCKConfig:
    case cmdLOCKMDA:
    case cmdAUDIO_ON:
    case cmdSetVCActivePosition:
    case cmdTestTone:
    case cmdGetEEPROMData:
    case cmdSetValidationMode:
    case cmdMute:
    case cmdConnected:
        return 1;
    default:
        return -1;
    }
}

// For these commands the caller's argument goes into the frame; for the others exchangeFrame puts
// the block number there.
bool takesArgument(int command)
{
    return command == cmdTestTone || command == cmdSetValidationMode
        || command == cmdSetVCActivePosition;
}

void decodeBlock(int command, int block)
{
    const ElementFrame &frame = state().frame;
    EarState &ear = state().currentEar();
    if (command == cmdREADMDA) {
        uint16_t words[blockWords];
        for (int k = 0; k < blockWords; ++k)
            words[k] = frame.payloadWord(k);
        decodeMdaBlock(ear, block, words);
        return;
    }
    uint16_t words[blockWords];
    for (int k = 0; k < blockWords; ++k)
        words[k] = frame.payloadWord(k);
    // takeReply calls this for the three read commands only, so what is left here is the
    // configuration.
    if (command == cmdREADParams)
        decodeReadBlock(ear, block, words);
    else
        decodeConfigBlock(ear, words);
}

// Reply n of a detection into the ear's identity record.
void decodeIdentityBlock(IdentityLayout layout, int block, const ElementFrame &reply)
{
    uint16_t words[blockWords];
    for (int k = 0; k < blockWords; ++k)
        words[k] = reply.payloadWord(k);
    // The fields stay in the library state between replies, and the ear's record is rewritten
    // after each one. A detection that breaks off therefore leaves what the earlier replies gave.
    decodeDetectReply(layout, block, words, state().identityFields);
    storeIdentity(state().currentEar().identity, state().identityFields);
}

// What a reply that passed the reply check means for its command.
int16_t takeReply(int command, int block, uint16_t &identitySum)
{
    const ElementFrame &frame = state().frame;
    switch (command) {
    case cmdREADParams:
    case cmdREADConfig:
    case cmdREADMDA:
        if (!isOwnSignature(frame))
            return vxNoInstrument;
        decodeBlock(command, block);
        return vxOK;
    case cmdDetect:
        if (!isOwnSignature(frame))
            return vxNoInstrument;
        // The last block's tenth word is the check word.
        identitySum = static_cast<uint16_t>(identitySum
            + frame.payloadSum(block == identityBlocks - 1 ? identityCheckWord : blockWords));
        decodeIdentityBlock(IdentityLayout::own, block, frame);
        return vxOK;
    case cmdLOCKParams:
    case cmdLOCKConfig:
    case cmdLOCKMDA:
    case cmdAUDIO_ON:
        if (!isOwnSignature(frame))
            return vxNoInstrument;
        // Here the right instrument has answered but its confirmation flags are missing, which is
        // reported apart from a wrong signature.
        return frame.confirmed() ? vxOK : vxChecksumError;
    case cmdSetVCActivePosition:
    case cmdTestTone:
    case cmdSetValidationMode:
    case cmdMute:
        return isOwnSignature(frame) ? vxOK : vxNoInstrument;
    // The load commands and cmdGetEEPROMData end here; the reply code test in exchangeFrame is the
    // one they go through.
    default:
        return vxOK;
    }
}

int16_t exchangeFrame(int command, int argument, int block, uint16_t &identitySum)
{
    buildFrame(command, takesArgument(command) ? argument : block);
    ElementFrame &frame = state().frame;
    // The same frame is passed as request and as reply, so after this call it holds the answer.
    const int16_t sent = exchange(command, frame, frameBits, frame);
    if (sent != vxOK)
        return sent;
    // This has to come before the reply code test: the answer may belong to any listed family, and
    // the result is the outcome of the signature match, not a plain success code.
    if (command == cmdConnected)
        return matchFamilySignature(signatureTables(), frame.header());
    if (!replyAccepted(frame.header(), replyCodes, static_cast<int>(std::size(replyCodes))))
        return vxNoInstrument;
    return takeReply(command, block, identitySum);
}

int16_t sendBlocks(int command, int argument)
{
    int list[paramBlocks];
    const int n = command > maxCommand ? -1 : blocksOf(command, argument, list);
    if (n < 0)
        return vxBadArgument;
    // Both identity stores are emptied first, so that a failed detection does not leave the data
    // of an earlier instrument behind.
    if (command == cmdDetect) {
        state().currentEar().identity = Generic_Detect_data {};
        state().identityFields = IdentityFields {};
    }
    uint16_t identitySum = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t result = exchangeFrame(command, argument, list[i], identitySum);
        if (result != vxOK)
            return result;
    }
    // The shared frame still holds the last reply at this point, and its tenth word is compared
    // with the sum gathered over both blocks.
    if (command == cmdDetect && state().frame.payloadWord(identityCheckWord) != identitySum)
        return vxChecksumError;
    return vxOK;
}

const FamilySignature *signatureOfPlatform(int16_t platformId)
{
    // The search stops before the last entry, which is the own family, so asking for that platform
    // finds nothing. The own entry must stay last in the table.
    const auto *end = std::end(signatures) - 1;
    const auto *found = std::find_if(std::begin(signatures), end,
        [platformId](const FamilySignature &s) { return s.platformId == platformId; });
    return found == end ? nullptr : found;
}

} // namespace

int16_t transferCommand(int command, int argument)
{
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    // Marks the check as due before it is tried, so that only a successful check clears it.
    state().proxelCheckPending = true;
    const int16_t checked = checkChannel();
    return checked != vxOK ? checked : sendBlocks(command, argument);
}

// The section must be 1 to 3, because it indexes the command table: section 2 picks entry 1,
// cmdREADConfig. In simulation nothing is read or compared.
int16_t readSection(int section)
{
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    static constexpr int16_t commands[] = { cmdREADParams, cmdREADConfig, cmdREADMDA };
    const int16_t read = transferCommand(commands[section - sectionParams], section);
    if (read != vxOK)
        return read;
    EarState &ear = state().currentEar();
    switch (section) {
    case sectionParams:
        if (wordSum(ear.image.data(), imageCheckWord) != ear.image[imageCheckWord])
            return vxChecksumError;
        // The shadow follows only after the check word matched. After a failed read, the changed
        // blocks are still found against the previous shadow.
        ear.shadow = ear.image;
        return vxOK;
    case sectionConfig:
        return wordSum(ear.configImage.data(), configCheckWord) == ear.configImage[configCheckWord]
            ? vxOK
            : vxChecksumError;
    default:
        return wordSum(ear.mdaImage.data(), mdaCheckWord) == ear.mdaImage[mdaCheckWord]
            ? vxOK
            : vxChecksumError;
    }
}

// The tone has its own exchange because blocksOf refuses its command. The three values fill
// payload words 0 to 2 as 16-bit patterns, and the remaining words stay 0.
int16_t playToneFrame(int16_t frequency, int16_t level, int16_t duration)
{
    ElementFrame &frame = state().frame;
    frame.clear();
    setHeader(frame, cmdPlayValidationTone, 0, ownCode);
    frame.setPayloadWord(0, static_cast<uint16_t>(frequency));
    frame.setPayloadWord(1, static_cast<uint16_t>(level));
    frame.setPayloadWord(2, static_cast<uint16_t>(duration));
    if (exchange(cmdPlayValidationTone, frame, frameBits, frame) != vxOK)
        return vxNoInstrument;
    return isOwnSignature(frame) ? vxOK : vxNoInstrument;
}

int16_t detectOtherFamily(int16_t platformId)
{
    state().currentEar().identity = Generic_Detect_data {};
    state().identityFields = IdentityFields {};
    if (state().proxelCheckPending) {
        const int16_t checked = checkChannel();
        if (checked != vxOK)
            return checked;
    }
    // The identity is already cleared here, so an unknown platform also leaves the ear without
    // identity data.
    const FamilySignature *s = signatureOfPlatform(platformId);
    if (!s)
        return vxNoInstrument;
    ElementFrame reply(frameBits);
    return readEveryFrame(
        identityReplyCount(identityLayoutOf(platformId)),
        [&](int b) {
            // This header is split differently from the own one: four bits of command, four of
            // block number and the upper byte of the family's signature. The reply goes into a
            // local frame, leaving the shared one untouched.
            ElementFrame request(otherFamilyFrameBits);
            request.setField(0, 4, cmdDetect);
            request.setField(4, 4, static_cast<uint32_t>(b));
            request.setField(8, 8, s->signature >> 8);
            return exchange(cmdDetectOther, request, otherFamilyFrameBits, reply);
        },
        [&](int b) { decodeIdentityBlock(identityLayoutOf(platformId), b, reply); });
}

int16_t platformOfFamily(int16_t familyCode)
{
    const FamilySignature *s = familySignatureOf(signatures, familyCode);
    return s ? s->platformId : 0;
}

} // namespace velion6
