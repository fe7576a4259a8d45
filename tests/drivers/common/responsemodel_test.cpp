#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "drivers/common/responsemodel.h"

using drivercommon::ResponseModel;

namespace
{

using Bands = std::array<float, drivercommon::bandCount>;

// Every band far below the others' reach but the one given, at 0 dB.
Bands onlyBand(int band)
{
    Bands bands;
    bands.fill(-400.0f);
    bands[band - 1] = 0.0f;
    return bands;
}

} // namespace

// A low band alone shows its skirt on the points it reaches, value for value.
TEST(ResponseModelBandCurve, EachLowBandSpreadsOverItsPointsByItsSkirt)
{
    struct Case {
        int band;
        int first;
        std::vector<float> skirt;
    };
    const Case cases[] = {
        { 1, 0, { -2, -3, -4, -5, -6, -7, -8, -10, -12, -14, -17, -20 } },
        { 2, 0,
            { -13, -11, -9, -7, -6, -5, -3.75f, -3, -2.25f, -1.5f, -0.75f, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, -2, -4, -6, -10, -20 } },
        { 3, 20, { -20, -17, -14, -6, -3, -1.5f, 0, 0, 0, 0, -1.5f, -6, -20 } },
        { 4, 29, { -20, -14, -6, 0 } },
    };
    for (const Case &c : cases) {
        const drivercommon::FrResponse q = ResponseModel::bandCurve(onlyBand(c.band));
        for (std::size_t k = 0; k < c.skirt.size(); ++k) {
            const int point = c.first + static_cast<int>(k);
            EXPECT_NEAR(q[point], c.skirt[k], 0.001) << "band " << c.band << ", point " << point;
        }
    }
}

// Where two skirts overlap their amplitudes add: every band at 0 dB gives
// 20 log10(10^(a/20) + 10^(b/20)) for the two skirt values a and b.
TEST(ResponseModelBandCurve, OverlappingSkirtsAddTheirAmplitudes)
{
    struct Case {
        int point;
        float q;
    };
    const Case cases[] = {
        { 0, 0.1567f }, // -2 and -13: 0.794328 + 0.223872
        { 6, 0.4030f }, // -8 and -3.75: 0.398107 + 0.649382
        { 11, 0.8279f }, // -20 and 0: 1.1
        { 12, 0.0f }, // band 2 alone
        { 23, 0.0206f }, // -6 and -6: 2 x 0.501187
        { 25, -0.5246f }, // -20 and -1.5: 0.1 + 0.841395
        { 27, 0.0f }, // band 3 alone
        { 30, 0.3484f }, // -1.5 and -14: 0.841395 + 0.199526
        { 32, 0.8279f }, // -20 and 0
    };
    Bands bands;
    bands.fill(0.0f);
    const drivercommon::FrResponse q = ResponseModel::bandCurve(bands);
    for (const Case &c : cases)
        EXPECT_NEAR(q[c.point], c.q, 0.001) << "point " << c.point;
}

// Above the skirts each point takes one band, or the mean of two neighbours:
// with band k at 10 k dB a single band shows as 10 k, a pair as 10 k + 5.
TEST(ResponseModelBandCurve, HighPointsFollowTheirBandsOrTheMeanOfTwo)
{
    Bands bands;
    for (int k = 1; k <= drivercommon::bandCount; ++k)
        bands[k - 1] = 10.0f * k;
    const float expected[] = { 40, 40, 40, 40, 40, 45, 50, 50, 50, 55, 60, 60, 65, 70, 70, 75, 80,
        80, 80, 90, 90, 90, 90, 100, 100, 100, 110, 110, 110, 120, 120, 120 };
    const drivercommon::FrResponse q = ResponseModel::bandCurve(bands);
    for (int point = 33; point < drivercommon::frPointCount; ++point)
        EXPECT_FLOAT_EQ(q[point], expected[point - 33]) << "point " << point;
}
