/*
 * Supplies the family's own part of a block instrument. For an 80-bit frame the base class handles
 * the common commands, passes the others to answerOwn(), and then asks longHeader() for the reply
 * header.
 */
#include "platform/tarnnrsim/tarnnrinstrument.h"

namespace platform
{

using namespace blockframes;

namespace
{

constexpr int checksumWord = 47;

enum Command : uint32_t {
    statusCommand = 6,
    resetStatusCommand = 7,
    toneCommand = 9,
    eepromCommand = 10,
};

} // namespace

TarnNRInstrument::TarnNRInstrument(int channel)
    : BlockInstrument(channel, 0x508B)
{
}

void TarnNRInstrument::writeImageChecksum()
{
    writeWordSum(memory, checksumWord);
}

uint16_t TarnNRInstrument::longHeader(uint32_t argument) const
{
    // With the default fields, argument 2 gives 3 + 0x20 + 0x5000 = 0x5023.
    return acknowledgedHeader(acknowledge, argument, replyCode);
}

void TarnNRInstrument::answerOwn(
    uint32_t command, uint32_t, const SimFrame &frame, Payload &payload)
{
    switch (command) {
    case statusCommand:
        // A negative status travels as two's complement, so -1 is sent as 0xFFFF.
        payload[0] = static_cast<uint16_t>(bootStatus);
        break;
    case resetStatusCommand:
        ++statusResets;
        break;
    case toneCommand:
        beeps = payloadWord(frame, 0) & 0xFF;
        break;
    case eepromCommand:
        ++eepromLoads;
        break;
    default:
        break;
    }
}

} // namespace platform
