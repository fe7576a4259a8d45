#ifndef DRIVERS_VELION8_VELION8READ_H
#define DRIVERS_VELION8_VELION8READ_H

#include <cstdint>

#include "drivers/velion8/velion8records.h"

namespace velion8
{

// Reads the selected ear's whole image; with a matching checksum the image
// becomes the shadow, the ear takes the platform identifier read and every value
// is lowered to its maximum: 0, 6 with the values kept as read, or the
// transfer's failure.
int16_t readInstrument();

// With clamp false: 3 when a value lies above its maximum, else 0, the record
// untouched. With clamp true: such values become the maximum; 0.
int16_t checkParamsRange(Velion8_Params &params, bool clamp);
int16_t checkConfigRange(Velion8_Config &config, bool clamp);

// Clears the selected ear's detect record but its layout version and model id.
void clearDetectRecord();
// Reads the manufacturing area of an instrument of another family with that
// family's frames and layout into the selected ear's detect record: 0, 2 for a
// platform without detect frames (nothing is sent), the Proxel channel check's
// failure, or the first failed exchange, which ends the reading.
int16_t detectOtherFamily(int16_t platform);

} // namespace velion8

#endif
