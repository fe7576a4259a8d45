/*
 * Checks the modeller's frequency grid and that setting its maps drops whatever they held before.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "testmodeller.h"

namespace
{

TEST(FrequencyGrid, TwelvePointsPerOctaveFrom198Hz)
{
    const FrArray f = Modeller::frequencies();
    EXPECT_EQ(f[0], 198.425f);
    float expected = 198.425f;
    for (int i = 1; i < frPointCount; ++i) {
        // Compared exactly, so the grid has to be built by the same repeated float multiplication;
        // a power function could round differently. Twelve steps double the frequency, to about
        // 396.85 at point 12.
        expected *= 1.0594631f;
        EXPECT_EQ(f[i], expected) << "point " << i;
    }
    EXPECT_NEAR(f[12], 2 * f[0], 0.001f);
    EXPECT_NEAR(f[24], 4 * f[0], 0.002f);
    EXPECT_GT(f[64], 8000.0f);
    EXPECT_LT(f[64], 8005.0f);
}

TEST(ModellerBase, MapsAreReplacedWhole)
{
    TestModeller modeller;
    modeller.setConfigAndParams({ { "a", 1 } }, { { 0, { { "g", 2 } } } });
    EXPECT_EQ(modeller.getConfig(), (ParamsMap { { "a", 1 } }));
    EXPECT_EQ(modeller.getParams(), (ProgramsMap { { 0, { { "g", 2 } } } }));
    modeller.setConfigAndParams({}, {});
    EXPECT_TRUE(modeller.getConfig().empty());
    EXPECT_TRUE(modeller.getParams().empty());
}

} // namespace
