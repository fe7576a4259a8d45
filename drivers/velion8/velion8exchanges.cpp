/*
 * Builds request frames in buffers of the shared library state, sends them with exchangeElements,
 * and takes each reply from the same buffer. The tone and the prompts share one exchange with
 * three arguments. The data log is fetched page by page, each page decoded before the next request
 * overwrites the buffer, and its checksum is compared once all pages have been tried.
 */
#include "drivers/velion8/velion8exchanges.h"

#include <algorithm>

#include "chipcore/shared/bitfields.h"
#include "drivers/velion8/velion8frames.h"
#include "drivers/velion8/velion8interfaces.h"
#include "drivers/velion8/velion8manufacturing.h"
#include "drivers/velion8/velion8state.h"

using namespace drivercommon;

namespace velion8
{

namespace
{

constexpr uint16_t acknowledged = 3;

// An element holds one bit: the command takes elements 0 to 3, the argument 4 to 7 and the family
// code 8 to 15. For the data log the argument is the page, 0 to 4.
void setHeader(uint8_t *elements, int command, int argument)
{
    bitfields::putBits(elements, static_cast<uint32_t>(command), 4);
    bitfields::putBits(elements + 4, static_cast<uint32_t>(argument), 4);
    bitfields::putBits(elements + 8, ownCode, 8);
}

// The frame of command with three 16-bit arguments in payload words 0 to 2;
// either the acknowledge bits or the family code accept the reply.
int16_t argumentsExchange(int command, int16_t first, int16_t second, int16_t third)
{
    ElementFrame &frame = state().frame;
    frame.clear();
    setHeader(frame.elements(), command, 0);
    frame.setPayloadWord(0, static_cast<uint16_t>(first));
    frame.setPayloadWord(1, static_cast<uint16_t>(second));
    frame.setPayloadWord(2, static_cast<uint16_t>(third));
    uint8_t *elements = frame.elements();
    if (exchangeElements(command, frameBits, elements, elements) != vxOK)
        return vxNoInstrument;
    const bool accepted = frame.field(0, 2) == acknowledged || frame.field(8, 8) == ownCode;
    return accepted ? vxOK : vxNoInstrument;
}

} // namespace

int16_t readDatalogPages()
{
    // The slots are cleared first, so that nothing of an earlier log is left, even in simulation,
    // where no frame is sent.
    clearDatalogSlots();
    LibraryState &s = state();
    if (s.selectedInterface == typeSimulation)
        return vxOK;
    int16_t status = vxOK;
    for (int page = 0; page < datalogFrames; ++page) {
        uint8_t *elements = s.datalogFrame.data();
        // The last reply still fills this buffer, so it is zeroed and given a new header for each
        // page.
        std::fill(s.datalogFrame.begin(), s.datalogFrame.end(), 0);
        setHeader(elements, cmdGetDataLog, page);
        status = exchangeElements(cmdGetDataLog, datalogBits, elements, elements);
        if (status == vxOK)
            decodeDatalogFrame(page);
    }
    return datalogChecksum() != s.datalog.receivedChecksum ? vxChecksumError : status;
}

int16_t playToneExchange(int16_t freq, int16_t level, int16_t duration)
{
    return argumentsExchange(cmdDoValTone, freq, level, duration);
}

int16_t testPromptExchange(int16_t numBeeps, int16_t prompt1, int16_t prompt2)
{
    return argumentsExchange(cmdTestPrompt, numBeeps, prompt1, prompt2);
}

} // namespace velion8
