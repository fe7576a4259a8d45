#ifndef PLATFORM_BRISKOSIM_BRISKOINSTRUMENT_H
#define PLATFORM_BRISKOSIM_BRISKOINSTRUMENT_H

#include <array>
#include <cstdint>
#include <vector>

#include "platform/simulator/blockinstrument.h"

namespace platform
{

// A Brisko instrument on one channel of the instrument simulator. Every 80-bit
// frame has an acknowledged reply carrying its code byte; block 13 of its memory
// is its status (active program and volume position). Besides the block commands
// it keeps its volume start value, its validation mode and the words of its
// volume-table and tone frames.
class BriskoInstrument : public BlockInstrument<56, 13>
{
public:
    static constexpr int vcTableFrames = 9;

    explicit BriskoInstrument(int channel);

    uint8_t replyCode = 88;
    bool acknowledge = true;
    int16_t vcStart = 0;

    // Word 51 becomes the wrapping sum of words 0 to 50.
    void writeImageChecksum();

    // The four words of every volume-table and tone frame, as received.
    std::vector<std::array<uint16_t, 4>> ownFrames;
    int beeps = -1;
    int validationMode = -1;

private:
    uint16_t longHeader(uint32_t argument) const override;
    void answerOwn(uint32_t command, uint32_t argument, const SimFrame &frame,
        blockframes::Payload &payload) override;
};

} // namespace platform

#endif
