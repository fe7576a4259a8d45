#ifndef PLATFORM_HALCYRA450SIM_HALCYRA450INSTRUMENT_H
#define PLATFORM_HALCYRA450SIM_HALCYRA450INSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

namespace platform {

// A Halcyra450 instrument on one channel of the instrument simulator. It answers
// the 16-bit connected and mute frames with its signature, and every 80-bit frame
// with its reply header (nibbles 11 and 8, code byte 87) and a payload: memory
// blocks for reads, manufacturing words for detect frames, set match bits after a
// lock or an audio switch. Blocks 0 to 11 take loads; block 12, the status
// block, is read-only.
class Halcyra450Instrument {
public:
    static constexpr int memoryWords = 52;
    static constexpr int writableBlocks = 12;
    static constexpr int manufacturingWords = 16;
    static constexpr uint16_t halcyra450Signature = 0x578B;

    explicit Halcyra450Instrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    std::array<uint16_t, memoryWords> memory{};
    // Word j of detect frame f at 4f + j.
    std::array<uint16_t, manufacturingWords> manufacturing{};
    uint16_t signature = halcyra450Signature;
    // Elements 0 to 15 of every 80-bit reply.
    uint16_t replyHeader = halcyra450Signature;
    uint16_t matchWord = 0x7FFF;

    // Word 47 becomes the wrapping sum of words 0 to 46.
    void writeImageChecksum();
    // Word 15 becomes the sum of the manufacturing words the library checks:
    // MANF_ID's byte, the version word, reserved1 to reserved3 and the ten
    // MANF_reserve_ words.
    void writeManufacturingChecksum();

    std::vector<int> loadedBlocks;
    int locks = 0;
    int audioProgram = -1;

private:
    SimReply answer(const SimFrame &frame);
    void answerLong(uint32_t command, uint32_t argument, const SimFrame &frame, uint16_t (&payload)[4]);

    int channel_;
};

} // namespace platform

#endif
