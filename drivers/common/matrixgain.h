#ifndef DRIVERS_COMMON_MATRIXGAIN_H
#define DRIVERS_COMMON_MATRIXGAIN_H

#include <algorithm>
#include <cstdint>

// matrix_gain 0 to 47 as the instruments of the 80-bit frame families hold it:
// coarse 6 dB steps down from 42 and fine 1 dB steps up.
namespace drivercommon
{

constexpr int16_t matrixTop = 47;
constexpr int16_t matrixBase = 42;
constexpr int16_t matrixStep = 6;

// A matrix gain outside 0 to 47 held to that range.
inline int16_t heldMatrixGain(int16_t matrixGain)
{
    return std::clamp<int16_t>(matrixGain, 0, matrixTop);
}

inline int16_t matrixCoarse(int16_t matrixGain)
{
    return static_cast<int16_t>((matrixTop - matrixGain) / matrixStep);
}

inline int16_t matrixFine(int16_t matrixGain)
{
    return static_cast<int16_t>(matrixGain + matrixStep * matrixCoarse(matrixGain) - matrixBase);
}

inline int16_t matrixGain(int coarse, int fine)
{
    return static_cast<int16_t>(matrixBase + fine - matrixStep * coarse);
}

} // namespace drivercommon

#endif
