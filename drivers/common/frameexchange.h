#ifndef DRIVERS_COMMON_FRAMEEXCHANGE_H
#define DRIVERS_COMMON_FRAMEEXCHANGE_H

#include <cstdint>

#include "drivers/common/areaframes.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/transport.h"

namespace drivercommon
{

// Sends the frame through the selected interface of a library's dispatch and
// unpacks the reply into it when the exchange succeeds. NOAHlink takes the
// elements least significant bit first (and only the 16 header elements of a
// connected frame); every other interface most significant bit first. Connected
// and mute frames clock 16 bits, all others 80.
template <typename Interfaces>
int16_t exchangeCommandFrame(
    CommandFrame &frame, Interfaces &interfaces, int16_t type, int16_t channel, int command)
{
    constexpr int shortBits = CommandFrame::headerBits;
    const bool lsbFirst = type == typeNoahlink;
    uint8_t request[CommandFrame::frameBytes] = {};
    uint8_t reply[CommandFrame::frameBytes] = {};
    frame.pack(request, lsbFirst && command == cmdConnected ? shortBits : CommandFrame::frameBits,
        lsbFirst);
    const bool shortFrame = command == cmdConnected || command == cmdMute;
    const FrameExchange exchange { command, shortFrame ? shortBits : CommandFrame::frameBits,
        request, &frame, reply };
    const int16_t result = interfaces.exchange(type, channel, exchange);
    if (result == vxOK)
        frame.unpack(reply, CommandFrame::frameBits, lsbFirst);
    return result;
}

// Reads another family's identity frame by frame under that family's code byte
// (readEveryFrame): exchange sends the frame, decode takes frame f's reply.
template <typename Exchange, typename Decode>
int16_t readDetectFrames(
    CommandFrame &frame, const DetectLayout &layout, Exchange exchange, Decode decode)
{
    return readEveryFrame(
        layout.frameCount,
        [&](int f) {
            frame.clear();
            frame.setHeader(cmdDETECT, f, layout.codeByte);
            return exchange();
        },
        decode);
}

} // namespace drivercommon

#endif
