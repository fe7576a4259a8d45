/*
 * Plays the instrument's side of the exchange: the simulator hands each frame to answer(), which
 * cuts a 5-bit command, a 4-bit block number and a 7-bit code out of the first 16 bits and passes
 * matching frames on to answerCommand(). Reads copy ten words out of the public arrays, loads
 * overwrite them, and the remaining commands leave counters or values for the owner to inspect. A
 * load stores its words as they come; apart from identity word 19 after MDA block 0, sums are made
 * again by writeChecksums().
 */
#include "platform/velionsim/velion6instrument.h"

namespace platform
{

namespace
{

constexpr uint32_t ownCode = 91;
constexpr int frameBits = 176;
constexpr int blockWords = 10;
constexpr int memoryCheckWord = 102;
constexpr int configCheckWord = 4;
constexpr int mdaCheckWord = 99;
constexpr int identityCheckWord = 19;

enum Command : uint32_t {
    readParamsCommand = 0,
    readConfigCommand = 1,
    readMdaCommand = 2,
    loadParamsCommand = 3,
    detectCommand = 4,
    loadConfigCommand = 5,
    loadMdaCommand = 6,
    lockParamsCommand = 7,
    lockConfigCommand = 8,
    lockMdaCommand = 9,
    audioCommand = 10,
    vcCommand = 11,
    toneCommand = 12,
    eepromCommand = 13,
    validationModeCommand = 14,
    validationToneCommand = 15,
    muteCommand = 31,
};

} // namespace

Velion6Instrument::Velion6Instrument(int channel)
    : channel_(channel)
{
}

void Velion6Instrument::install()
{
    // The callback keeps a pointer to this object, so the instrument must stay at its address and
    // outlive its time on the channel.
    instrumentSimulator().setResponder(
        channel_, [this](const SimFrame &frame, MemoryImage &) { return answer(frame); });
}

void Velion6Instrument::writeChecksums()
{
    // Words after a check word are outside its sum: memory words 103 to 109 and configuration
    // words 5 to 9 can change without a new sum.
    writeSum(memory.data(), memoryCheckWord);
    writeSum(config.data(), configCheckWord);
    writeSum(mda.data(), mdaCheckWord);
    writeSum(identity.data(), identityCheckWord);
}

SimReply Velion6Instrument::answer(const SimFrame &frame)
{
    const uint32_t command = frame.field(0, 5);
    const uint32_t code = frame.field(9, 7);
    // Sixteen zero bits mean code 0 as well, so a read of parameter block 0 with code 91 is not
    // mistaken for the connected frame.
    const bool connected = frame.field(0, 16) == 0;
    if (frame.bitCount < frameBits || connected)
        return velionReply(frame.bitCount, signature, nullptr, 0);
    if (code != ownCode)
        return SimReply::none();
    return answerCommand(command, frame.field(5, 4), frame);
}

SimReply Velion6Instrument::answerCommand(uint32_t command, uint32_t block, const SimFrame &frame)
{
    // Four bits allow blocks 0 to 15, more than any array holds. The modulo wraps them: block 12
    // gives 120 % 110 = word 10. Array sizes are multiples of ten, so a wrapped block still fits
    // whole.
    const size_t at = blockWords * block;
    switch (command) {
    case readParamsCommand:
        return velionReply(frameBits, signature, &memory[at % memoryWords], blockWords);
    case readConfigCommand:
        return velionReply(frameBits, signature, config.data(), blockWords);
    case readMdaCommand:
        return velionReply(frameBits, signature, &mda[at % mdaWords], blockWords);
    case detectCommand:
        return velionReply(frameBits, signature, &identity[at % identityWords], blockWords);
    case loadParamsCommand:
        takeWords(frame, &memory[at % memoryWords], blockWords);
        loadedBlocks.push_back(static_cast<int>(block));
        break;
    case loadConfigCommand:
        takeWords(frame, config.data(), blockWords);
        ++configLoads;
        break;
    case loadMdaCommand:
        takeWords(frame, &mda[at % mdaWords], blockWords);
        loadedMdaBlocks.push_back(static_cast<int>(block));
        if (block == 0)
            takeIdentityBlock(mda.data(), identity.data());
        break;
    case lockParamsCommand:
    case lockConfigCommand:
    case lockMdaCommand:
        // The index relies on the three lock commands being consecutive: 7, 8 and 9 give 0, 1 and
        // 2.
        ++locks[command - lockParamsCommand];
        return velionReply(frameBits, signature, &confirmation, 1);
    case audioCommand:
        audioProgram = static_cast<int>(frame.field(16, 4));
        return velionReply(frameBits, signature, &confirmation, 1);
    case vcCommand:
        vcPosition = static_cast<int>(frame.field(16, 8));
        break;
    case toneCommand:
        beeps = static_cast<int>(frame.field(16, 8));
        break;
    case eepromCommand:
        ++eepromLoads;
        break;
    case validationModeCommand:
        validationMode = static_cast<int>(block);
        break;
    case validationToneCommand:
        takeWords(frame, tone.data(), static_cast<int>(tone.size()));
        break;
    default:
        break;
    }
    return velionReply(frameBits, signature, nullptr, 0);
}

} // namespace platform
