/*
 * Carries commands to the instrument as bit frames and turns the replies into result codes and ear
 * data. A transfer returns at once in simulation; otherwise it prepares the interface, works out
 * which blocks to send, and builds, exchanges and judges one frame per block until one fails.
 * Request and reply mostly share the two frames held in the library state, so a frame must be
 * built afresh before each exchange and its reply used before the next. Program data,
 * manufacturer's data and identities each have their own block size and reply rules.
 */
#include "drivers/velion4/velion4frames.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "drivers/common/areaframes.h"
#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/elementexchange.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/identityreplies.h"
#include "drivers/common/mdaimage.h"
#include "drivers/common/platformtable.h"
#include "drivers/velion4/velion4image.h"
#include "drivers/velion4/velion4state.h"

using namespace drivercommon;

namespace velion4
{

namespace
{

constexpr uint8_t ownCode = 92;
// The 16-bit header plus four 16-bit payload words; the 176 bits below leave room for ten.
constexpr int programFrameBits = 80;
constexpr int mdaFrameBits = 176;
constexpr int shortFrameBits = 16;
constexpr int blockCount = 10;
constexpr int programBlockWords = 4;
constexpr int identityBlocks = 2;
constexpr int identityCheckWord = ownIdentityCheckWord;
// The frame of a Velion6 instrument: a 5-bit command, a 4-bit block and its 7-bit
// family code.
constexpr int16_t velion6Platform = 20;
constexpr uint8_t velion6Code = 91;

// The codes accepted in any reply header. This is the wider test: commands that need this
// library's own family also call isOwnSignature.
constexpr uint8_t replyCodes[] = { 80, 81, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92 };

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
    signatureOf(1000, DetectAction::otherFamily),
    signatureOf(1100, DetectAction::otherFamily),
    signatureOf(ownFamilyCode, DetectAction::ownFamily),
};

const FamilyTables &signatureTables()
{
    static const FamilyTables tables { 0, nullptr, 0, 0, 0, 0, 0, signatures,
        static_cast<int>(std::size(signatures)), nullptr, nullptr, 0 };
    return tables;
}

bool isOwnSignature(const ElementFrame &frame)
{
    return frame.header() == familySignature(ownCode);
}

// NOAHlink sends only what the command needs.
int noahlinkBits(int command)
{
    switch (command) {
    case cmdConnected:
    case cmdMute:
        return shortFrameBits;
    case cmdDETECT:
    case cmdReadMDA:
    case cmdLoadMDA:
    case cmdLockMDA:
        return mdaFrameBits;
    default:
        return programFrameBits;
    }
}

int16_t exchange(int command, const ElementFrame &request, int bitCount, ElementFrame &reply)
{
    LibraryState &s = state();
    // On NOAHlink the command alone decides the length and the caller's bitCount is ignored: a
    // mute built as 80 bits goes out as 16.
    const int bits = s.selectedInterface == typeNoahlink ? noahlinkBits(command) : bitCount;
    return exchangeElements(
        s.interfaces, s.selectedInterface, s.currentChannel, command, request, bits, reply);
}

int16_t prepare()
{
    return state().interfaces.prepareTransfer(state().selectedInterface, state().currentChannel);
}

bool isSimulation()
{
    return state().selectedInterface == typeSimulation;
}

// The command nibble: the low four bits of the command number, but 0 for the
// connected frame and 15 for mute.
uint32_t commandNibble(int command)
{
    switch (command) {
    case cmdConnected:
        return 0;
    case cmdMute:
        return 0xF;
    default:
        return static_cast<uint32_t>(command) & 0xF;
    }
}

void setHeader(ElementFrame &frame, int command, int argument, uint8_t code)
{
    // Together the three fields fill the 16 bits a short frame consists of. Block and argument are
    // cut to four bits, enough for blocks 0 to 9.
    frame.setField(0, 4, commandNibble(command));
    frame.setField(4, 4, static_cast<uint32_t>(argument) & 0xF);
    frame.setField(8, 8, code);
}

// The burn frames ask for elements 17 and 18.
void setBurnRequest(ElementFrame &frame)
{
    frame.setField(17, 2, 3);
}

void buildProgramFrame(int command, int argument)
{
    ElementFrame &frame = state().programFrame;
    const EarState &ear = state().currentEar();
    frame.clear();
    // The volume-control position travels in the payload only; its header's
    // argument nibble stays 0.
    const int headerArgument = command == cmdSetActiveVCPostion ? 0 : argument;
    // The connected frame carries code 0 as well as command 0, so it names no family and
    // instruments of other families can be recognised from the reply.
    setHeader(frame, command, headerArgument, command == cmdConnected ? 0 : ownCode);
    switch (command) {
    case cmdREAD:
    case cmdLOAD:
    case cmdDETECT:
        // argument is the block number here: block 3 takes image words 12 to 15.
        for (int k = 0; k < programBlockWords; ++k)
            frame.setPayloadWord(k, ear.image[programBlockWords * argument + k]);
        break;
    case cmdLOCK:
        setBurnRequest(frame);
        break;
    case cmdAUDIO_ON:
        // Programs count from 0 in the ear but from 1 in the frame, so program 0 is sent as 1.
        frame.setField(16, 4, static_cast<uint32_t>(ear.activeProgram + 1));
        break;
    case cmdTestTone:
    case cmdSetActiveVCPostion:
        frame.setField(16, 8, static_cast<uint32_t>(argument));
        break;
    default:
        break;
    }
}

// The blocks a command sends, or -1 when the loop does not take it.
int programBlocks(int command, int argument, int *list)
{
    const EarState &ear = state().currentEar();
    switch (command) {
    case cmdREAD:
        std::iota(list, list + blockCount, 0);
        return blockCount;
    case cmdLOAD: {
        if (argument == -1 || argument == 0) {
            std::iota(list, list + blockCount, 0);
            return blockCount;
        }
        if (argument != -2)
            return -1;
        // -2 sends only the blocks in which image and shadow differ. A change in word 13 alone
        // sends block 3, and with no difference the command succeeds without an exchange.
        int n = 0;
        for (int b = 0; b < blockCount; ++b) {
            const auto first = ear.image.begin() + programBlockWords * b;
            if (!std::equal(
                    first, first + programBlockWords, ear.shadow.begin() + programBlockWords * b))
                list[n++] = b;
        }
        return n;
    }
    case cmdLOCK:
    case cmdAUDIO_ON:
    case cmdTestTone:
    case cmdGetEEPROMData:
    case cmdSetActiveVCPostion:
    case cmdConnected:
    case cmdMute:
        list[0] = 0;
        return 1;
    default:
        return -1;
    }
}

void payloadWords(const ElementFrame &frame, uint16_t *words, int count)
{
    for (int k = 0; k < count; ++k)
        words[k] = frame.payloadWord(k);
}

void decodeReadBlock(int block)
{
    uint16_t words[programBlockWords];
    payloadWords(state().programFrame, words, programBlockWords);
    // The qualified name selects the image decoder rather than this function of the same name.
    velion4::decodeReadBlock(state().currentEar(), block, words);
}

// What a reply that passed the reply check means for its command.
int16_t takeProgramReply(int command, int block)
{
    const ElementFrame &reply = state().programFrame;
    switch (command) {
    case cmdREAD:
        if (!isOwnSignature(reply))
            return vxNoInstrument;
        decodeReadBlock(block);
        return vxOK;
    case cmdLOCK:
    case cmdAUDIO_ON:
        // These two are judged by the confirmation flags of the reply, not by its family
        // signature.
        return reply.confirmed() ? vxOK : vxChecksumError;
    case cmdTestTone:
    case cmdSetActiveVCPostion:
    case cmdMute:
        return isOwnSignature(reply) ? vxOK : vxNoInstrument;
    case cmdConnected:
        // Any listed family may answer here, so the header is matched against the whole signature
        // table.
        return matchFamilySignature(signatureTables(), reply.header());
    default:
        return vxOK;
    }
}

int16_t exchangeProgramFrame(int command, int argument, int block)
{
    // These two commands use the caller's argument; for the others the frame builder gets the
    // block number.
    const bool takesArgument = command == cmdTestTone || command == cmdSetActiveVCPostion;
    buildProgramFrame(command, takesArgument ? argument : block);
    ElementFrame &frame = state().programFrame;
    // The same frame is request and reply, so after this call it holds what the instrument sent.
    const int16_t sent = exchange(command, frame, programFrameBits, frame);
    if (sent != vxOK)
        return sent;
    if (!replyAccepted(frame.header(), replyCodes, static_cast<int>(std::size(replyCodes))))
        return vxNoInstrument;
    return takeProgramReply(command, block);
}

void buildMdaFrame(int command, int block)
{
    ElementFrame &frame = state().mdaFrame;
    frame.clear();
    setHeader(frame, command, block, ownCode);
    setHeader(state().programFrame, command, block, ownCode);
    if (command == cmdLoadMDA) {
        for (int k = 0; k < mdaBlockWords; ++k)
            frame.setPayloadWord(k, state().currentEar().mdaImage[mdaBlockWords * block + k]);
    } else if (command == cmdLockMDA) {
        setBurnRequest(frame);
    }
}

// The identity request is a program frame clocked out as 176 bits; the reply
// fills the MDA frame.
int16_t exchangeIdentityBlock(int block, uint16_t &sum, IdentityFields &fields)
{
    buildProgramFrame(cmdDETECT, block);
    ElementFrame &reply = state().mdaFrame;
    reply.clear();
    const int16_t sent = exchange(cmdDETECT, state().programFrame, mdaFrameBits, reply);
    if (sent != vxOK)
        return sent;
    if (!isOwnSignature(reply))
        return vxNoInstrument;
    // The last block's tenth word is the check word.
    sum = static_cast<uint16_t>(
        sum + reply.payloadSum(block == identityBlocks - 1 ? identityCheckWord : mdaBlockWords));
    uint16_t words[mdaBlockWords];
    payloadWords(reply, words, mdaBlockWords);
    decodeDetectReply(IdentityLayout::own, block, words, fields);
    return vxOK;
}

int16_t detectIdentity()
{
    // Cleared first, so a failed detection cannot leave the identity of an earlier instrument
    // behind.
    state().currentEar().identity = Generic_Detect_data {};
    uint16_t sum = 0;
    IdentityFields fields;
    for (int b = 0; b < identityBlocks; ++b) {
        const int16_t result = exchangeIdentityBlock(b, sum, fields);
        // Stored before the result is looked at, so the fields of block 0 remain when block 1
        // fails.
        storeIdentity(state().currentEar().identity, fields);
        if (result != vxOK)
            return result;
    }
    // mdaFrame still holds the reply of the last block, the one that carries the check word. On a
    // mismatch the identity stays stored although an error is returned.
    return state().mdaFrame.payloadWord(identityCheckWord) == sum ? vxOK : vxChecksumError;
}

int16_t exchangeMdaBlock(int command, int block)
{
    buildMdaFrame(command, block);
    ElementFrame &frame = state().mdaFrame;
    const int16_t sent = exchange(command, frame, mdaFrameBits, frame);
    if (sent != vxOK)
        return sent;
    if (!replyAccepted(frame.header(), replyCodes, static_cast<int>(std::size(replyCodes))))
        return vxNoInstrument;
    // A load is done once the reply header is accepted; burning and reading also require this
    // family's signature.
    if (command == cmdLoadMDA)
        return vxOK;
    if (!isOwnSignature(frame))
        return vxNoInstrument;
    if (command == cmdLockMDA)
        // The burn is judged by the flags of its own reply.
        return frame.confirmed() ? vxOK : vxChecksumError;
    uint16_t words[mdaBlockWords];
    payloadWords(frame, words, mdaBlockWords);
    velion4::decodeMdaBlock(state().currentEar(), block, words);
    return vxOK;
}

int16_t mdaBlocks(int command)
{
    switch (command) {
    case cmdReadMDA:
    case cmdLoadMDA:
        return blockCount;
    case cmdLockMDA:
        return 1;
    default:
        return -1;
    }
}

const FamilySignature *signatureOfPlatform(int16_t platformId)
{
    // Leaves out the last entry, which is this library's own family. That entry must stay last, or
    // another family would become undetectable here.
    const auto *end = std::end(signatures) - 1;
    const auto *found = std::find_if(std::begin(signatures), end,
        [platformId](const FamilySignature &s) { return s.platformId == platformId; });
    return found == end ? nullptr : found;
}

// Block b of another family's detection: its reply's payload words.
int16_t exchangeOtherFamilyBlock(
    int16_t platformId, uint8_t code, int block, uint16_t (&words)[mdaBlockWords])
{
    // Families other than Velion6 fill only the first four words; clearing keeps the rest at 0 for
    // the decoder.
    std::fill(std::begin(words), std::end(words), 0);
    int16_t sent;
    if (platformId == velion6Platform) {
        ElementFrame frame(mdaFrameBits);
        frame.setField(0, 5, cmdDETECT);
        frame.setField(5, 4, static_cast<uint32_t>(block));
        frame.setField(9, 7, velion6Code);
        sent = exchange(cmdDETECT, frame, mdaFrameBits, state().mdaFrame);
        payloadWords(state().mdaFrame, words, mdaBlockWords);
    } else {
        ElementFrame frame(programFrameBits);
        setHeader(frame, cmdDETECT, block, code);
        // The header carries the cmdDETECT nibble, but the exchange is given cmdDetectOld. On
        // NOAHlink that selects 80 bits, where cmdDETECT would select 176.
        sent = exchange(cmdDetectOld, frame, programFrameBits, state().programFrame);
        payloadWords(state().programFrame, words, programBlockWords);
    }
    return sent;
}

} // namespace

