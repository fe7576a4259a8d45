#ifndef DRIVERS_VELION8_VELION8MANUFACTURING_H
#define DRIVERS_VELION8_VELION8MANUFACTURING_H

#include <cstdint>

// The two areas of a Velion8 instrument that reach the caller in records of
// their own: the manufacturing area, four detect frames checked by a 16-bit sum,
// and the data log, five frames of 101 slots of 24 bits checked by a 24-bit sum.
namespace velion8
{

// The reply to detect frame frame (0 to 3) in the command frame into the
// selected ear's detect record and voice-prompt language.
void decodeDetectReply(int frame);
// The sum the instrument keeps in reserved3, from the selected ear's detect
// record and language.
uint16_t manufacturingChecksum();
void copyDetectToConfig();
// Reads and checks the manufacturing area: 0 with its words in the
// configuration, 6 for a wrong sum, or the transfer's failure.
int16_t verifyManufacturingArea();

void clearDatalogSlots();
// The reply to data-log frame frame (0 to 4) in the data-log frame into the
// selected ear's data log and the raw slots.
void decodeDatalogFrame(int frame);
// The low 24 bits of the sum of the record's raw slots.
uint32_t datalogChecksum();

} // namespace velion8

#endif
