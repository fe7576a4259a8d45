#ifndef PLATFORM_HALCYRASIM_HALCYRAINSTRUMENT_H
#define PLATFORM_HALCYRASIM_HALCYRAINSTRUMENT_H

#include <cstdint>

#include "platform/tarnnrsim/tarnnrinstrument.h"

namespace platform
{

// A Halcyra instrument on one channel of the instrument simulator. The chip
// answers the commands of the TarnNR chip, with its own signature and code
// byte 81 in every acknowledged reply: block reads and loads (blocks 0 to 11;
// block 12 is the read-only status block), lock, audio, detect, boot status,
// status reset, EEPROM load and test tone.
class HalcyraInstrument : public TarnNRInstrument
{
public:
    static constexpr uint16_t halcyraSignature = 0x518B;
    static constexpr uint8_t halcyraCode = 81;

    explicit HalcyraInstrument(int channel);
};

} // namespace platform

#endif
