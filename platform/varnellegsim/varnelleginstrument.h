#ifndef PLATFORM_VARNELLEGSIM_VARNELLEGINSTRUMENT_H
#define PLATFORM_VARNELLEGSIM_VARNELLEGINSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/instrumentsimulator.h"

namespace platform
{

// A VarnellEG instrument on one channel of the instrument simulator. It answers
// the 16-bit connected and mute frames with its signature, and every 80-bit frame
// with its reply header (nibbles 11 and 8, code byte 82) and a payload: parameter
// blocks for reads, manufacturer data words for detect frames, set match bits
// after a lock or an audio switch. Loads of the manufacturer data area (command
// 11) land in writtenArea, in the order the load sends them, and in the area
// the detect frames read: the load's words 0 to 12 (reserved1 to
// MANF_reserve_10) become area words 2 to 14, whose sum the instrument makes
// again; the platform and the algorithm version stay.
class VarnellEGInstrument
{
public:
    static constexpr int memoryWords = 64;
    static constexpr int areaWords = 16;
    static constexpr uint16_t varnellegSignature = 0x528B;

    explicit VarnellEGInstrument(int channel);
    // Puts the instrument on its channel; it answers until the simulator is reset.
    void install();

    std::array<uint16_t, memoryWords> memory {};
    // Word j of detect frame f at 4f + j: Platform_ID, the algorithm version,
    // reserved1, reserved2, MANF_ID, MANF_reserve_1 to _10, the sum.
    std::array<uint16_t, areaWords> area {};
    // The words of the last manufacturer data load.
    std::array<uint16_t, areaWords> writtenArea {};
    uint16_t signature = varnellegSignature;
    // Elements 0 to 15 of every 80-bit reply.
    uint16_t replyHeader = varnellegSignature;
    uint16_t matchWord = 0x7FFF;

    // Word 63 becomes the wrapping sum of words 0 to 62.
    void writeImageChecksum();
    // Word 15 of the area becomes the wrapping sum of its words 0 to 14.
    void writeAreaChecksum();

    // The commands of the 80-bit frames in the order they came, with their
    // block or argument nibble.
    struct Command {
        int command;
        int argument;
        bool operator==(const Command &o) const
        {
            return command == o.command && argument == o.argument;
        }
    };
    std::vector<Command> commands;
    int audioProgram = -1;
    int beeps = -1;

private:
    SimReply answer(const SimFrame &frame);
    void answerLong(
        uint32_t command, uint32_t argument, const SimFrame &frame, uint16_t (&payload)[4]);

    int channel_;
};

} // namespace platform

#endif
