/*
 * Simulates an instrument that answers frames from its own parameter memory and data area.
 * install() registers a responder that captures this object, so the object must outlive the
 * registration. answer() settles 16-bit frames itself; for other lengths answerLong() carries out
 * the command and fills the payload, which answer() then packs behind the reply header. Frames are
 * handled under the simulator's lock, while the public fields have no lock of their own.
 */
#include "platform/varnellegsim/varnelleginstrument.h"

namespace platform
{

namespace
{

constexpr int headerBits = 16;
constexpr int frameBits = 80;
constexpr int wordBits = 16;
constexpr int payloadWords = 4;
constexpr int checksumWord = 63;
constexpr int areaChecksumWord = 15;
// The area word that a load's word 0 lands in: the words before it (the
// platform and the algorithm version) are the instrument's own.
constexpr int loadedAreaStart = 2;

enum Command : uint32_t {
    readCommand = 0,
    loadCommand = 1,
    lockCommand = 2,
    audioCommand = 3,
    detectCommand = 4,
    toneCommand = 9,
    loadAreaCommand = 11,
    lockAreaCommand = 12,
    muteCommand = 15,
};

// The count must be at least 16, because the header loop writes that many elements; those after it
// stay 0 for the payload.
std::vector<uint8_t> bitsOf(uint16_t header, int count)
{
    std::vector<uint8_t> bits(count, 0);
    for (int i = 0; i < headerBits; ++i)
        bits[i] = (header >> i) & 1;
    return bits;
}

template <std::size_t N> void writeSum(std::array<uint16_t, N> &words, int sumWord)
{
    uint16_t sum = 0;
    for (int w = 0; w < sumWord; ++w)
        sum = static_cast<uint16_t>(sum + words[w]);
    words[sumWord] = sum;
}

} // namespace

VarnellEGInstrument::VarnellEGInstrument(int channel)
    : channel_(channel)
{
}

void VarnellEGInstrument::install()
{
    instrumentSimulator().setResponder(
        channel_, [this](const SimFrame &frame, MemoryImage &) { return answer(frame); });
}

void VarnellEGInstrument::writeImageChecksum()
{
    writeSum(memory, checksumWord);
}

void VarnellEGInstrument::writeAreaChecksum()
{
    writeSum(area, areaChecksumWord);
}

void VarnellEGInstrument::answerLong(
    uint32_t command, uint32_t argument, const SimFrame &frame, uint16_t (&payload)[4])
{
    auto word = [&frame](int j) {
        return static_cast<uint16_t>(frame.field(headerBits + wordBits * j, wordBits));
    };
    // The argument is a nibble, so the highest first word is 15 * 4 = 60 and a block ends at word
    // 63 at most. That is why the memory commands need no bounds test.
    const int first = static_cast<int>(argument) * payloadWords;
    // Noted before the switch, so commands without a case are recorded too.
    commands.push_back({ static_cast<int>(command), static_cast<int>(argument) });
    switch (command) {
    case readCommand:
        for (int j = 0; j < payloadWords; ++j)
            payload[j] = memory[first + j];
        break;
    case loadCommand:
        for (int j = 0; j < payloadWords; ++j)
            memory[first + j] = word(j);
        break;
    case detectCommand:
        // The area has only 16 words, so arguments from 4 up leave the payload 0.
        for (int j = 0; j < payloadWords && first + j < areaWords; ++j)
            payload[j] = area[first + j];
        break;
    case loadAreaCommand:
        for (int j = 0; j < payloadWords && first + j < areaWords; ++j) {
            writtenArea[first + j] = word(j);
            // With argument 3, first is 12: word 0 lands in area word 14, while words 1 to 3 would
            // reach the sum or beyond and are kept in writtenArea only.
            if (first + j + loadedAreaStart < areaChecksumWord)
                area[first + j + loadedAreaStart] = word(j);
        }
        // Made again after each frame, so the sum already fits between the frames of a longer
        // load.
        writeAreaChecksum();
        break;
    case audioCommand:
        audioProgram = word(0);
        payload[0] = matchWord;
        break;
    case toneCommand:
        beeps = word(0);
        break;
    case lockCommand:
    case lockAreaCommand:
        payload[0] = matchWord;
        break;
    // An unknown command still gets a reply, with a payload of zeros.
    default:
        break;
    }
}

SimReply VarnellEGInstrument::answer(const SimFrame &frame)
{
    const uint32_t command = frame.field(0, 4);
    if (frame.bitCount == headerBits) {
        // A mute frame is known by its low nibble alone; its upper 12 bits are ignored.
        const bool asked = frame.field(0, headerBits) == 0 || command == muteCommand;
        return asked ? SimReply::fromBits(bitsOf(signature, headerBits)) : SimReply::none();
    }
    uint16_t payload[payloadWords] = {};
    answerLong(command, frame.field(4, 4), frame, payload);
    std::vector<uint8_t> reply = bitsOf(replyHeader, frameBits);
    // Word j starts at element 16 + 16 * j, so bit 0 of word 1 is element 32.
    for (int j = 0; j < payloadWords; ++j) {
        for (int i = 0; i < wordBits; ++i)
            reply[headerBits + wordBits * j + i] = (payload[j] >> i) & 1;
    }
    return SimReply::fromBits(reply);
}

} // namespace platform
