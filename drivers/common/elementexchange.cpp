/*
 * Checks reply headers and carries element frames through the interface dispatch, converting
 * between one element per bit and the packed bytes a transport takes.
 */
#include "drivers/common/elementexchange.h"

#include <algorithm>

#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"

namespace drivercommon
{

namespace
{

constexpr int codePos = 8;
constexpr int codeWidth = 7;
constexpr uint16_t leadBits = 3;

} // namespace

bool replyAccepted(uint16_t header, const uint8_t *codes, int codeCount)
{
    // Element 15 is masked off, so headers 0x128B and 0x928B both give code 0x12.
    const uint8_t code = (header >> codePos) & firstElements(codeWidth);
    return (header & leadBits) == leadBits
        && std::find(codes, codes + codeCount, code) != codes + codeCount;
}

int16_t exchangeElements(InterfaceDispatch &interfaces, int16_t type, int16_t channel, int command,
    const ElementFrame &request, int bitCount, ElementFrame &reply)
{
    // The copy stops at frameBits, so a longer request cannot overrun the command frame; the full
    // request still travels in out and as elements.
    CommandFrame cardElements;
    std::copy_n(
        request.elements(), std::min(bitCount, CommandFrame::frameBits), cardElements.elements());

    const bool lsbFirst = InterfaceDispatch::packsLsbFirst(type);
    uint8_t out[ElementFrame::maxBits / 8] = {};
    uint8_t in[ElementFrame::maxBits / 8] = {};
    request.pack(out, request.bitCount(), lsbFirst);
    const FrameExchange frame { command, bitCount, out, &cardElements, in, request.elements() };
    const int16_t result = interfaces.exchange(type, channel, frame);
    // On a failure reply keeps its earlier contents.
    if (result == vxOK)
        reply.unpack(in, reply.bitCount(), lsbFirst);
    return result;
}

} // namespace drivercommon
