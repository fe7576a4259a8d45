#ifndef DRIVERS_VELION6_VELION6HELPERS_H
#define DRIVERS_VELION6_VELION6HELPERS_H

#include <cstdint>

#include "drivers/velion6/velion6records.h"

// The arithmetic the parameter modes, the range checks and the fit share: the
// Classic ratio table, even rounding, the threshold and gain codes in dB, and
// the relation between high gain, low gain and ratio at the reference level.
namespace velion6
{

constexpr int crTableSize = 16;
// The code above the table.
constexpr int16_t crAboveTable = 16;

// The ratio of a Classic code; codes below 0 give 1.0, above 15 give 4.0.
float crValueAt(int code);
// The nearest Classic code of a ratio, 16 above the table. An infinite or
// oversized ratio is the strongest compression, code 16 as well; a negative or
// undefined one is 0.
int16_t crIndexOf(float ratio);
// iLo when value lies below the mid-point of lo and hi, else iHi.
int16_t nearerOfTwo(float lo, float hi, int16_t iLo, int16_t iHi, float value);

bool isOdd(int value);
// The nearest even integer, halves away from zero.
int roundToEven(float x);
// A positive value to the next even integer above it, others toward zero.
int roundUpEven(float x);

int16_t vcMaxPosition(const Velion6_Config &config);
int16_t expTkDbOf(int code);
int16_t expTkCodeOf(int dB);
int16_t tkDbOf(int code);
int16_t gainDbOf(int code);
int16_t gainCodeOf(int dB);

// The lowest high gain the HighLowGain check accepts: that of a ratio of 8.
float highGainMinOf(int lowGain, int tkCode, int highReference);
float ratioOfGains(int highGain, int lowGain, int thresholdDb, int highReference);
int16_t highGainOfRatio(float ratio, int thresholdDb, int lowGain, int highReference);

} // namespace velion6

#endif
