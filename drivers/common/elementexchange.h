#ifndef DRIVERS_COMMON_ELEMENTEXCHANGE_H
#define DRIVERS_COMMON_ELEMENTEXCHANGE_H

#include <cstdint>

#include "drivers/common/elementframe.h"
#include "drivers/common/interfacedispatch.h"

namespace drivercommon
{

// Instruments answer with the lead elements 1, 1, 0, 1, 0, 0, 0, 1 (0x8B read
// least significant bit first) and their family's 7-bit code in elements 8 to 14.
constexpr uint16_t signatureLead = 0x8B;

constexpr uint16_t familySignature(uint8_t code)
{
    return static_cast<uint16_t>(signatureLead | code << 8);
}

// The mask that compares the first count elements of a reply.
constexpr uint16_t firstElements(int count)
{
    return static_cast<uint16_t>((1u << count) - 1);
}

// Elements 0 and 1 both set and a code of elements 8 to 14 among codes.
bool replyAccepted(uint16_t header, const uint8_t *codes, int codeCount);

// Packs request as the interface wants it (least significant bit first on
// NOAHlink, else most significant first), hands bitCount bits of it to the
// transport of the interface type and, on success, unpacks the reply into reply.
// The result is the transport's: 0, or the code that ends the transfer.
int16_t exchangeElements(InterfaceDispatch &interfaces, int16_t type, int16_t channel, int command,
    const ElementFrame &request, int bitCount, ElementFrame &reply);

} // namespace drivercommon

#endif
