#ifndef PLATFORM_BRISKOSIM_BRISKOINSTRUMENT_H
#define PLATFORM_BRISKOSIM_BRISKOINSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

// A Brisko instrument on one channel of the instrument simulator. It answers the
// 16-bit connected and mute frames with its signature, and every 80-bit frame
// with an acknowledged reply carrying its code byte: memory blocks for reads
// (block 13 is its status: active program and volume position), manufacturing
// words for detect frames, set match bits after a lock or an audio switch, and
// its volume start value.
class BriskoInstrument
{
public:
    static constexpr int memoryWords = 56;
    static constexpr int writableBlocks = 13;
    static constexpr int manufacturingWords = 16;
    static constexpr int vcTableFrames = 9;

    explicit BriskoInstrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    std::array<uint16_t, memoryWords> memory {};
    // Word j of detect frame f at 4f + j.
    std::array<uint16_t, manufacturingWords> manufacturing {};
    uint16_t signature = 0x588B;
    uint8_t replyCode = 88;
    bool acknowledge = true;
    uint16_t matchWord = 0x7FFF;
    int16_t vcStart = 0;

    // Word 51 becomes the wrapping sum of words 0 to 50.
    void writeImageChecksum();
    // Word 3.3 becomes the sum of the manufacturing words the library checks.
    void writeManufacturingChecksum();

    std::vector<int> loadedBlocks;
    // The four words of every volume-table and tone frame, as received.
    std::vector<std::array<uint16_t, 4>> ownFrames;
    int locks = 0;
    int audioProgram = -1;
    int beeps = -1;
    int validationMode = -1;

private:
    SimReply answer(const SimFrame &frame);
    void answerLong(
        uint32_t command, uint32_t argument, const SimFrame &frame, uint16_t (&payload)[4]);

    int channel_;
};

} // namespace platform

#endif
