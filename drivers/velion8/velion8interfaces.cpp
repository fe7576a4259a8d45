#include "drivers/velion8/velion8interfaces.h"

#include "chipcore/shared/bitfields.h"
#include "drivers/common/transport.h"
#include "drivers/velion8/velion8state.h"

using namespace drivercommon;

namespace velion8
{

namespace
{

constexpr int maxBytes = bitfields::byteCount(datalogBits);

int16_t selectedType()
{
    return static_cast<int16_t>(state().selectedInterface);
}

// Every interface takes the frame packed into bytes, the card and the extension
// programmer the elements themselves; the card selects the ear again first.
int16_t packedExchange(int command, int bitCount, const uint8_t *request, uint8_t *reply)
{
    LibraryState &s = state();
    const bool lsbFirst = InterfaceDispatch::packsLsbFirst(selectedType());
    uint8_t out[maxBytes] = {};
    uint8_t in[maxBytes] = {};
    (lsbFirst ? bitfields::packLsb : bitfields::packMsb)(request, out, bitCount);
    const FrameExchange frame { command, bitCount, out, nullptr, in, request };
    const int16_t result = s.interfaces.exchange(selectedType(), s.currentChannel, frame);
    if (result == vxOK)
        (lsbFirst ? bitfields::unpackLsb : bitfields::unpackMsb)(reply, in, bitCount);
    return result;
}

} // namespace

int16_t interfaceOpen()
{
    const int16_t result = state().interfaces.open(selectedType());
    // What the extension programmer's own opening says is not the library's
    // concern, only whether it could be loaded.
    if (selectedType() == typeExtension)
        return result == vxLoadExtension ? result : vxOK;
    return result;
}

int16_t interfaceClose()
{
    return state().interfaces.close(selectedType());
}

int16_t interfaceSetSide()
{
    return state().interfaces.setSide(selectedType(), state().currentChannel);
}

int16_t interfaceLastError()
{
    return state().interfaces.lastError(selectedType());
}

int16_t proxelCheckChannel()
{
    return state().interfaces.prepareTransfer(selectedType(), state().currentChannel);
}

int16_t exchangeElements(int command, int bitCount, const uint8_t *request, uint8_t *reply)
{
    if (bitCount <= 0 || bitCount > datalogBits)
        return vxBadArgument;
    switch (selectedType()) {
    // The card clocks the long data-log frames too: a log taken as read without
    // any transfer would hand out whatever the record held as the instrument's.
    case typeMicrocard:
    case typeHipro:
    case typeNoahlink:
    case typeProxel:
    case typeExtension:
        return packedExchange(command, bitCount, request, reply);
    default:
        return vxNoProgrammer;
    }
}

} // namespace velion8
