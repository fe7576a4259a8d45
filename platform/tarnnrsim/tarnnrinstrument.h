#ifndef PLATFORM_TARNNRSIM_TARNNRINSTRUMENT_H
#define PLATFORM_TARNNRSIM_TARNNRINSTRUMENT_H

#include <cstdint>

#include "platform/simulator/blockinstrument.h"

namespace platform
{

// A TarnNR instrument on one channel of the instrument simulator. Every 80-bit
// frame has an acknowledged reply carrying its code byte; besides the block
// commands it answers with its boot status and counts status resets, EEPROM
// loads and test-tone beeps.
class TarnNRInstrument : public BlockInstrument<52, 12>
{
public:
    explicit TarnNRInstrument(int channel);

    uint8_t replyCode = 80;
    bool acknowledge = true;
    int16_t bootStatus = 0;

    // Word 47 becomes the wrapping sum of words 0 to 46.
    void writeImageChecksum();

    int eepromLoads = 0;
    int statusResets = 0;
    int beeps = -1;

private:
    uint16_t longHeader(uint32_t argument) const override;
    void answerOwn(uint32_t command, uint32_t argument, const SimFrame &frame,
        blockframes::Payload &payload) override;
};

} // namespace platform

#endif