int16_t transferCommand(int command, int argument)
{
    if (isSimulation())
        return vxOK;
    // The interface is prepared before the argument is judged, so a failure here hides a bad
    // argument.
    const int16_t checked = prepare();
    if (checked != vxOK)
        return checked;
    int list[blockCount];
    const int n = command > cmdMute ? -1 : programBlocks(command, argument, list);
    if (n < 0)
        return vxBadArgument;
    int16_t result = vxOK;
    // Stops at the first failure. Blocks already exchanged are not undone, so a failed read can
    // leave the ear partly updated.
    for (int i = 0; i < n && result == vxOK; ++i)
        result = exchangeProgramFrame(command, argument, list[i]);
    return result;
}

int16_t transferMdaCommand(int command)
{
    if (isSimulation())
        return vxOK;
    const int16_t checked = prepare();
    if (checked != vxOK)
        return checked;
    // Detection has its own block count and check word; mdaBlocks does not know the command and
    // would refuse it.
    if (command == cmdDETECT)
        return detectIdentity();
    const int n = mdaBlocks(command);
    if (n < 0)
        return vxBadArgument;
    for (int b = 0; b < n; ++b) {
        const int16_t result = exchangeMdaBlock(command, b);
        if (result != vxOK)
            return result;
    }
    // The checksum covers the whole image, so it can only be compared once the last block has been
    // read.
    if (command == cmdReadMDA
        && mdaImageChecksum(state().currentEar().mdaImage.data()) != state().storedMdaCheckWord)
        return vxChecksumError;
    return vxOK;
}

