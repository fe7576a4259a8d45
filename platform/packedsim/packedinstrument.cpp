/*
 * Answers simulator frames from a chip identifier, a memory image, a detection buffer and a data
 * log. install hands the simulator a callback, and from then on a frame goes through answer:
 * identifier first, then the optional hook, then a switch on the four-bit command. Answers hold
 * one bit per element, with the payload from bit 16. Setters prepare what later frames read back,
 * while loads, locks, resets and tones leave traces in public members for the caller to inspect.
 */
#include "platform/packedsim/packedinstrument.h"

#include "platform/packedsim/packedbits.h"

namespace platform
{

namespace
{

constexpr int headerBits = 16;
constexpr int wordBits = 16;
constexpr int probeBits = 16;
constexpr int dataLogWordBits = 24;
constexpr int dataLogWordsPerTransfer = 101;
constexpr uint32_t dataLogMask = 0xFFFFFF;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    detectionCommand = 4,
    readDataLogCommand = 5,
    setVcStartCommand = 6,
    getVcStartCommand = 7,
    resetDataLogCommand = 11,
    validationModeCommand = 12,
    playToneCommand = 13,
};

using packedbits::putField;

} // namespace

constexpr PackedInstrument::Family PackedInstrument::halcyra;
constexpr PackedInstrument::Family PackedInstrument::cadmo;
constexpr PackedInstrument::Family PackedInstrument::varnelleg;

// Code 81 (01010001) gives the identifier 0x8A, and code 84 (01010100) gives 0x2A.
PackedInstrument::PackedInstrument(int channel, Family family)
    : dataLog(dataLogValues + 1, 0)
    , chipId(0)
    , channel_(channel)
    , family_(family)
    , detection_(detectionBits, 0)
{
    // The chip identifier is the command code with its bits in reverse order.
    for (int i = 0; i < 8; ++i)
        chipId |= ((family.commandCode >> i) & 1u) << (7 - i);
}

// The callback keeps this pointer, so the object must stay alive and in place while it is the
// channel's responder. An image that is already larger keeps its size.
void PackedInstrument::install()
{
    const int bits = family_.blocksToRead * blockBits;
    instrumentSimulator().withImage(channel_, [bits](MemoryImage &image) {
        if (image.size() < bits)
            image.resize(bits);
    });
    instrumentSimulator().setResponder(channel_,
        [this](const SimFrame &frame, MemoryImage &image) { return answer(frame, image); });
}

uint32_t PackedInstrument::field(int pos, int width) const
{
    uint32_t value = 0;
    instrumentSimulator().withImage(
        channel_, [&](MemoryImage &image) { value = image.field(pos, width); });
    return value;
}

void PackedInstrument::setField(int pos, int width, uint32_t value)
{
    // Growing the image here too lets a field be set before install has run.
    const int bits = family_.blocksToRead * blockBits;
    instrumentSimulator().withImage(channel_, [&](MemoryImage &image) {
        if (image.size() < bits)
            image.resize(bits);
        image.setField(pos, width, value);
    });
}

uint16_t PackedInstrument::word(int w) const
{
    return static_cast<uint16_t>(field(w * wordBits, wordBits));
}

uint16_t PackedInstrument::imageSum() const
{
    uint16_t sum = 0;
    // A block holds four words. With 18 loaded blocks, words 0 to 70 are summed and word 71 holds
    // the result.
    const int count = 4 * family_.blocksToLoad - 1;
    instrumentSimulator().withImage(
        channel_, [&](MemoryImage &image) { sum = packedbits::wordSum(image, 0, count); });
    return sum;
}

// The sum is computed before setField starts and leaves out the word being written, so repeated
// calls store the same value.
void PackedInstrument::writeImageSum()
{
    setField((4 * family_.blocksToLoad - 1) * wordBits, wordBits, imageSum());
}

void PackedInstrument::setDetectionField(int pos, int width, uint32_t value)
{
    putField(detection_, pos, width, value);
}

