#include "fitting/fitrefinement.h"

#include <algorithm>
#include <cmath>

#include "fitting/quickfit.h"
#include "fitting/slotfitting.h"
#include "tests/fitting/fakequickfitslot.h"
#include "tests/fitting/fittingfixture.h"

// A namespace of its own: the program's sources share one unit.
namespace fitrefinementtest
{

constexpr int velion4 = 21;
constexpr int openDome = 7;

// The response points at which the drivers judge the twelve bands: a point of
// the model lies in the band of the nearest of them.
constexpr int bandPoints[12] = { 4, 16, 28, 35, 40, 44, 47, 50, 52, 55, 60, 63 };
// The points and target points at 500, 1000, 2000, 3000 and 4000 Hz, and at
// 1500 Hz between them.
constexpr int heldPoints[5] = { 16, 28, 40, 47, 52 };
constexpr int heldTargets[5] = { 2, 4, 6, 7, 8 };
constexpr int point1500 = 35;
constexpr int target1500 = 5;

int nearestBand(int point)
{
    int band = 0;
    for (int b = 1; b < 12; ++b) {
        if (std::abs(bandPoints[b] - point) < std::abs(bandPoints[band] - point))
            band = b;
    }
    return band + 1;
}

// A response model of four compression channels of three bands each: every
// point 30 dB of gain with the bands at code 10 and the matrix gain at 20,
// 2 dB more a band code, 1 dB less a matrix gain code, and at 80 dB input 2 dB
// less a ratio code of its channel.
QVector<float> bandModel(const QMap<QString, int> &program, short level, int (*bandOf)(int))
{
    QVector<float> response;
    for (int k = 0; k < 65; ++k) {
        const int band = bandOf(k);
        const int channel = (band - 1) / 3 + 1;
        float gain = 30 + 2 * (program.value(QString("BEQ%1_gain").arg(band)) - 10)
            - (program.value("matrix_gain") - 20);
        if (level == 80)
            gain -= 2 * program.value(QString("C%1_ratio").arg(channel));
        response << float(level) + gain;
    }
    return response;
}

// A Velion4 slot of five programs with a 40 dB flat loss, whose driver's fit
// leaves every band at code 10, the matrix gain at 20 and the ratios linear:
// 30 dB of gain everywhere, some 12 dB above the targets at 50 dB input.
class FitRefinementTest : public FittingTest
{
protected:
    void SetUp() override
    {
        FittingTest::SetUp();
        quick.store.type = velion4;
        quick.type = velion4;
        quick.tipVentKrt = 3;
        for (int p = 0; p < 5; ++p) {
            quick.store.program(p) = program(p);
            quick.driverImage[p][velion4] = program(p + 5);
        }
        quick.fitResult = program(10);
        quick.responseModel = [](const QMap<QString, int> &program, short level) {
            return bandModel(program, level, nearestBand);
        };
        std::fill(std::begin(audiogram), std::end(audiogram), 40);
    }

    // Every band at code 10 but band 5 at the code given, the matrix gain at
    // 20, the ratios, knee and filters at 0.
    static QMap<QString, int> program(int band5)
    {
        QMap<QString, int> values { { "matrix_gain", 20 }, { "input_mux", 0 }, { "threshold", 0 },
            { "Low_Cut", 0 }, { "High_Cut", 0 } };
        for (int band = 1; band <= 12; ++band)
            values.insert(QString("BEQ%1_gain").arg(band), band == 5 ? band5 : 10);
        for (int channel = 1; channel <= 4; ++channel)
            values.insert(QString("C%1_ratio").arg(channel), 0);
        return values;
    }

    int fit(int number) { return quick.quickFit(audiogram, number); }

    // Response minus target of the program's maps at a point, per input level.
    double deviation(int program, int point, int target, short level)
    {
        const QVector<float> response = bandModel(quick.store.program(program), level, nearestBand);
        const float *targets = level == 50 ? quick.mqz.tar50 : quick.mqz.tar80;
        return double(response[point]) - level - double(targets[target]);
    }

    double worstHeld(int program)
    {
        double worst = 0;
        for (short level : { short(50), short(80) }) {
            for (int f = 0; f < 5; ++f)
                worst = std::max(
                    worst, std::fabs(deviation(program, heldPoints[f], heldTargets[f], level)));
        }
        return worst;
    }

