/*
 * Pins down the small conversions between decibels, ratios and stored codes on which the fit and
 * the views rest. The functions are called directly and need no driver state, so most tests are
 * tables of inputs and expected results, with the values chosen at the points where rounding or a
 * limit takes effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drivers/velion6/velion6helpers.h"

namespace
{

using namespace velion6;

// A ratio takes the code of the nearest table value: 1.025 lies midway between 1.0 and 1.05 and
// already goes up. Anything above 4.0 gets code 16, which reads back as 4.0; values below 1 and
// NaN get code 0.
TEST(Velion6HelpersTest, ClassicRatioCodes)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float ratio;
        int16_t code;
    } cases[] = {
        { 1.0f, 0 },
        { 1.024f, 0 },
        { 1.025f, 1 },
        { 1.05f, 1 },
        { 1.5f, 7 },
        { 2.0f, 10 },
        { 3.0f, 13 },
        { 4.0f, 15 },
        { 4.0001f, 16 },
        { 5.0f, 16 },
        { 214000.0f, 16 },
        { -1.0f, 0 },
        { 0.5f, 0 },
        // Beyond what the scaled comparison can hold: the strongest compression,
        // never none.
        { infinity, 16 },
        { 1.0e6f, 16 },
        { std::nanf(""), 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(crIndexOf(c.ratio), c.code) << c.ratio;
    EXPECT_FLOAT_EQ(crValueAt(16), 4.0f);
    EXPECT_FLOAT_EQ(crValueAt(-1), 1.0f);
    EXPECT_FLOAT_EQ(crValueAt(7), 1.54f);
    EXPECT_EQ(nearerOfTwo(1.0f, 1.05f, 0, 1, 1.0249f), 0);
    EXPECT_EQ(nearerOfTwo(1.0f, 1.05f, 0, 1, 1.025f), 1) << "half-way goes up";
}

// roundToEven drops the fraction and moves an odd result away from zero: 2.9 gives 2, -3 gives -4.
// roundUpEven goes upward, and a positive even number moves on to the next, 4 to 6, while 0 and -4
// stay.
TEST(Velion6HelpersTest, EvenRounding)
{
    const struct {
        float x;
        int toEven;
        int upEven;
    } cases[] = {
        { 3.0f, 4, 4 },
        { 2.9f, 2, 4 },
        { -3.0f, -4, -2 },
        { -1.0f, -2, 0 },
        { 0.0f, 0, 0 },
        { 0.1f, 0, 2 },
        { -0.1f, 0, 0 },
        { 4.0f, 4, 6 },
        { -4.0f, -4, -4 },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(roundToEven(c.x), c.toEven) << c.x;
        EXPECT_EQ(roundUpEven(c.x), c.upEven) << c.x;
    }
    // The remainder of a negative odd number is -1 in C++, so a test for 1 alone would miss -3.
    EXPECT_TRUE(isOdd(-3));
    EXPECT_FALSE(isOdd(-4));
}

TEST(Velion6HelpersTest, ThresholdAndGainCodes)
{
    // Code 0 is reserved for 0 dB. Other values up to 30 dB share code 1, then each code covers 2
    // dB, rounded up: 31 and 32 give 2. From 57 dB on the code stays at 15.
    const struct {
        int dB;
        int16_t code;
    } expansion[] = { { 0, 0 }, { 1, 1 }, { -5, 1 }, { 30, 1 }, { 31, 2 }, { 32, 2 }, { 33, 3 },
        { 55, 14 }, { 56, 14 }, { 57, 15 }, { 80, 15 } };
    for (const auto &c : expansion)
        EXPECT_EQ(expTkCodeOf(c.dB), c.code) << c.dB;
    EXPECT_EQ(expTkDbOf(0), 0);
    EXPECT_EQ(expTkDbOf(7), 42);
    EXPECT_EQ(tkDbOf(15), 64);
    EXPECT_EQ(gainDbOf(10), -20);
    EXPECT_EQ(gainCodeOf(-4), 2);
    // The half step is dropped: -3 dB gives 1, not 2.
    EXPECT_EQ(gainCodeOf(-3), 1);
    EXPECT_EQ(gainCodeOf(2), -1);

    Velion6_Config config {};
    EXPECT_EQ(vcMaxPosition(config), 31);
    config.VC_Mode = 2;
    config.VC_DigitalNumSteps = 3;
    EXPECT_EQ(vcMaxPosition(config), 20);
}

TEST(Velion6HelpersTest, HighGainAndRatioAreInverse)
{
    EXPECT_EQ(highGainOfRatio(1.0f, 34, -7, 80), -8)
        << "a linear channel keeps its low gain, made even";
    EXPECT_FLOAT_EQ(ratioOfGains(-6, -6, 50, 80), 1.0f);
    // Ratio 2 halves the span from 50 to 80 dB: 15 dB less gain at the reference.
    EXPECT_EQ(highGainOfRatio(2.0f, 50, 0, 80), -16);
    EXPECT_FLOAT_EQ(ratioOfGains(-15, 0, 50, 80), 2.0f);
    // Ratio 8 sets the lowest gain. Knee code 15 is 64 dB, leaving 6 dB up to 70; seven eighths of
    // that is 5.25, and -20 - 5.25 rounds upward to the even -24.
    EXPECT_FLOAT_EQ(highGainMinOf(0, 0, 80), -40.0f);
    EXPECT_FLOAT_EQ(highGainMinOf(-20, 15, 70), -24.0f);
}

} // namespace
