/*
 * Holds the constant tables of the response model and picks the volume-control step size from one
 * of them. The two default responses run point by point along the frequency grid. Each skirt pairs
 * a list of values with the grid point where the list begins. All of it is read-only data that
 * needs no set-up call.
 */
#include "drivers/common/responsetables.h"

#include <iterator>

namespace drivercommon
{

namespace
{

// Rows by VC_Range 0 to 4, columns fine, standard, coarse.
constexpr float vcSteps[5][3] = {
    { 1.25f, 1.5625f, 3.0f },
    { 1.0f, 1.25f, 3.0f },
    { 0.75f, 0.9375f, 2.0f },
    { 0.5f, 0.625f, 2.0f },
    { 0.25f, 0.3125f, 2.0f },
};

// skirt1 starts at point 0, so these twelve values cover points 0 to 11, and point 3 takes -5.
constexpr float skirt1Values[] = { -2, -3, -4, -5, -6, -7, -8, -10, -12, -14, -17, -20 };
constexpr float skirt2Values[] = { -13, -11, -9, -7, -6, -5, -3.75f, -3, -2.25f, -1.5f, -0.75f, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, -2, -4, -6, -10, -20 };
// From a start of 20 the thirteen values cover points 20 to 32, with the flat 0 dB top at points
// 26 to 29.
constexpr float skirt3Values[] = { -20, -17, -14, -6, -3, -1.5f, 0, 0, 0, 0, -1.5f, -6, -20 };
constexpr float skirt4Values[] = { -20, -14, -6, 0 };

} // namespace

float vcStepSize(int16_t vcRange, VcScale scale)
{
    // Negative values share the last row with 4 and above, which keeps the index inside the table:
    // a vcRange of 7 on the coarse scale gives 2.0.
    const int row = vcRange >= 0 && vcRange <= 3 ? vcRange : 4;
    // The order of the VcScale enumerators is the column order, so the two must change together.
    return vcSteps[row][static_cast<int>(scale)];
}

const FrResponse defaultMicResponse = {
    -55.4f,
    -55.4f,
    -55.4f,
    -55.4f,
    -55.4f,
    -55.3f,
    -55.2f,
    -55.1f,
    -55.0f,
    -55.0f,
    -54.9f,
    -54.9f,
    -54.8f,
    -54.6f,
    -54.4f,
    -54.1f,
    -53.9f,
    -53.8f,
    -53.8f,
    -53.7f,
    -53.6f,
    -53.6f,
    -53.5f,
    -53.4f,
    -53.3f,
    -53.2f,
    -53.1f,
    -53.1f,
    -53.0f,
    -52.9f,
    -52.9f,
    -52.8f,
    -52.7f,
    -52.7f,
    -52.6f,
    -52.5f,
    -52.4f,
    -52.3f,
    -52.2f,
    -52.1f,
    -52.0f,
    -51.8f,
    -51.5f,
    -51.2f,
    -51.0f,
    -50.7f,
    -50.3f,
    -50.1f,
    -49.8f,
    -49.6f,
    -49.4f,
    -49.2f,
    -49.0f,
    -48.9f,
    -48.8f,
    -49.1f,
    -49.4f,
    -50.0f,
    -50.6f,
    -51.2f,
    -51.5f,
    -52.1f,
    -52.5f,
    -52.9f,
    -53.2f,
};

const FrResponse defaultRecResponse = {
    96.2f,
    96.7f,
    97.2f,
    97.7f,
    98.3f,
    98.8f,
    99.1f,
    99.6f,
    99.9f,
    100.3f,
    100.7f,
    101.1f,
    101.5f,
    101.4f,
    101.2f,
    101.0f,
    100.9f,
    100.7f,
    100.7f,
    100.4f,
    100.1f,
    100.0f,
    99.7f,
    99.3f,
    98.9f,
    98.6f,
    98.5f,
    98.0f,
    97.6f,
    97.1f,
    96.9f,
    96.7f,
    96.3f,
    96.1f,
    96.0f,
    95.5f,
    95.4f,
    95.6f,
    95.4f,
    95.9f,
    96.1f,
    96.6f,
    97.2f,
    97.4f,
    97.9f,
    97.8f,
    97.4f,
    97.0f,
    94.7f,
    93.0f,
    91.2f,
    89.7f,
    88.0f,
    87.0f,
    85.9f,
    85.8f,
    84.8f,
    83.0f,
    80.3f,
    76.0f,
    71.7f,
    67.8f,
    64.9f,
    61.5f,
    56.7f,
};

// The counts come from the arrays, so a value added to an array lengthens its skirt without a
// second edit.
const Skirt skirt1 = { 0, static_cast<int>(std::size(skirt1Values)), skirt1Values };
const Skirt skirt2 = { 0, static_cast<int>(std::size(skirt2Values)), skirt2Values };
const Skirt skirt3 = { 20, static_cast<int>(std::size(skirt3Values)), skirt3Values };
const Skirt skirt4 = { 29, static_cast<int>(std::size(skirt4Values)), skirt4Values };

} // namespace drivercommon
