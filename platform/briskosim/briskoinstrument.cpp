/*
 * Handles the Brisko commands that carry their own state and leaves block handling to
 * BlockInstrument. Received values stay in public fields for later inspection.
 */
#include "platform/briskosim/briskoinstrument.h"

namespace platform
{

using namespace blockframes;

namespace
{

constexpr int checksumWord = 51;

enum Command : uint32_t {
    setVcStartCommand = 6,
    getVcStartCommand = 7,
    toneCommand = 9,
    vcTableCommand = 11,
    validationCommand = 12,
    doToneCommand = 13,
};

} // namespace

BriskoInstrument::BriskoInstrument(int channel)
    : BlockInstrument(channel, 0x588B)
{
}

void BriskoInstrument::writeImageChecksum()
{
    writeWordSum(memory, checksumWord);
}

uint16_t BriskoInstrument::longHeader(uint32_t argument) const
{
    return acknowledgedHeader(acknowledge, argument, replyCode);
}

void BriskoInstrument::answerOwn(
    uint32_t command, uint32_t argument, const SimFrame &frame, Payload &payload)
{
    auto word = [&frame](int j) { return payloadWord(frame, j); };
    switch (command) {
    case setVcStartCommand:
        // The signed value survives the round trip: 0xFFFF is kept as -1 and answered as 0xFFFF.
        vcStart = static_cast<int16_t>(word(0));
        break;
    case getVcStartCommand:
        payload[0] = static_cast<uint16_t>(vcStart);
        break;
    case toneCommand:
        // Masking to 0 to 255 keeps a received value distinct from the initial -1.
        beeps = word(0) & 0xFF;
        break;
    case vcTableCommand:
    case doToneCommand:
        // Both commands share this list, which keeps the order of arrival but not the command.
        ownFrames.push_back({ word(0), word(1), word(2), word(3) });
        break;
    case validationCommand:
        validationMode = static_cast<int>(argument);
        break;
    default:
        break;
    }
}

} // namespace platform
