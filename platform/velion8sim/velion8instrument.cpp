/*
 * Recognises frames by length and code, applies their commands to public arrays and counters, and
 * replies with the signature and the requested words. answer sorts the frames: 80-bit commands go
 * to answerCommand, data-log requests to answerDatalog, and frames it does not recognise get no
 * reply. Program and volume changes are also written to memory words 72 and 73, where a block read
 * can see them. The checksum methods are for use after a test has filled the arrays directly.
 */
#include "platform/velion8sim/velion8instrument.h"

#include "platform/simulator/blockframes.h"

namespace platform
{

namespace
{

constexpr uint32_t ownCode = 93;
constexpr int frameBits = 80;
constexpr int datalogBits = 2440;
constexpr int datalogSlotBits = 24;
constexpr int datalogFrameSlots = 101;
constexpr uint32_t slotMask = (1u << datalogSlotBits) - 1;
constexpr int blockWords = 4;
// Blocks 0 to 17 cover words 0 to 71, so a load can replace the checksum word but not the state
// words from 72 on.
constexpr int writableBlocks = 18;
constexpr int checksumWord = 71;
constexpr int activeProgramWord = 72;
constexpr int vcPositionWord = 73;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    audioCommand = 3,
    detectCommand = 4,
    datalogCommand = 5,
    vcCommand = 6,
    promptCommand = 9,
    eepromCommand = 10,
    resetDatalogCommand = 11,
    validationModeCommand = 12,
    toneCommand = 13,
    muteCommand = 15,
};

} // namespace

Velion8Instrument::Velion8Instrument(int channel)
    : channel_(channel)
{
}

void Velion8Instrument::install()
{
    // The memory image is ignored because the state is in members; the captured this must stay
    // valid while the responder is installed.
    instrumentSimulator().setResponder(
        channel_, [this](const SimFrame &frame, MemoryImage &) { return answer(frame); });
}

void Velion8Instrument::writeImageChecksum()
{
    writeSum(memory.data(), checksumWord);
}

void Velion8Instrument::writeManufacturingChecksum()
{
    blockframes::writeManufacturingSum(manufacturing);
}

void Velion8Instrument::writeDatalogChecksum()
{
    uint32_t sum = 0;
    // The 32-bit sum may wrap over 504 slots, but its low 24 bits, the only ones kept, stay
    // correct.
    for (int k = 0; k < datalogSlots - 1; ++k)
        sum += datalog[k];
    datalog[datalogSlots - 1] = sum & slotMask;
}

SimReply Velion8Instrument::answer(const SimFrame &frame)
{
    if (frame.bitCount == blockframes::headerBits)
        return blockframes::headerAnswer(frame, signature);
    // This test comes before the code check, since a connected frame has zeros where the code
    // would be.
    if (frame.bitCount == frameBits && frame.field(0, 16) == 0)
        return velionReply(frameBits, signature, nullptr, 0);
    // Seven bits are compared, not eight, because bit 15 belongs to the argument.
    if (frame.field(8, 7) != ownCode)
        return SimReply::none();
    if (frame.bitCount == datalogBits && frame.field(0, 4) == datalogCommand)
        return answerDatalog(frame.field(4, 4));
    if (frame.bitCount != frameBits)
        return SimReply::none();
    // Block 18 arrives as 2 in bits 4 to 7 with bit 15 set: 2 + 16 = 18.
    const uint32_t argument = frame.field(4, 4) | frame.field(15, 1) << 4;
    return answerCommand(frame.field(0, 4), argument, frame);
}

SimReply Velion8Instrument::answerCommand(
    uint32_t command, uint32_t argument, const SimFrame &frame)
{
    // Commands that put nothing here are answered with four zero words.
    uint16_t payload[blockWords] = {};
    switch (command) {
    case readCommand:
        blockframes::readBlock(memory, argument, payload);
        break;
    case loadCommand:
        blockframes::loadBlock(memory, argument, writableBlocks, frame, loadedBlocks);
        break;
    case lockCommand:
        ++locks;
        payload[0] = matchWord;
        break;
    case audioCommand:
        // The field holds the program number plus one: 3 gives program 2, and 0 gives -1, which
        // memory keeps as 65535.
        audioProgram = static_cast<int>(frame.field(16, 4)) - 1;
        memory[activeProgramWord] = static_cast<uint16_t>(audioProgram);
        payload[0] = matchWord;
        break;
    case detectCommand:
        blockframes::readBlock(manufacturing, argument, payload);
        break;
    case vcCommand:
        vcPosition = static_cast<int>(argument);
        memory[vcPositionWord] = static_cast<uint16_t>(argument);
        break;
    case promptCommand:
        takeWords(frame, prompt.data(), static_cast<int>(prompt.size()));
        break;
    case eepromCommand:
        ++eepromReads;
        break;
    case resetDatalogCommand:
        ++datalogResets;
        // This clears the checksum slot as well, and zero is the right sum for an empty log.
        datalog.fill(0);
        break;
    case validationModeCommand:
        validationMode = static_cast<int>(argument);
        break;
    case toneCommand:
        takeWords(frame, tone.data(), static_cast<int>(tone.size()));
        break;
    case muteCommand:
        ++mutes;
        break;
    default:
        break;
    }
    return velionReply(frameBits, signature, payload, blockWords);
}

SimReply Velion8Instrument::answerDatalog(uint32_t page)
{
    // Noted before the silent test, so a test can count requests that got no answer, including
    // retries.
    datalogPages.push_back(static_cast<int>(page));
    if (static_cast<int>(page) == silentDatalogPage)
        return SimReply::none();
    std::vector<uint8_t> bits(datalogBits, 0);
    for (int i = 0; i < blockframes::headerBits; ++i)
        bits[i] = (signature >> i) & 1;
    for (int j = 0; j < datalogFrameSlots; ++j) {
        // Each page carries 101 slots, so page 1 starts at slot 101 and pages 0 to 4 hold all 505.
        // Slots beyond that are sent as zero.
        const size_t slot = datalogFrameSlots * page + j;
        const uint32_t value = slot < datalog.size() ? datalog[slot] : 0;
        for (int i = 0; i < datalogSlotBits; ++i)
            bits[blockframes::headerBits + datalogSlotBits * j + i] = (value >> i) & 1;
    }
    return SimReply::fromBits(bits);
}

} // namespace platform