int16_t detectOtherFamily(int16_t platformId)
{
    // Done ahead of the simulation test, so the identity ends up empty in simulation as well.
    state().currentEar().identity = Generic_Detect_data {};
    if (isSimulation())
        return vxOK;
    const int16_t checked = prepare();
    if (checked != vxOK)
        return checked;
    const FamilySignature *s = signatureOfPlatform(platformId);
    // A platform that is not listed, or the library's own, ends here without an exchange.
    if (!s)
        return vxNoInstrument;
    // The upper byte of the signature is the family code that goes into the request header.
    const uint8_t code = static_cast<uint8_t>(s->signature >> 8);
    // The Velion6 identity's check word is not compared on this path.
    const IdentityLayout layout = identityLayoutOf(platformId);
    IdentityFields fields;
    uint16_t words[mdaBlockWords];
    // The first lambda fills words and the second decodes them, so both must refer to the same
    // array and run in turn for each block.
    const int16_t result = readEveryFrame(
        identityReplyCount(layout),
        [&](int b) { return exchangeOtherFamilyBlock(platformId, code, b, words); },
        [&](int b) { decodeDetectReply(layout, b, words, fields); });
    // Stored whatever the result, so the fields decoded before a failure are kept.
    storeIdentity(state().currentEar().identity, fields);
    return result;
}

int16_t platformOfFamily(int16_t familyCode)
{
    // Searches the full table, the own family included. A code without an entry gives 0.
    const FamilySignature *s = familySignatureOf(signatures, familyCode);
    return s ? s->platformId : 0;
}

uint16_t programImageChecksum()
{
    // Passing the check word's index as the length stops the sum just before the check word.
    return wordSum(state().currentEar().image.data(), imageCheckWord);
}

} // namespace velion4
