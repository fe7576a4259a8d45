/*
 * Plays a hearing instrument for the simulator by answering each frame according to its length and
 * command. Tests fill a bit buffer through setField, then install the instrument on a channel, and
 * detection reads return that buffer one frame at a time. Every answer carries a chip identifier
 * in its second byte.
 */
#include "simulatedinstrument.h"

#include <algorithm>

#include "platform/simulator/instrumentsimulator.h"

namespace
{

constexpr int probeBits = 16;
constexpr uint32_t detectionCommand = 4;
// The Velion6 code carries a 5-bit command and its block one bit further up.
constexpr uint32_t fiveBitCommandCode = 91;

void setBits(std::vector<uint8_t> &bits, int pos, int width, uint32_t value)
{
    // Lowest bit first and without a range check, so pos + width has to stay inside the vector.
    for (int i = 0; i < width; ++i)
        bits[pos + i] = (value >> i) & 1;
}

// The chip identifier travels as the second byte, most significant bit first.
void setChipByte(std::vector<uint8_t> &bits, uint8_t chipId)
{
    // 0x8A, for example, sets bits 8, 12 and 14.
    for (int j = 0; j < 8; ++j)
        bits[8 + j] = (chipId >> (7 - j)) & 1;
}

} // namespace

SimulatedInstrument::SimulatedInstrument(uint8_t chipId, int frameBits, int frameCount)
    : chipId_(chipId)
    , frameBits_(frameBits)
    , frameCount_(frameCount)
    , buffer_(frameBits * frameCount, 0)
    , frameChips_(frameCount, chipId)
{
}

void SimulatedInstrument::setField(int pos, int width, uint32_t value)
{
    setBits(buffer_, pos, width, value);
}

void SimulatedInstrument::setChecksumMatch(uint8_t third, uint8_t fourth)
{
    third_ = third;
    fourth_ = fourth;
}

void SimulatedInstrument::answerFrameAs(int frame, uint8_t chipId)
{
    // Changes the identifier in that one detection answer; probes and other commands still answer
    // with chipId_.
    frameChips_[frame] = chipId;
}

void SimulatedInstrument::install(int channel) const
{
    // The responder keeps its own copy, so the instrument may go out of scope, but later changes
    // to it need another install.
    SimulatedInstrument copy = *this;
    platform::instrumentSimulator().setResponder(
        channel, [copy](const platform::SimFrame &frame, platform::MemoryImage &) {
            return copy.answer(frame);
        });
}

platform::SimReply SimulatedInstrument::withChip(std::vector<uint8_t> bits, uint8_t chipId) const
{
    setChipByte(bits, chipId);
    return platform::SimReply::fromBits(bits);
}

platform::SimReply SimulatedInstrument::answer(const platform::SimFrame &frame) const
{
    if (frame.bitCount == probeBits)
        return withChip(std::vector<uint8_t>(probeBits, 0), chipId_);
    const bool fiveBit = frame.field(9, 7) == fiveBitCommandCode && frame.bitCount == 176;
    const uint32_t command = fiveBit ? frame.field(0, 5) : frame.field(0, 4);
    const int block = static_cast<int>(fiveBit ? frame.field(5, 4) : frame.field(4, 4));
    // Block 1 of an 80-bit layout returns buffer bits 80 to 159. A detection command of another
    // length, or for a block past the last, gets the general answer below.
    if (command == detectionCommand && frame.bitCount == frameBits_ && block < frameCount_) {
        std::vector<uint8_t> bits(
            buffer_.begin() + block * frameBits_, buffer_.begin() + (block + 1) * frameBits_);
        // Clears whatever setField put in the first 16 bits, which belong to the answer's header.
        std::fill(bits.begin(), bits.begin() + 16, 0);
        return withChip(bits, frameChips_[block]);
    }
    // Echoes the frame's length, which has to be at least 32 bits here, with the two
    // checksum-match bytes third and fourth.
    std::vector<uint8_t> bits(frame.bitCount, 0);
    for (int j = 0; j < 8; ++j) {
        bits[16 + j] = (third_ >> (7 - j)) & 1;
        bits[24 + j] = (fourth_ >> (7 - j)) & 1;
    }
    return withChip(bits, chipId_);
}