void PackedInstrument::setDataLog(const std::vector<uint32_t> &values)
{
    uint32_t sum = 0;
    for (int i = 0; i < dataLogValues; ++i) {
        dataLog[i] = i < static_cast<int>(values.size()) ? values[i] & dataLogMask : 0;
        sum += dataLog[i];
    }
    // The 32-bit total may wrap, but its low 24 bits stay right because 2^24 divides 2^32.
    dataLog[dataLogValues] = sum & dataLogMask;
}

uint32_t PackedInstrument::block(const SimFrame &frame, uint8_t commandCode)
{
    // Codes 84 and 93 carry a seven-bit code and the block's fifth bit in bit 15.
    const uint32_t low = frame.field(4, 4);
    // Block 18 arrives as low bits 2 with bit 15 set: 2 | 16 = 18.
    if (commandCode == 84 || commandCode == 93)
        return low | (frame.field(15, 1) << 4);
    return low;
}

uint32_t PackedInstrument::checkFlag(const MemoryImage &image) const
{
    const int sumWord = 4 * family_.blocksToLoad - 1;
    return packedbits::checkFlag(image, 0, sumWord, sumWord);
}

void PackedInstrument::dataLogAnswer(uint32_t transfer, std::vector<uint8_t> &reply) const
{
    for (int j = 0; j < dataLogWordsPerTransfer; ++j) {
        // Transfer 4 covers indexes 404 to 504, so the check word is its last word; words past the
        // log stay zero.
        const std::size_t index = transfer * dataLogWordsPerTransfer + j;
        if (index < dataLog.size())
            putField(reply, headerBits + dataLogWordBits * j, dataLogWordBits, dataLog[index]);
    }
}

SimReply PackedInstrument::answer(const SimFrame &frame, MemoryImage &image)
{
    std::vector<uint8_t> reply(frame.bitCount, 0);
    for (int i = 0; i < 8; ++i)
        reply[8 + i] = (chipId >> (7 - i)) & 1u;
    if (frame.bitCount == probeBits)
        return SimReply::fromBits(reply);
    // What the hook writes before returning false stays in the reply.
    if (commandHook && commandHook(frame, image, reply))
        return SimReply::fromBits(reply);
    const uint32_t command = frame.field(0, 4);
    const uint32_t b = block(frame, family_.commandCode);
    switch (command) {
    case readCommand:
        // A block out of range is answered with zeros after the identifier.
        if (static_cast<int>(b) < family_.blocksToRead)
            for (int i = 0; i < blockBits; ++i)
                reply[headerBits + i] = static_cast<uint8_t>(image.field(b * blockBits + i, 1));
        break;
    case loadCommand:
        // Family cadmo reads blocks 0 to 18 but loads only 0 to 17; a load beyond that changes
        // nothing and is not recorded.
        if (static_cast<int>(b) < family_.blocksToLoad) {
            for (int i = 0; i < blockBits; ++i)
                image.setField(b * blockBits + i, 1, frame.field(headerBits + i, 1));
            loadedBlocks.push_back(static_cast<int>(b));
        }
        break;
    case lockCommand:
        ++locks;
        putField(reply, headerBits, wordBits, checkFlag(image));
        break;
    case detectionCommand:
        // Bits 0 to 15 of each 80-bit section are skipped since the header takes their place; b =
        // 2 starts at buffer bit 176.
        for (int i = headerBits; i < 80 && b < 4; ++i)
            reply[i] = detection_[b * 80 + i];
        break;
    case readDataLogCommand:
        if (static_cast<int>(b) == unansweredDataLogTransfer)
            return SimReply::none();
        dataLogAnswer(b, reply);
        break;
    case setVcStartCommand:
        vcStart = b;
        break;
    case getVcStartCommand:
        putField(reply, headerBits, wordBits, vcStart);
        break;
    case resetDataLogCommand:
        ++dataLogResets;
        break;
    case validationModeCommand:
        validationMode = b;
        break;
    case playToneCommand:
        for (int w = 0; w < 3; ++w)
            tone[w] = frame.field(headerBits + wordBits * w, wordBits);
        break;
    default:
        // Codes without a case get the checksum flag, as the lock command does, but leave the lock
        // counter alone.
        putField(reply, headerBits, wordBits, checkFlag(image));
        break;
    }
    return SimReply::fromBits(reply);
}

} // namespace platform
