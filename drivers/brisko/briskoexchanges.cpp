/*
 * Builds table and tone frames in the one frame that the library state holds, sends them and
 * judges the replies. The reply arrives in that same frame, so startFrame clears it and sets the
 * header again before every send.
 */
#include "drivers/brisko/briskoexchanges.h"

#include "drivers/brisko/briskofamily.h"
#include "drivers/brisko/briskostate.h"
#include "drivers/common/commandtransfer.h"
#include "drivers/common/driverresults.h"

namespace brisko
{

namespace
{

using namespace drivercommon;

constexpr int tableFrames = 8;
constexpr uint16_t tableEndMark = 6;

// Sends the frame built in the library's bit array and judges the reply.
int16_t sendOwnFrame()
{
    CommandTransfer transfer(driverContext());
    if (transfer.exchangeFrame(cmdLoadVCTable) != vxOK)
        return vxNoInstrument;
    const CommandFrame &reply = state().frame;
    return reply.acknowledged() || reply.codeByte() == briskoCode ? vxOK : vxNoInstrument;
}

void startFrame(int command, int argument)
{
    state().frame.clear();
    state().frame.setHeader(command, argument, briskoCode);
}

} // namespace

int16_t loadVcTable(const Brisko_VC_Array &table)
{
    if (state().selectedInterface == typeSimulation)
        return vxOK;
    CommandFrame &frame = state().frame;
    uint16_t sum = 0;
    for (int f = 0; f < tableFrames; ++f) {
        startFrame(cmdLoadVCTable, f);
        for (int j = 0; j < CommandFrame::payloadWords; ++j) {
            // With four words to a frame, word 1 of frame 2 is element 9. A negative element
            // travels as its 16-bit pattern, and the sum wraps too: 65535 plus 2 gives 1.
            const uint16_t value
                = static_cast<uint16_t>(table.element[CommandFrame::payloadWords * f + j]);
            frame.setPayloadWord(j, value);
            sum = static_cast<uint16_t>(sum + value);
        }
        // Frames already accepted are not taken back, and the closing frame with the sum is never
        // sent.
        if (sendOwnFrame() != vxOK)
            return vxNoInstrument;
    }
    startFrame(cmdLoadVCTable, tableFrames);
    frame.setPayloadWord(0, sum);
    frame.setPayloadWord(1, tableEndMark);
    return sendOwnFrame();
}

int16_t playToneExchange(int16_t freq, int16_t level, int16_t duration)
{
    CommandFrame &frame = state().frame;
    // The header names the tone command, although sendOwnFrame passes cmdLoadVCTable to the
    // exchange for this frame too.
    startFrame(cmdDoTone, 0);
    frame.setPayloadWord(0, static_cast<uint16_t>(freq));
    frame.setPayloadWord(1, static_cast<uint16_t>(level));
    frame.setPayloadWord(2, static_cast<uint16_t>(duration));
    return sendOwnFrame();
}

} // namespace brisko
