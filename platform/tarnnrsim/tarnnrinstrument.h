#ifndef PLATFORM_TARNNRSIM_TARNNRINSTRUMENT_H
#define PLATFORM_TARNNRSIM_TARNNRINSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

namespace platform {

// A TarnNR instrument on one channel of the instrument simulator. It answers the
// 16-bit connected and mute frames with its signature, and every 80-bit frame
// with an acknowledged reply carrying its code byte: memory blocks for reads,
// manufacturing words for detect frames, its boot status, and set match bits
// after a lock or an audio switch.
class TarnNRInstrument {
public:
    static constexpr int memoryWords = 52;
    static constexpr int writableBlocks = 12;
    static constexpr int manufacturingWords = 16;

    explicit TarnNRInstrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    std::array<uint16_t, memoryWords> memory{};
    // Word j of detect frame f at 4f + j.
    std::array<uint16_t, manufacturingWords> manufacturing{};
    uint16_t signature = 0x508B;
    uint8_t replyCode = 80;
    bool acknowledge = true;
    uint16_t matchWord = 0x7FFF;
    int16_t bootStatus = 0;

    // Word 47 becomes the wrapping sum of words 0 to 46.
    void writeImageChecksum();
    // Word 3.3 becomes the sum of the manufacturing words the library checks.
    void writeManufacturingChecksum();

    std::vector<int> loadedBlocks;
    int locks = 0;
    int eepromLoads = 0;
    int statusResets = 0;
    int audioProgram = -1;
    int beeps = -1;

private:
    SimReply answer(const SimFrame &frame);
    void answerLong(uint32_t command, uint32_t argument, const SimFrame &frame, uint16_t (&payload)[4]);

    int channel_;
};

} // namespace platform

#endif