    FakeQuickFitSlot quick;
    int audiogram[13];
};

// The refinement brings a fit that misses every target by some 12 dB within
// 3 dB of them at 500 Hz to 4 kHz for both levels; only the fitted program
// changes, and the driver holds the image it held before.
TEST_F(FitRefinementTest, AMissedFitIsBroughtToItsTargets)
{
    const ProgramParameterMaps before = quick.store.maps;
    const ProgramParameterMaps image = quick.driverImage;
    ASSERT_EQ(fit(3), 0);
    EXPECT_LE(worstHeld(3), 3.0);
    for (int p : { 0, 1, 2, 4 })
        EXPECT_EQ(quick.store.maps[p], before[p]) << p;
    EXPECT_EQ(quick.driverImage, image);
}

// A fit already within 3 dB of its targets everywhere is left as the driver
// and the corrections made it.
TEST_F(FitRefinementTest, AFitWithinItsTargetsIsKept)
{
    ASSERT_EQ(fit(0), 0);
    const QMap<QString, int> refined = quick.store.program(0);
    quick.fitResult = refined;
    quick.store.program(0) = program(0);
    ASSERT_EQ(fit(0), 0);
    EXPECT_EQ(quick.store.program(0), refined);
}

// Without a response from the driver nothing is refined: the program is the
// driver's fit as the corrections leave it (bands 11 and 12 rolled off 3 and
// 7 codes below band 9), and the driver gets its image back.
TEST_F(FitRefinementTest, WithoutAResponseTheFitStaysTheDrivers)
{
    quick.responseModel = nullptr;
    const ProgramParameterMaps image = quick.driverImage;
    ASSERT_EQ(fit(1), 0);
    QMap<QString, int> corrected = quick.fitResult;
    corrected.insert("BEQ11_gain", 7);
    corrected.insert("BEQ12_gain", 3);
    EXPECT_EQ(quick.store.program(1), corrected);
    EXPECT_EQ(quick.driverImage, image);
}

// A fit that leaves the overall-gain slider less than 10 dB to turn down (a
// matrix gain code above 37) takes code 37 and the bands make up for it; a
// fit that needs more gain than its bands give at the model's ceiling stays
// at the ceiling.
TEST_F(FitRefinementTest, TheMatrixGainKeepsTheSlidersRoomAndTheCeiling)
{
    quick.fitResult.insert("matrix_gain", 44);
    for (int band = 1; band <= 12; ++band)
        quick.fitResult.insert(QString("BEQ%1_gain").arg(band), 4);
    ASSERT_EQ(fit(0), 0);
    EXPECT_LE(quick.store.program(0).value("matrix_gain"), 37);
    EXPECT_LE(worstHeld(0), 3.0);

    // A 70 dB flat loss wants up to 33 dB of gain; the bands at their most
    // give 30 at the ceiling.
    std::fill(std::begin(audiogram), std::end(audiogram), 70);
    quick.store.ceilings.insert(quick.store.familyAndName, "30");
    quick.fitResult = program(15);
    quick.fitResult.insert("matrix_gain", 30);
    for (int band = 1; band <= 12; ++band)
        quick.fitResult.insert(QString("BEQ%1_gain").arg(band), 15);
    ASSERT_EQ(fit(0), 0);
    EXPECT_EQ(quick.store.program(0).value("matrix_gain"), 30);
}

// The roll-offs of the quick fit keep their shape: the top bands limited
// against band 9, and for an open dome the low cut at its step 2.
TEST_F(FitRefinementTest, TheRollOffsKeepTheirShape)
{
    quick.tipVentKrt = openDome;
    ASSERT_EQ(fit(0), 0);
    const QMap<QString, int> p = quick.store.program(0);
    const int band9 = p.value("BEQ9_gain");
    EXPECT_LE(p.value("BEQ10_gain"), band9);
    EXPECT_LE(p.value("BEQ11_gain"), std::max(band9 - 3, 0));
    EXPECT_LE(p.value("BEQ12_gain"), std::max(band9 - 7, 0));
    EXPECT_EQ(p.value("Low_Cut"), 2);
    EXPECT_LE(worstHeld(0), 3.0);
}

// A model whose 2 kHz point lies in the band of 1500 Hz, and a loss of 80 dB
// HL from 2 kHz up: the 2 kHz target, 11 dB above that of 1500 Hz, could be
// reached only by that band. The refinement keeps 1500 Hz within 3 dB of its
// target or within 1 dB of what the driver's fit left it, whichever is
// further: 2 kHz stays missed.
TEST_F(FitRefinementTest, ABandBetweenHeldPointsKeepsWhatTheFitLeftIt)
{
    const auto bandOf = [](int point) { return point == 40 ? 4 : nearestBand(point); };
    quick.responseModel = [bandOf](const QMap<QString, int> &program, short level) {
        return bandModel(program, level, bandOf);
    };
    for (int point : { 8, 9, 10, 11, 12 })
        audiogram[point] = 80;
    // Each band near its target at 50 dB input.
    const QMap<QString, int> bands { { "BEQ2_gain", 2 }, { "BEQ3_gain", 6 }, { "BEQ4_gain", 5 },
        { "BEQ7_gain", 11 }, { "BEQ9_gain", 10 } };
    for (auto band = bands.cbegin(); band != bands.cend(); ++band)
        quick.fitResult.insert(band.key(), band.value());
    ASSERT_EQ(fit(0), 0);
    const auto deviation = [this, bandOf](const QMap<QString, int> &program, int point, int target,
                               short level) {
        const float *targets = level == 50 ? quick.mqz.tar50 : quick.mqz.tar80;
        return double(bandModel(program, level, bandOf)[point]) - level - double(targets[target]);
    };
    for (short level : { short(50), short(80) }) {
        const double start = deviation(quick.fitResult, point1500, target1500, level);
        EXPECT_LE(std::fabs(deviation(quick.store.program(0), point1500, target1500, level)),
            std::max(3.0, std::fabs(start) + 1.0) + 1e-3)
            << level;
    }
    EXPECT_LT(deviation(quick.store.program(0), 40, 6, 50), -3.0);
}

} // namespace fitrefinementtest
