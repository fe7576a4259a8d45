/*
 * Converts between the codes stored in the records and the values they stand for: compression
 * ratios, thresholds, gains and volume-control positions. Ratios are compared as whole numbers
 * after scaling by 10000, and gains derived from ratios are rounded to even numbers. The functions
 * keep no state and can be called in any order.
 */
#include "drivers/velion6/velion6helpers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velion6
{

namespace
{

constexpr float crTable[crTableSize] = { 1.0f, 1.05f, 1.11f, 1.18f, 1.25f, 1.33f, 1.43f, 1.54f,
    1.67f, 1.82f, 2.0f, 2.22f, 2.5f, 2.86f, 3.33f, 4.0f };
constexpr float crScale = 10000.0f;
constexpr int16_t analogVcMax = 31;
constexpr int vcStepsPerDigitalStep = 5;
constexpr float strongestRatioGainShare = 0.875f;

// trunc(x), or the smallest 32-bit integer when x does not fit (infinity and
// undefined values included).
int32_t truncated32(float x)
{
    // The range test comes first because casting a float that does not fit into an int32_t is
    // undefined in C++.
    if (!std::isfinite(x) || x >= 2147483648.0f || x < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

} // namespace

float crValueAt(int code)
{
    if (code < 0)
        return crTable[0];
    if (code >= crTableSize)
        return crTable[crTableSize - 1];
    return crTable[code];
}

int16_t crIndexOf(float ratio)
{
    // A ratio too large for the scaled comparison (infinity included) compresses
    // harder than the table's last entry; taking it as no compression would turn
    // the strongest ratio into none.
    const float scaled = ratio * crScale;
    if (scaled >= 2147483648.0f)
        return crAboveTable;
    const int32_t x = truncated32(scaled);
    // Finds the first entry not below the ratio, then picks between it and the one before. For 1.5
    // these are 1.43 and 1.54 with their middle at 1.485, so the result is index 7. An undefined
    // ratio becomes the smallest integer and ends at index 0.
    for (int i = 1; i < crTableSize; ++i) {
        if (x <= truncated32(crTable[i] * crScale))
            return nearerOfTwo(crTable[i - 1], crTable[i], static_cast<int16_t>(i - 1),
                static_cast<int16_t>(i), ratio);
    }
    return crAboveTable;
}

int16_t nearerOfTwo(float lo, float hi, int16_t iLo, int16_t iHi, float value)
{
    const int32_t mid = truncated32((lo * crScale + hi * crScale) / 2.0f);
    // A value exactly in the middle goes to the higher entry.
    return truncated32(value * crScale) < mid ? iLo : iHi;
}

bool isOdd(int value)
{
    return value % 2 != 0;
}

int roundToEven(float x)
{
    const float q = x / 2.0f;
    // Halves go away from zero: 5 gives 6, -5 gives -6 and 4.9 gives 4.
    return 2 * static_cast<int>(q >= 0 ? std::trunc(q + 0.5f) : std::trunc(q - 0.5f));
}

int roundUpEven(float x)
{
    const float q = x / 2.0f;
    // 3 gives 4 and -5 gives -4; a positive even value moves on to the next, so 4 gives 6.
    return 2 * static_cast<int>(q > 0 ? std::trunc(q + 1.0f) : std::trunc(q));
}

int16_t vcMaxPosition(const Velion6_Config &config)
{
    if (config.VC_Mode == 0)
        return analogVcMax;
    // Three digital steps give (3 + 1) * 5 = 20 as the highest position.
    return static_cast<int16_t>((config.VC_DigitalNumSteps + 1) * vcStepsPerDigitalStep);
}

int16_t expTkDbOf(int code)
{
    return static_cast<int16_t>(code == 0 ? 0 : 28 + 2 * code);
}

int16_t expTkCodeOf(int dB)
{
    if (dB == 0)
        return 0;
    if (dB < 31)
        return 1;
    if (dB >= 57)
        return 15;
    // Odd values go up to the next code: 33 gives 3, which expTkDbOf turns into 34.
    return static_cast<int16_t>((dB - 27) / 2);
}

int16_t tkDbOf(int code)
{
    return static_cast<int16_t>(34 + 2 * code);
}

int16_t gainDbOf(int code)
{
    return static_cast<int16_t>(-2 * code);
}

int16_t gainCodeOf(int dB)
{
    // Truncation drops the half: -5 dB gives code 2, which reads back as -4 dB.
    return static_cast<int16_t>(std::trunc(-0.5 * dB));
}

float highGainMinOf(int lowGain, int tkCode, int highReference)
{
    // The share 0.875 is 1 - 1/8, the gain drop of an 8:1 ratio. With low gain 40, threshold code
    // 8 (50 dB) and reference 80 this is 40 - 30 * 0.875 = 13.75, rounded up to 14.
    const double lowest
        = lowGain - (highReference - tkDbOf(tkCode)) * static_cast<double>(strongestRatioGainShare);
    return static_cast<float>(roundUpEven(static_cast<float>(lowest)));
}

float ratioOfGains(int highGain, int lowGain, int thresholdDb, int highReference)
{
    // Input span over output span: reference 80, threshold 50, low gain 40 and high gain 30 give
    // 30 / (110 - 90) = 1.5.
    return static_cast<float>(highReference - thresholdDb)
        / static_cast<float>((highReference + highGain) - (thresholdDb + lowGain));
}

int16_t highGainOfRatio(float ratio, int thresholdDb, int lowGain, int highReference)
{
    // Reverses ratioOfGains up to rounding: a ratio of 1.5 over a span of 30 drops the gain by 10,
    // from 40 to 30.
    const float drop = (1.0f - 1.0f / ratio) * static_cast<float>(highReference - thresholdDb);
    return static_cast<int16_t>(roundToEven(static_cast<float>(lowGain) - drop));
}

} // namespace velion6
