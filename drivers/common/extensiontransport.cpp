/*
 * Hands a frame exchange to the plug-in, one byte per bit, whichever element array holds the
 * frame.
 */
#include "drivers/common/extensiontransport.h"

#include "drivers/common/commandframe.h"

namespace drivercommon
{

int16_t ExtensionTransport::exchange(int16_t, const FrameExchange &frame)
{
    // A CommandFrame holds only frameBits elements; a larger count would read past them.
    if (!frame.allElements && frame.bitCount > CommandFrame::frameBits)
        return vxBadArgument;
    const uint8_t *elements = frame.allElements ? frame.allElements : frame.elements->elements();
    return Extension_exchange(state_, static_cast<int16_t>(frame.bitCount), elements, frame.reply);
}

} // namespace drivercommon
