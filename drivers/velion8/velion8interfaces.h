#ifndef DRIVERS_VELION8_VELION8INTERFACES_H
#define DRIVERS_VELION8_VELION8INTERFACES_H

#include <cstdint>

// The programming interfaces of the Velion8 library: HI-PRO, the PCMCIA card,
// NOAHlink, Proxel and the extension programmer, by the selected interface type;
// simulation talks to nothing.
namespace velion8
{

int16_t interfaceOpen();
int16_t interfaceClose();
// Selects the selected ear on the interfaces that switch sides; NOAHlink and
// Proxel take the ear with every exchange.
int16_t interfaceSetSide();
int16_t interfaceLastError();
// The Proxel programmer's timing for the selected ear (5 when Pontix is not
// loaded, 2 without an instrument); 0 on every other interface.
int16_t proxelCheckChannel();

// Sends bitCount elements (one byte 0 or 1 per bit, 16 to 2440 of them) of
// request through the selected interface, packed as that interface wants them,
// and on success puts as many reply elements into reply, which may be request.
// The result is 0, the interface's failure, or 1 for an interface without an
// exchange.
int16_t exchangeElements(int command, int bitCount, const uint8_t *request, uint8_t *reply);

} // namespace velion8

#endif
