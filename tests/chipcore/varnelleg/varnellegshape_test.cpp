/*
 * Feeds twelve known band levels to the curve function and compares chosen points of the 65 it
 * fills with values worked out by hand. Neighbouring levels differ by 3 dB, so a wrong band shows
 * as an error far above the tolerance. Low points are expected to mix two bands, each with its own
 * attenuation, while higher ones take a single band or the middle of two.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "chipcore/varnelleg/varnellegshape.h"

namespace
{

// Two levels in dB added as amplitudes.
double blend(double a, double b)
{
    // Two levels of 0 dB give 20 * log10(2), about 6.02 dB, where adding powers would give 3.01
    // dB.
    return 20 * std::log10(std::pow(10.0, a / 20) + std::pow(10.0, b / 20));
}

// Band n (0-based) at -3n dB, so that every point shows which bands it takes.
TEST(VarnellEGShapeTest, EveryPointTakesItsBandsOrTheirCrossover)
{
    float levels[12];
    for (int b = 0; b < 12; ++b)
        levels[b] = -3.0f * b;
    float curve[65];
    varnellegshape::curve(levels, curve);

    // An expected -10.5 lies halfway between band 3 at -9 dB and band 4 at -12 dB.
    struct Case {
        int point;
        double db;
    };
    // clang-format off
    const Case cases[] = {
        {0, blend(0 - 2, -3 - 13)},   {6, blend(0 - 8, -3 - 3.75)}, {11, blend(0 - 20, -3 + 0)},
        {12, -3},                     {19, -3},                     {20, blend(-3 + 0, -6 - 20)},
        {23, blend(-3 - 6, -6 - 6)},  {25, blend(-3 - 20, -6 - 1.5)}, {26, -6},
        {28, -6},                     {29, blend(-6 + 0, -9 - 20)}, {31, blend(-6 - 6, -9 - 6)},
        {32, blend(-6 - 20, -9 + 0)}, {33, -9},                     {37, -9},
        {38, -10.5},                  {39, -12},                    {41, -12},
        {42, -13.5},                  {43, -15},                    {44, -15},
        {45, -16.5},                  {46, -18},                    {47, -18},
        {48, -19.5},                  {49, -21},                    {51, -21},
        {52, -24},                    {55, -24},                    {56, -27},
        {58, -27},                    {59, -30},                    {61, -30},
        {62, -33},                    {64, -33},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_NEAR(curve[c.point], c.db, 1e-4) << c.point;
}

} // namespace
