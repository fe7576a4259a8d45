#ifndef INTERFACES_PONTIX_PONTIXFTDI_H
#define INTERFACES_PONTIX_PONTIXFTDI_H

#include <cstdint>
#include <vector>

#include "interfaces/pontix/pontixstate.h"

// The protocol of the programmer behind an FTDI converter: every frame is written
// whole and answered by a reply of known length.
class PontixFtdi
{
public:
    static constexpr uint32_t identityLength = 9;
    static constexpr int shortFrameMaxBytes = 255;
    static constexpr int longFrameMaxBytes = 499;
    static constexpr int firmwareShortFrames = 1;
    static constexpr int firmwareLongFrames = 2;

    explicit PontixFtdi(PontixState &state)
        : state_(state)
    {
    }

    // Whether id names one of the programmer's converters.
    static bool qualifies(uint32_t id);
    // True when the programmer gives its identity answer.
    bool identify();
    // Reads the firmware frame and sets the firmware version and frame kind.
    int readFirmware();
    int getTiming(int mode);
    int readWrite(uint16_t channel, int byteCount, const uint8_t *send, uint8_t *receive);

    // Writes the request, then reads replyLength bytes into reply: 0, a status of
    // the FTDI calls, 100 for a short write or 200 for a short read.
    int exchange(const std::vector<uint8_t> &request, uint8_t *reply, uint32_t replyLength);

private:
    // A reply that did not come whole: its late bytes would be taken for the
    // next reply, so the link is out of step until they have come.
    void loseStep();
    // Before a request: the bytes of a failed reply are waited for and dropped.
    void settle();
    std::vector<uint8_t> transferFrame(uint16_t channel, int byteCount, const uint8_t *send) const;

    PontixState &state_;
};

#endif
