#include "platform/briskosim/briskoinstrument.h"

namespace platform
{

namespace
{

constexpr int headerBits = 16;
constexpr int frameBits = 80;
constexpr int wordBits = 16;
constexpr int checksumWord = 51;
constexpr int manufacturingChecksumWord = 15;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    audioCommand = 3,
    detectCommand = 4,
    setVcStartCommand = 6,
    getVcStartCommand = 7,
    toneCommand = 9,
    vcTableCommand = 11,
    validationCommand = 12,
    doToneCommand = 13,
    muteCommand = 15,
};

void putField(std::vector<uint8_t> &bits, int pos, int width, uint32_t value)
{
    for (int i = 0; i < width; ++i)
        bits[pos + i] = (value >> i) & 1;
}

} // namespace

BriskoInstrument::BriskoInstrument(int channel)
    : channel_(channel)
{
}

void BriskoInstrument::install()
{
    instrumentSimulator().setResponder(
        channel_, [this](const SimFrame &frame, MemoryImage &) { return answer(frame); });
}

void BriskoInstrument::writeImageChecksum()
{
    uint16_t sum = 0;
    for (int w = 0; w < checksumWord; ++w)
        sum = static_cast<uint16_t>(sum + memory[w]);
    memory[checksumWord] = sum;
}

void BriskoInstrument::writeManufacturingChecksum()
{
    // MANF_ID's byte, the version word, reserved1 to reserved3 and the ten
    // MANF_reserve_ words.
    uint16_t sum = static_cast<uint16_t>(manufacturing[0] & 0xFF);
    for (int w = 1; w < manufacturingChecksumWord; ++w)
        sum = static_cast<uint16_t>(sum + manufacturing[w]);
    manufacturing[manufacturingChecksumWord] = sum;
}

void BriskoInstrument::answerLong(
    uint32_t command, uint32_t argument, const SimFrame &frame, uint16_t (&payload)[4])
{
    auto word = [&frame](int j) {
        return static_cast<uint16_t>(frame.field(headerBits + wordBits * j, wordBits));
    };
    switch (command) {
    case readCommand:
        for (int j = 0; j < 4; ++j)
            payload[j] = memory[argument * 4 + j];
        break;
    case loadCommand:
        if (argument < writableBlocks) {
            for (int j = 0; j < 4; ++j)
                memory[argument * 4 + j] = word(j);
            loadedBlocks.push_back(static_cast<int>(argument));
        }
        break;
    case lockCommand:
        ++locks;
        payload[0] = matchWord;
        break;
    case audioCommand:
        audioProgram = word(0);
        payload[0] = matchWord;
        break;
    case detectCommand:
        for (int j = 0; j < 4 && argument < 4; ++j)
            payload[j] = manufacturing[argument * 4 + j];
        break;
    case setVcStartCommand:
        vcStart = static_cast<int16_t>(word(0));
        break;
    case getVcStartCommand:
        payload[0] = static_cast<uint16_t>(vcStart);
        break;
    case toneCommand:
        beeps = word(0) & 0xFF;
        break;
    case vcTableCommand:
    case doToneCommand:
        ownFrames.push_back({ word(0), word(1), word(2), word(3) });
        break;
    case validationCommand:
        validationMode = static_cast<int>(argument);
        break;
    default:
        break;
    }
}

SimReply BriskoInstrument::answer(const SimFrame &frame)
{
    const uint32_t command = frame.field(0, 4);
    const uint32_t argument = frame.field(4, 4);
    if (frame.bitCount == headerBits) {
        std::vector<uint8_t> reply(headerBits, 0);
        const bool asked = frame.field(0, headerBits) == 0 || command == muteCommand;
        if (!asked)
            return SimReply::none();
        putField(reply, 0, headerBits, signature);
        return SimReply::fromBits(reply);
    }
    std::vector<uint8_t> reply(frameBits, 0);
    uint16_t payload[4] = {};
    answerLong(command, argument, frame, payload);
    putField(reply, 0, 2, acknowledge ? 3 : 0);
    putField(reply, 4, 4, argument);
    putField(reply, 8, 8, replyCode);
    for (int j = 0; j < 4; ++j)
        putField(reply, headerBits + wordBits * j, wordBits, payload[j]);
    return SimReply::fromBits(reply);
}

} // namespace platform
