#include "platform/halcyra450sim/halcyra450instrument.h"

namespace platform {

namespace {

constexpr int headerBits = 16;
constexpr int frameBits = 80;
constexpr int wordBits = 16;
constexpr int payloadWords = 4;
constexpr int checksumWord = 47;
constexpr int manufacturingChecksumWord = 15;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    audioCommand = 3,
    detectCommand = 4,
    muteCommand = 15,
};

std::vector<uint8_t> bitsOf(uint16_t header, int count)
{
    std::vector<uint8_t> bits(count, 0);
    for (int i = 0; i < headerBits; ++i)
        bits[i] = (header >> i) & 1;
    return bits;
}

} // namespace

Halcyra450Instrument::Halcyra450Instrument(int channel) : channel_(channel) {}

void Halcyra450Instrument::install()
{
    instrumentSimulator().setResponder(channel_, [this](const SimFrame &frame, MemoryImage &) {
        return answer(frame);
    });
}

void Halcyra450Instrument::writeImageChecksum()
{
    uint16_t sum = 0;
    for (int w = 0; w < checksumWord; ++w)
        sum = static_cast<uint16_t>(sum + memory[w]);
    memory[checksumWord] = sum;
}

void Halcyra450Instrument::writeManufacturingChecksum()
{
    uint16_t sum = static_cast<uint16_t>(manufacturing[0] & 0xFF);
    for (int w = 1; w < manufacturingChecksumWord; ++w)
        sum = static_cast<uint16_t>(sum + manufacturing[w]);
    manufacturing[manufacturingChecksumWord] = sum;
}

void Halcyra450Instrument::answerLong(uint32_t command, uint32_t argument, const SimFrame &frame,
                                      uint16_t (&payload)[4])
{
    auto word = [&frame](int j) { return static_cast<uint16_t>(frame.field(headerBits + wordBits * j, wordBits)); };
    const int first = static_cast<int>(argument) * payloadWords;
    switch (command) {
    case readCommand:
        for (int j = 0; j < payloadWords && first + j < memoryWords; ++j)
            payload[j] = memory[first + j];
        break;
    case loadCommand:
        if (argument < writableBlocks) {
            for (int j = 0; j < payloadWords; ++j)
                memory[first + j] = word(j);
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
        for (int j = 0; j < payloadWords && first + j < manufacturingWords; ++j)
            payload[j] = manufacturing[first + j];
        break;
    default:
        break;
    }
}

SimReply Halcyra450Instrument::answer(const SimFrame &frame)
{
    const uint32_t command = frame.field(0, 4);
    if (frame.bitCount == headerBits) {
        const bool asked = frame.field(0, headerBits) == 0 || command == muteCommand;
        return asked ? SimReply::fromBits(bitsOf(signature, headerBits)) : SimReply::none();
    }
    uint16_t payload[payloadWords] = {};
    answerLong(command, frame.field(4, 4), frame, payload);
    std::vector<uint8_t> reply = bitsOf(replyHeader, frameBits);
    for (int j = 0; j < payloadWords; ++j) {
        for (int i = 0; i < wordBits; ++i)
            reply[headerBits + wordBits * j + i] = (payload[j] >> i) & 1;
    }
    return SimReply::fromBits(reply);
}

} // namespace platform
