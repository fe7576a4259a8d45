#ifndef PLATFORM_PACKEDSIM_PACKEDINSTRUMENT_H
#define PLATFORM_PACKEDSIM_PACKEDINSTRUMENT_H

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

// A packed-image instrument on one channel of the instrument simulator. Its
// memory is a run of 64-bit blocks in the channel's memory image; the last word
// of the loaded blocks holds the 16-bit wrapping sum of the words before it, and
// blocks past the loaded ones are read-only. Every answer carries the chip
// identifier in byte 1; answers that report the image state carry the
// checksum-match flag (0xFFFF when the stored sum matches) in bits 16 to 31.
class PackedInstrument
{
public:
    struct Family {
        uint8_t commandCode;
        int blocksToRead;
        int blocksToLoad;
    };
    static constexpr Family halcyra = { 81, 12, 12 };
    static constexpr Family cadmo = { 84, 19, 18 };
    static constexpr Family varnelleg = { 82, 16, 16 };

    // Answers a frame the way a family does where it differs from the packed
    // answers below: fills the answer (chip identifier already in byte 1) and
    // returns true, or returns false to leave the frame to the packed answers.
    using CommandHook = std::function<bool(
        const SimFrame &frame, MemoryImage &image, std::vector<uint8_t> &reply)>;

    static constexpr int blockBits = 64;
    // The detection answers laid end to end: frame i in bits 80i to 80i + 79.
    static constexpr int detectionBits = 4 * 80;
    // The data log: five transfers of 2440 bits, each carrying 101 24-bit words;
    // 504 values and a check word, their sum in 24 bits.
    static constexpr int dataLogValues = 504;
    static constexpr int dataLogFrameBits = 2440;

    PackedInstrument(int channel, Family family);
    // Puts this instrument on its channel; it answers until the simulator is reset.
    void install();

    // Image fields, least significant bit first.
    uint32_t field(int pos, int width) const;
    void setField(int pos, int width, uint32_t value);
    uint16_t word(int w) const;
    // The sum of the words the image sum covers, and its stored word.
    uint16_t imageSum() const;
    void writeImageSum();

    // A field of the detection answers, by its position in the detection buffer.
    void setDetectionField(int pos, int width, uint32_t value);
    // The 504 values; the check word is their sum unless a test sets its own.
    void setDataLog(const std::vector<uint32_t> &values);
    std::vector<uint32_t> dataLog;

    uint8_t chipId;
    // Data-log transfer t goes unanswered, as when the instrument drops off.
    int unansweredDataLogTransfer = -1;

    std::vector<int> loadedBlocks;
    int locks = 0;
    int dataLogResets = 0;
    uint32_t vcStart = 0;
    uint32_t validationMode = 0;
    std::array<uint32_t, 3> tone {};
    // Consulted first for every frame but the chip-identifier probe; none by default.
    CommandHook commandHook;

private:
    SimReply answer(const SimFrame &frame, MemoryImage &image);
    static uint32_t block(const SimFrame &frame, uint8_t commandCode);
    uint32_t checkFlag(const MemoryImage &image) const;
    void dataLogAnswer(uint32_t transfer, std::vector<uint8_t> &reply) const;

    int channel_;
    Family family_;
    std::vector<uint8_t> detection_;
};

} // namespace platform

#endif
