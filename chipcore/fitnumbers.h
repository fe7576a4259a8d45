#ifndef CHIPCORE_FITNUMBERS_H
#define CHIPCORE_FITNUMBERS_H

#include <algorithm>
#include <cmath>
#include <cstdint>

// Number conversions of the response models and fits. Model outputs can be
// infinite (a zero drive) and target arithmetic can give a NaN; a float that does
// not fit is undefined behaviour when converted to an integer, so these
// saturate instead.
namespace fitnumbers
{

// Truncates toward zero into the signed 16-bit range; NaN gives 0.
inline int16_t truncToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

// Truncates toward zero into the 32-bit range; NaN gives 0.
inline int32_t truncToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// A code from instrument data held to the rows of its table.
inline int tableIndex(int32_t code, int rowCount)
{
    return std::clamp<int32_t>(code, 0, rowCount - 1);
}

// The band search of the fits: the candidate m from 0 to lastCandidate whose cut
// of 2m dB lies nearest to the excess in dB, the first on a tie; -1 when none
// lies nearer than 100 dB (an infinite or NaN excess).
inline int nearestCut(float excess, int lastCandidate)
{
    float best = 100.0f;
    int found = -1;
    for (int m = 0; m <= lastCandidate; ++m) {
        const float distance = std::fabs(2 * m - excess);
        if (distance < best) {
            best = distance;
            found = m;
        }
    }
    return found;
}

// The first class whose upper limit the value lies below; count, the top class,
// when it reaches every limit or is NaN.
inline int32_t classBelow(double value, const double *upperLimits, int32_t count)
{
    for (int32_t code = 0; code < count; ++code) {
        if (value < upperLimits[code])
            return code;
    }
    return count;
}

} // namespace fitnumbers

#endif
