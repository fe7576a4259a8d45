/*
 * Checks how a 13-point audiogram has its gaps filled and is then cut down to the nine points the
 * fitting works with. The helper fills a copy in place and hands it back for comparison. The later
 * tests go through prepare, which fills gaps, picks the nine points and replaces an empty curve
 * with the air conduction of the same ear. An audiogram without a measurement stays as it is.
 */
#include <gtest/gtest.h>

#include "fitting/nl2audiogram.h"

namespace
{

std::vector<double> gapFilled(std::vector<double> values)
{
    EXPECT_EQ(Nl2Audiogram::interpolateAudiogram(values.data()), 0);
    return values;
}

TEST(Nl2AudiogramTest, GapsAreFilledLinearlyInHertzAndEndsHeldFlat)
{
    // -15 marks a point without a measurement, here and in the arrays given to prepare.
    const double n = -15;
    // The points are not evenly spaced, so weighting is by frequency. With 40 at 1000 Hz and 70 at
    // 3000 Hz, 1500 Hz gets 40 + 30 * 500 / 2000 = 47.5 and 2000 Hz gets 55.
    const struct {
        const char *name;
        std::vector<double> values;
        std::vector<double> filled;
    } cases[] = {
        { "375 Hz between 250 and 500", { 10, 10, 30, n, 40, 40, 40, 40, 40, 40, 40, 40, 40 },
            { 10, 10, 30, 35, 40, 40, 40, 40, 40, 40, 40, 40, 40 } },
        { "1500 and 2000 Hz", { 40, 40, 40, 40, 40, 40, 40, n, n, 70, 70, 70, 70 },
            { 40, 40, 40, 40, 40, 40, 40, 47.5, 55, 70, 70, 70, 70 } },
        { "from 500 Hz up", { n, n, n, n, 30, 35, 40, 45, 50, 55, 60, 65, 70 },
            { 30, 30, 30, 30, 30, 35, 40, 45, 50, 55, 60, 65, 70 } },
        { "up to 4000 Hz", { 10, 10, 10, 10, 20, 20, 20, 30, 30, 40, 50, n, n },
            { 10, 10, 10, 10, 20, 20, 20, 30, 30, 40, 50, 50, 50 } },
        { "one point", { n, n, n, n, n, n, 45, n, n, n, n, n, n }, std::vector<double>(13, 45) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(gapFilled(c.values), c.filled) << c.name;
}

TEST(Nl2AudiogramTest, NoMeasuredPointIsLeftAlone)
{
    std::vector<double> values(13, -15);
    EXPECT_EQ(Nl2Audiogram::interpolateAudiogram(values.data()), -1);
    EXPECT_EQ(values, std::vector<double>(13, -15));
}

TEST(Nl2AudiogramTest, NinePointsWithTheOtherEarAndBoneConductionStandingInForEmptyOnes)
{
    const int ac[13] = { 10, 15, 20, 25, 30, 35, 40, -15, 50, 55, 60, 65, 70 };
    const int none[13] = { -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15 };
    const int bc[13] = { -15, -15, -15, -15, -15, -15, 60, -15, -15, -15, -15, -15, -15 };

    Nl2Audiograms empty = Nl2Audiogram::prepare(ac, none, none);
    // These are entries 2, 4 and 6 to 12 of the input. The gap at entry 7 is filled first, giving
    // 45 between 40 and 50.
    const std::vector<double> expectedAc = { 20, 30, 40, 45, 50, 55, 60, 65, 70 };
    EXPECT_EQ(std::vector<double>(empty.ac, empty.ac + 9), expectedAc);
    EXPECT_EQ(std::vector<double>(empty.acOther, empty.acOther + 9), expectedAc);
    EXPECT_EQ(std::vector<double>(empty.bc, empty.bc + 9), expectedAc);
    EXPECT_TRUE(empty.bcZeroed);

    // A bone conduction with one value is used, even above the air conduction.
    Nl2Audiograms given = Nl2Audiogram::prepare(ac, ac, bc);
    EXPECT_EQ(std::vector<double>(given.bc, given.bc + 9), std::vector<double>(9, 60));
    EXPECT_FALSE(given.bcZeroed);

    Nl2Audiograms silent = Nl2Audiogram::prepare(none, none, none);
    EXPECT_EQ(std::vector<double>(silent.ac, silent.ac + 9), std::vector<double>(9, -15));
}

} // namespace
