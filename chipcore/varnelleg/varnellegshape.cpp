#include "chipcore/varnelleg/varnellegshape.h"

#include <algorithm>
#include <cmath>

namespace varnellegshape
{

namespace
{

// The crossovers blended by amplitude: from the first point on, the lower band
// with its offsets and the upper band with its own.
struct Blend {
    int firstPoint;
    int pointCount;
    int lowerBand;
    const float *lowerOffsets;
    const float *upperOffsets;
};

const float blend12Lower[] = { -2, -3, -4, -5, -6, -7, -8, -10, -12, -14, -17, -20 };
const float blend12Upper[] = { -13, -11, -9, -7, -6, -5, -3.75f, -3, -2.25f, -1.5f, -0.75f, 0 };
const float blend23Lower[] = { 0, -2, -4, -6, -10, -20 };
const float blend23Upper[] = { -20, -17, -14, -6, -3, -1.5f };
const float blend34Lower[] = { 0, -1.5f, -6, -20 };
const float blend34Upper[] = { -20, -14, -6, 0 };

const Blend blends[] = {
    { 0, 12, 0, blend12Lower, blend12Upper },
    { 20, 6, 1, blend23Lower, blend23Upper },
    { 29, 4, 2, blend34Lower, blend34Upper },
};

// Points that take one band's level (0-based bands).
struct Run {
    int first;
    int last;
    int band;
};

const Run runs[] = {
    { 12, 19, 1 },
    { 26, 28, 2 },
    { 33, 37, 3 },
    { 39, 41, 4 },
    { 43, 44, 5 },
    { 46, 47, 6 },
    { 49, 51, 7 },
    { 52, 55, 8 },
    { 56, 58, 9 },
    { 59, 61, 10 },
    { 62, 64, 11 },
};

// Crossover points that take the mean of a band's level and the next band's.
const Run means[] = { { 38, 38, 3 }, { 42, 42, 4 }, { 45, 45, 5 }, { 48, 48, 6 } };

float amplitudeSum(float a, float b)
{
    return static_cast<float>(
        20.0 * std::log10(std::pow(10.0, a / 20.0) + std::pow(10.0, b / 20.0)));
}

} // namespace

void curve(const float *levels, float *curve)
{
    for (const Blend &b : blends) {
        for (int k = 0; k < b.pointCount; ++k)
            curve[b.firstPoint + k] = amplitudeSum(levels[b.lowerBand] + b.lowerOffsets[k],
                levels[b.lowerBand + 1] + b.upperOffsets[k]);
    }
    for (const Run &r : runs)
        std::fill(curve + r.first, curve + r.last + 1, levels[r.band]);
    for (const Run &m : means)
        curve[m.first] = (levels[m.band] + levels[m.band + 1]) / 2;
}

} // namespace varnellegshape
