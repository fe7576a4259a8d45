#ifndef PLATFORM_HALCYRA450SIM_HALCYRA450INSTRUMENT_H
#define PLATFORM_HALCYRA450SIM_HALCYRA450INSTRUMENT_H

#include <cstdint>

#include "platform/simulator/blockinstrument.h"

namespace platform
{

// A Halcyra450 instrument on one channel of the instrument simulator. Every
// 80-bit reply starts with its reply header (nibbles 11 and 8, code byte 87); it
// answers the block commands only. Blocks 0 to 11 take loads; block 12, the
// status block, is read-only.
class Halcyra450Instrument : public BlockInstrument<52, 12>
{
public:
    static constexpr uint16_t halcyra450Signature = 0x578B;

    explicit Halcyra450Instrument(int channel);

    // Elements 0 to 15 of every 80-bit reply.
    uint16_t replyHeader = halcyra450Signature;

    // Word 47 becomes the wrapping sum of words 0 to 46.
    void writeImageChecksum();

private:
    uint16_t longHeader(uint32_t argument) const override;
};

} // namespace platform

#endif
