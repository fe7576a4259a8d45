#ifndef TESTS_CHIPCORE_DRIVER_SIMULATEDINSTRUMENT_H
#define TESTS_CHIPCORE_DRIVER_SIMULATEDINSTRUMENT_H

#include <cstdint>
#include <vector>

#include "platform/simulator/simframe.h"
#include "platform/simulator/simreply.h"

// An instrument on a simulator channel as far as the base driver sees it: it
// answers the all-zero probe with its chip identifier, detection frames
// (command 4, block i) with frame i of its detection buffer, and every other
// frame with its chip identifier and the checksum-match bytes.
class SimulatedInstrument
{
public:
    // frameBits: 80, 176 or 320, the length of the family's detection frames.
    SimulatedInstrument(uint8_t chipId, int frameBits, int frameCount);

    // A field of the detection buffer (frames end to end, header bits included),
    // least significant bit first.
    void setField(int pos, int width, uint32_t value);
    void setChecksumMatch(uint8_t third, uint8_t fourth);
    // Makes frame i (0-based) of the detection answer carry another chip
    // identifier.
    void answerFrameAs(int frame, uint8_t chipId);

    // Installs it on the simulator's channel.
    void install(int channel = 0) const;
    platform::SimReply answer(const platform::SimFrame &frame) const;

private:
    platform::SimReply withChip(std::vector<uint8_t> bits, uint8_t chipId) const;

    uint8_t chipId_;
    int frameBits_;
    int frameCount_;
    std::vector<uint8_t> buffer_;
    std::vector<uint8_t> frameChips_;
    uint8_t third_ = 255;
    uint8_t fourth_ = 255;
};

#endif
