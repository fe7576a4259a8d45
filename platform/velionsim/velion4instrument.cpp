/*
 * Answers frames in two groups: 176-bit ones work on the mda and identity arrays, and other
 * lengths from 80 bits up work on program memory. answer drops frames of other codes and picks the
 * handler, which updates the public state and replies at the received length. A command number is
 * looked up only in its own group, so sending it in the other length changes nothing.
 */
#include "platform/velionsim/velion4instrument.h"

namespace platform
{

namespace
{

constexpr uint32_t ownCode = 92;
constexpr int programFrameBits = 80;
constexpr int mdaFrameBits = 176;
// With the 16 leading bits, four 16-bit words fill an 80-bit frame and ten fill a 176-bit frame.
constexpr int programBlockWords = 4;
constexpr int mdaBlockWords = 10;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    audioCommand = 3,
    detectCommand = 4,
    readMdaCommand = 5,
    loadMdaCommand = 6,
    lockMdaCommand = 7,
    toneCommand = 9,
    eepromCommand = 10,
    vcCommand = 14,
    muteCommand = 15,
};

constexpr int memoryCheckWord = 37;
constexpr int mdaCheckWord = 99;
constexpr int identityCheckWord = 19;

} // namespace

Velion4Instrument::Velion4Instrument(int channel)
    : channel_(channel)
{
}

void Velion4Instrument::install()
{
    instrumentSimulator().setResponder(
        channel_, [this](const SimFrame &frame, MemoryImage &) { return answer(frame); });
}

// Call this after filling the arrays directly; the sums belong in words 37, 99 and 19.
void Velion4Instrument::writeChecksums()
{
    writeSum(memory.data(), memoryCheckWord);
    writeSum(mda.data(), mdaCheckWord);
    writeSum(identity.data(), identityCheckWord);
}

SimReply Velion4Instrument::answer(const SimFrame &frame)
{
    const uint32_t command = frame.field(0, 4);
    const uint32_t block = frame.field(4, 4);
    const uint32_t code = frame.field(8, 8);
    const bool connected = command == 0 && code == 0;
    // Short frames get the signature whatever code they hold, so this comes before the code test.
    if (frame.bitCount < programFrameBits)
        return velionReply(frame.bitCount, signature, nullptr, 0);
    // A connected frame carries code 0 and has to be let through here.
    if (!connected && code != ownCode)
        return SimReply::none();
    if (frame.bitCount == mdaFrameBits)
        return answerMdaFrame(command, block, frame);
    return connected ? velionReply(frame.bitCount, signature, nullptr, 0)
                     : answerProgramFrame(command, block, frame);
}

SimReply Velion4Instrument::answerProgramFrame(
    uint32_t command, uint32_t block, const SimFrame &frame)
{
    switch (command) {
    case readCommand:
        // The product is formed before the remainder, so a block number past the end starts again
        // from the front of memory.
        return velionReply(frame.bitCount, signature,
            &memory[programBlockWords * block % memoryWords], programBlockWords);
    case loadCommand:
        takeWords(frame, &memory[programBlockWords * block % memoryWords], programBlockWords);
        loadedBlocks.push_back(static_cast<int>(block));
        break;
    case lockCommand:
        ++locks;
        // The reply carries one word from a member, so a test can change it to make a lock or
        // program switch look failed.
        return velionReply(frame.bitCount, signature, &confirmation, 1);
    case audioCommand:
        // Kept as received, with no offset taken off.
        audioProgram = static_cast<int>(frame.field(16, 4));
        return velionReply(frame.bitCount, signature, &confirmation, 1);
    case toneCommand:
        beeps = static_cast<int>(frame.field(16, 8));
        break;
    case eepromCommand:
        ++eepromLoads;
        break;
    case vcCommand:
        vcPosition = static_cast<int>(frame.field(16, 8));
        break;
    // Mute ends up here too: it gets the signature and leaves no trace in the state.
    default:
        break;
    }
    return velionReply(frame.bitCount, signature, nullptr, 0);
}

SimReply Velion4Instrument::answerMdaFrame(uint32_t command, uint32_t block, const SimFrame &frame)
{
    switch (command) {
    case detectCommand:
        // Even blocks give identity words 0 to 9 and odd ones words 10 to 19, so the check word
        // comes last in the second.
        return velionReply(
            frame.bitCount, signature, &identity[mdaBlockWords * (block % 2)], mdaBlockWords);
    case readMdaCommand:
        return velionReply(
            frame.bitCount, signature, &mda[mdaBlockWords * block % mdaWords], mdaBlockWords);
    case loadMdaCommand:
        takeWords(frame, &mda[mdaBlockWords * block % mdaWords], mdaBlockWords);
        loadedMdaBlocks.push_back(static_cast<int>(block));
        // Runs after the words are stored because it reads them from mda; block 0 is the one that
        // also concerns the identity data used by detection.
        if (block == 0)
            takeIdentityBlock(mda.data(), identity.data());
        break;
    case lockMdaCommand:
        ++mdaLocks;
        // This confirmation is separate from the program lock's, so either lock can be made to
        // fail alone.
        return velionReply(frame.bitCount, signature, &mdaConfirmation, 1);
    default:
        break;
    }
    return velionReply(frame.bitCount, signature, nullptr, 0);
}

} // namespace platform
