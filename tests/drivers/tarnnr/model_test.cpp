#include "tests/drivers/tarnnr/modelfixture.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace
{

constexpr float tolerance = 0.002f;

class TarnnrModel : public ModelFixture
{
protected:
    // Every point from first to last of to lies shift dB above from.
    static void expectShift(const TarnNR_Response &from, const TarnNR_Response &to, double shift,
        int first = 0, int last = 64)
    {
        for (int i = first; i <= last; ++i)
            EXPECT_NEAR(to.element[i] - from.element[i], shift, tolerance) << "point " << i;
    }
    // The response of the factory program changed by change, at the level.
    TarnNR_Response changed(void (*change)(TarnNR_Params &, TarnNR_Config &), int16_t level)
    {
        SetUp();
        change(params(), config());
        return response(level);
    }
};

// Two points worked out by hand from the model's description, for the factory
// program (21 dB preamplifier, 15 dB matrix attenuation, bands at -6 dB, no
// compression, the 200 Hz low cut) at a 50 dB input, with the default
// microphone and receiver; neither reaches the limit of 114.93 dB.
TEST_F(TarnnrModel, TheFactoryProgramAtFiftyDecibels)
{
    const TarnNR_Response r = response(50);
    // Point 64, 8 kHz: microphone -53.2 - 74 + 50 + 120 + 21 = 63.8 dB, the low
    // cut is nothing there; band 12 at -6 dB with -15 + 58 gives 100.8 dB; less
    // 20 log10(32000) = 90.103, the receiver 56.7 + 10, less 21.
    EXPECT_NEAR(r.element[64], 56.397f, tolerance);
    // Point 0, 198.4 Hz: microphone -55.4 gives 61.6 dB, the 200 Hz high-pass
    // -3.080 dB; band 1 (-6 - 12 dB) at skirt -2 and band 2 (-6 dB) at skirt -13
    // add up to -13.465 dB; then + 58 - 15 - 90.103 + 106.2 - 21.
    EXPECT_NEAR(r.element[0], 83.152f, tolerance);
}

// Below the knee and the limit, a decibel more at the input is a decibel more at
// every point.
TEST_F(TarnnrModel, UncompressedOutputFollowsTheInputDecibelForDecibel)
{
    expectShift(response(40), response(50), 10.0);
    expectShift(response(41), response(42), 1.0);
}

// A step of a gain shifts the whole curve by the step's size.
TEST_F(TarnnrModel, GainStepsShiftTheCurveByTheirSize)
{
    struct Case {
        const char *name;
        void (*change)(TarnNR_Params &, TarnNR_Config &);
        double shift;
    };
    const Case cases[] = {
        { "matrix 15 to 10 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.matrix_gain[0] = 10; },
            5.0 },
        { "matrix 15 to 27 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.matrix_gain[0] = 27; },
            -12.0 },
        { "every band a step up",
            [](TarnNR_Params &p, TarnNR_Config &) {
                for (int16_t *band : bands(p))
                    band[0] = 13;
            },
            2.0 },
        { "every band five steps down",
            [](TarnNR_Params &p, TarnNR_Config &) {
                for (int16_t *band : bands(p))
                    band[0] = 7;
            },
            -10.0 },
        { "preamplifier 0 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 0; },
            -21.0 },
        { "preamplifier 12 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 1; },
            -9.0 },
        { "preamplifier 15 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 2; },
            -6.0 },
        { "preamplifier 18 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 3; },
            -3.0 },
        { "preamplifier 24 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 5; },
            3.0 },
        { "preamplifier 27 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 6; },
            6.0 },
        { "preamplifier 30 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain0[0] = 7; },
            9.0 },
        { "the second preamplifier's step is not used",
            [](TarnNR_Params &p, TarnNR_Config &) { p.preamp_gain1[0] = 7; }, 0.0 },
    };
    const TarnNR_Response factory = response(50);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectShift(factory, changed(c.change, 50), c.shift);
    }
}

// Inputs 2 and 3 go through the second preamplifier, inputs 0, 1, 4 and 5
// through the first: here 30 dB and 0 dB against the factory 21 dB.
TEST_F(TarnnrModel, TheInputChoosesThePreamplifier)
{
    const TarnNR_Response factory = response(50);
    const struct {
        int16_t input;
        double shift;
    } cases[] = { { 0, -21 }, { 1, -21 }, { 2, 9 }, { 3, 9 }, { 4, -21 }, { 5, -21 } };
    for (const auto &c : cases) {
        SetUp();
        params().input_mux[0] = c.input;
        params().preamp_gain0[0] = 0;
        params().preamp_gain1[0] = 7;
        SCOPED_TRACE(testing::Message() << "input " << c.input);
        expectShift(factory, response(50), c.shift);
    }
}

// The microphone and the receiver add to every point decibel for decibel, each
// for the current ear only.
TEST_F(TarnnrModel, MicrophoneAndReceiverAddToTheirEarOnly)
{
    const TarnNR_Response left = response(50);
    tarnnr::state().currentChannel = 1;
    const TarnNR_Response right = response(50);
    EXPECT_EQ(std::memcmp(&left, &right, sizeof left), 0) << "both ears start from the defaults";
    TarnNR_Response mic;
    setFlat(mic.element, -50.0f);
    tarnnr::setMicResponse(&mic);
    const TarnNR_Response flatMic = response(50);
    setFlat(mic.element, -47.0f);
    tarnnr::setMicResponse(&mic);
    expectShift(flatMic, response(50), 3.0);
    TarnNR_Response rec;
    setFlat(rec.element, 100.0f);
    tarnnr::setRecResponse(&rec);
    const TarnNR_Response flatRec = response(50);
    setFlat(rec.element, 104.5f);
    tarnnr::setRecResponse(&rec);
    expectShift(flatRec, response(50), 4.5);

    tarnnr::state().currentChannel = 0;
    const TarnNR_Response leftAgain = response(50);
    EXPECT_EQ(std::memcmp(&left, &leftAgain, sizeof left), 0) << "the left ear keeps its defaults";
}

// The active program's column of the image, on the current ear, is what the
// model reads.
TEST_F(TarnnrModel, TheActiveProgramIsTheOneModelled)
{
    const TarnNR_Response factory = response(60);
    params().Low_Cut[2] = 4;
    params().High_Cut[2] = 5;
    params().matrix_gain[2] = 20;
    ear().activeProgram = 2;
    const TarnNR_Response programTwo = response(60);
    SetUp();
    params().Low_Cut[0] = 4;
    params().High_Cut[0] = 5;
    params().matrix_gain[0] = 20;
    const TarnNR_Response sameInProgramZero = response(60);
    EXPECT_EQ(std::memcmp(&programTwo, &sameInProgramZero, sizeof programTwo), 0);
    ear().activeProgram = 1;
    const TarnNR_Response programOne = response(60);
    EXPECT_EQ(std::memcmp(&programOne, &factory, sizeof factory), 0)
        << "program 1 keeps the factory fitting";
}

// The low cut is a second-order high-pass at the step's corner: at point 0
// (198.4 Hz, never smoothed) it takes 20 log10(f^2 / sqrt(f^4 + fc^4)) dB,
// worked out by hand for each corner; at 8 kHz it takes almost nothing.
TEST_F(TarnnrModel, TheLowCutStepsAreHighPassCorners)
{
    const struct {
        int16_t step;
        int cornerHz;
        double atPointZero; // dB, against the 200 Hz corner's -3.080 dB
        double atPointSixtyFour;
    } cases[] = {
        { 1, 500, -16.161 + 3.080, -0.0001 },
        { 2, 750, -23.120 + 3.080, -0.0003 },
        { 3, 1000, -28.103 + 3.080, -0.0011 },
        { 4, 1500, -35.141 + 3.080, -0.0054 },
        { 5, 2000, -40.138 + 3.080, -0.0169 },
        { 6, 3000, -47.181 + 3.080, -0.085 },
    };
    const TarnNR_Response factory = response(50);
    for (const auto &c : cases) {
        SetUp();
        params().Low_Cut[0] = c.step;
        const TarnNR_Response r = response(50);
        EXPECT_NEAR(r.element[0] - factory.element[0], c.atPointZero, tolerance)
            << c.cornerHz << " Hz";
        EXPECT_NEAR(r.element[64] - factory.element[64], c.atPointSixtyFour, tolerance)
            << c.cornerHz << " Hz";
    }
}

// A high-cut step lowers the top bands by its row: band 12, which alone makes
// the unsmoothed point 64, by the row's last value. Points below the first band
// the row lowers (less the one the smoothing reaches back to) stay.
TEST_F(TarnnrModel, TheHighCutRowsLowerTheTopBands)
{
    const struct {
        int16_t step;
        double bandTwelve;
        int lastUnchanged;
    } cases[] = {
        { 1, -4.1, 50 },
        { 2, -10.5, 46 },
        { 3, -14.5, 43 },
        { 4, -18.5, 40 },
        { 5, -22.5, 36 },
        { 6, -26.5, 27 },
    };
    const TarnNR_Response factory = response(50);
    for (const auto &c : cases) {
        SetUp();
        params().High_Cut[0] = c.step;
        const TarnNR_Response r = response(50);
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        expectShift(factory, r, c.bandTwelve, 64, 64);
        expectShift(factory, r, 0.0, 0, c.lastUnchanged);
    }
}

// One band reaches only its own points: band 12 makes points 62 to 64, and the
// smoothing carries a change one point back, to point 61.
TEST_F(TarnnrModel, ABandStepMovesOnlyItsOwnPoints)
{
    const TarnNR_Response factory = response(50);
    params().BEQ12_gain[0] = 15;
    const TarnNR_Response r = response(50);
    expectShift(factory, r, 6.0, 64, 64);
    expectShift(factory, r, 0.0, 0, 60);
    EXPECT_GT(r.element[61], factory.element[61] + 0.5f);
}

// With every channel above its knee, 10 dB more at the input gives 10 / ratio dB
// more at the output. CRL sets channels 1 and 2 (point 0 takes bands 1 and 2),
// CRH channels 3 and 4 (point 64 takes band 12 of channel 4). The threshold 0
// puts the knee at 45 dB; 40 dB of matrix attenuation keeps the limit away.
TEST_F(TarnnrModel, AboveTheKneeTheRatioDividesTheGrowth)
{
    const struct {
        int16_t crl;
        int16_t crh;
        double pointZero;
        double pointSixtyFour;
    } cases[] = {
        { 0, 0, 10, 10 },
        { 1, 1, 10 / 1.14, 10 / 1.14 },
        { 2, 2, 10 / 1.33, 10 / 1.33 },
        { 3, 3, 6.25, 6.25 },
        { 4, 4, 5, 5 },
        { 5, 5, 10 / 2.65, 10 / 2.65 },
        { 6, 6, 2.5, 2.5 },
        { 4, 0, 5, 10 },
        { 0, 4, 10, 5 },
    };
    for (const auto &c : cases) {
        SetUp();
        params().threshold[0] = 0;
        params().matrix_gain[0] = 40;
        params().CRL[0] = c.crl;
        params().CRH[0] = c.crh;
        const TarnNR_Response at60 = response(60);
        const TarnNR_Response at70 = response(70);
        EXPECT_NEAR(at70.element[0] - at60.element[0], c.pointZero, tolerance)
            << c.crl << "/" << c.crh;
        EXPECT_NEAR(at70.element[64] - at60.element[64], c.pointSixtyFour, tolerance)
            << c.crl << "/" << c.crh;
    }
}

// Channel 4 adds the amplitudes of points 52 to 64. Against its reference of
// 17952, with the 21 dB preamplifier and the default microphone, it reaches the
// 45 dB knee of threshold 0 at an input of 46.373 dB (worked out by hand): with
// ratio 2, point 64 grows 1:1 below that level and 1:2 above it.
TEST_F(TarnnrModel, TheKneeSitsWhereTheChannelReachesItsReference)
{
    params().threshold[0] = 0;
    params().CRL[0] = 4;
    params().CRH[0] = 4;
    const struct {
        int16_t from;
        int16_t to;
        double growth;
    } cases[] = { { 40, 45, 5.0 }, { 48, 53, 2.5 }, { 46, 47, 0.373 + 0.627 / 2 } };
    for (const auto &c : cases)
        EXPECT_NEAR(response(c.to).element[64] - response(c.from).element[64], c.growth, tolerance)
            << c.from << " to " << c.to << " dB";
}

// Each threshold step moves the knee 5 dB up; with ratio 2 and every channel
// still above it, the output rises by half of that.
TEST_F(TarnnrModel, EachThresholdStepRaisesACompressedOutputByHalfItsFiveDecibels)
{
    params().matrix_gain[0] = 40;
    params().CRL[0] = 4;
    params().CRH[0] = 4;
    params().threshold[0] = 0;
    const TarnNR_Response lowest = response(80);
    for (int16_t step = 1; step <= 6; ++step) {
        params().threshold[0] = step;
        SCOPED_TRACE(testing::Message() << "threshold " << step);
        expectShift(lowest, response(80), 2.5 * step, 0, 0);
        expectShift(lowest, response(80), 2.5 * step, 64, 64);
    }
}

TEST_F(TarnnrModel, PlatformAndVolumeControlModeSetTheStepSizes)
{
    const TarnNR_Response unmapped = response(50);
    config().VC_MAP = 1;
    config().VC_pos = 8;
    struct Case {
        int16_t platform;
        int16_t mode;
        int16_t range;
        double stepDb;
    };
    // clang-format off
    const Case cases[] = {
        {22, 0, 0, 1.25},   {22, 0, 1, 1.0},    {22, 0, 2, 0.75},   {22, 0, 3, 0.5},   {22, 0, 4, 0.25},
        {22, 0, 9, 0.25},   {22, 0, -1, 0.25},  {16, 0, 0, 1.5625}, {16, 0, 1, 1.25},  {16, 0, 2, 0.9375},
        {16, 0, 3, 0.625},  {16, 0, 4, 0.3125}, {16, 0, 9, 0.3125}, {16, 1, 0, 3},     {16, 1, 1, 3},
        {16, 1, 2, 2},      {16, 1, 3, 2},      {16, 1, 4, 2},      {22, 1, 0, 3},     {22, 1, -1, 2},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
            << "platform " << c.platform << " mode " << c.mode << " range " << c.range);
        ear().platformId = c.platform;
        ear().vcMode = c.mode;
        config().VC_Range = c.range;
        expectShift(unmapped, response(50), -8 * c.stepDb);
    }
}

TEST_F(TarnnrModel, VolumePositionCountsOnlyWithTheControlMapped)
{
    const TarnNR_Response unmapped = response(60);
    for (int16_t map : { 0, 2, -1 }) {
        config().VC_MAP = map;
        config().VC_pos = 20;
        const TarnNR_Response r = response(60);
        EXPECT_EQ(std::memcmp(&r, &unmapped, sizeof r), 0) << "VC_MAP " << map;
    }
    // Mapped, a position lowers the unsmoothed lowest point by its attenuation
    // (the factory program does not compress there).
    config().VC_MAP = 1;
    config().VC_Range = 1;
    config().VC_pos = 8;
    EXPECT_NEAR(response(60).element[0], unmapped.element[0] - 10.0f, 0.001);
}

// A program that drives every point far into the limiter, with a flat receiver,
// makes every point the limit level.
TEST_F(TarnnrModel, LimitedPointsSitAtTheLimitAboveTheReceiver)
{
    params().matrix_gain[0] = 0;
    for (int16_t *band : bands(params()))
        band[0] = 15;
    params().preamp_gain0[0] = 7;
    TarnNR_Response rec;
    setFlat(rec.element, 0.0f);
    tarnnr::setRecResponse(&rec);
    // The limit 883883 over the receiver reference 32000 is 28.825 dB; each
    // MPO step takes 4 dB off it, 3 dB on platform 22; then less 21 dB.
    struct Case {
        int16_t platform;
        int16_t mpoLevel;
        double limitedDb;
    };
    const Case cases[] = { { 16, 0, 7.825 }, { 16, 2, -0.175 }, { 22, 2, 1.825 },
        { 16, 6, -16.175 }, { 22, 6, -10.175 } };
    for (const Case &c : cases) {
        ear().platformId = c.platform;
        params().MPO_level[0] = c.mpoLevel;
        const TarnNR_Response r = response(110);
        for (int i = 0; i < 65; ++i)
            ASSERT_NEAR(r.element[i], c.limitedDb, 0.001)
                << "MPO_level " << c.mpoLevel << " point " << i;
    }
}

// Limited points follow the receiver one for one, which shows the smoothing: a
// 10 dB receiver step at point 2 reaches point 1 smoothed against the unsmoothed
// point 2, and each later point against its smoothed lower neighbour.
TEST_F(TarnnrModel, SmoothingRunsUpwardInPlaceAndKeepsBothEnds)
{
    params().matrix_gain[0] = 0;
    params().MPO_level[0] = 0;
    for (int16_t *band : bands(params()))
        band[0] = 15;
    params().preamp_gain0[0] = 7;
    TarnNR_Response rec;
    setFlat(rec.element, 0.0f);
    rec.element[2] = 10.0f;
    rec.element[64] = 5.0f;
    tarnnr::setRecResponse(&rec);
    const double c = 7.825; // the limit over a flat receiver at 0 dB, as above
    double raw[65];
    for (int i = 0; i < 65; ++i)
        raw[i] = c + rec.element[i];
    double smoothed[65];
    std::copy(raw, raw + 65, smoothed);
    for (int i = 1; i < 64; ++i)
        smoothed[i] = (1.0561 * smoothed[i - 1] + raw[i] + 0.9439 * raw[i + 1]) / 3;

    const TarnNR_Response r = response(110);
    EXPECT_NEAR(r.element[0], c, 0.001);
    EXPECT_NEAR(r.element[1], (1.0561 * c + c + 0.9439 * (c + 10)) / 3, 0.001);
    EXPECT_NEAR(r.element[64], c + 5, 0.001);
    for (int i = 0; i < 65; ++i)
        EXPECT_NEAR(r.element[i], smoothed[i], 0.001) << "point " << i;
}

TEST_F(TarnnrModel, SameSettingsGiveTheSameResponseWhateverRanBetween)
{
    const TarnNR_Response first = response(65);
    tarnnr::state().currentChannel = 1;
    params().Low_Cut[0] = 5;
    params().input_mux[0] = 2;
    params().preamp_gain1[0] = 0;
    response(90);
    tarnnr::state().currentChannel = 0;
    const TarnNR_Response again = response(65);
    EXPECT_EQ(std::memcmp(&first, &again, sizeof first), 0);
}

// An input the chip does not have keeps the preamplifier gain of the previous
// run, even of the other ear.
TEST_F(TarnnrModel, UnknownInputKeepsThePreviousPreamplifierGain)
{
    const auto onEar = [](int16_t channel) { tarnnr::state().currentChannel = channel; };
    onEar(1);
    params().input_mux[0] = 2;
    for (int16_t step : { 0, 7 }) {
        onEar(1);
        params().preamp_gain1[0] = step;
        response(50);
        onEar(0);
        params().input_mux[0] = 7;
        const TarnNR_Response kept = response(50);
        params().input_mux[0] = 0;
        params().preamp_gain0[0] = step;
        const TarnNR_Response explicitGain = response(50);
        EXPECT_EQ(std::memcmp(&kept, &explicitGain, sizeof kept), 0) << "step " << step;
    }
}

TEST_F(TarnnrModel, IntegerResponseIsTheFloatOneInTenthsTruncatedTowardZero)
{
    for (int level : { 0, 50, 90 }) {
        const TarnNR_Response f = response(static_cast<int16_t>(level));
        TarnNR_Response_Int tenths {};
        ASSERT_EQ(tarnnr::getIntFrArray(static_cast<int16_t>(level), &tenths), 0);
        for (int i = 0; i < 65; ++i)
            EXPECT_EQ(tenths.element[i], static_cast<int16_t>(std::trunc(f.element[i] * 10.0)))
                << i;
    }
    // Limited points with a flat receiver land on chosen values.
    params().matrix_gain[0] = 0;
    params().MPO_level[0] = 0;
    for (int16_t *band : bands(params()))
        band[0] = 15;
    params().preamp_gain0[0] = 7;
    const float limitDb = static_cast<float>(20 * std::log10(883883.0 / 32000) - 21);
    struct Case {
        float value;
        int16_t tenths;
    };
    for (const Case &c : { Case { -12.37f, -123 }, Case { 45.99f, 459 }, Case { 12.36f, 123 },
             Case { -12.36f, -123 } }) {
        TarnNR_Response rec;
        setFlat(rec.element, c.value - limitDb);
        tarnnr::setRecResponse(&rec);
        TarnNR_Response_Int tenths {};
        tarnnr::getIntFrArray(110, &tenths);
        EXPECT_EQ(tenths.element[0], c.tenths) << c.value;
        EXPECT_EQ(tenths.element[64], c.tenths) << c.value;
    }
}

// A microphone that gives no signal drives nothing: minus infinity in decibels,
// and the lowest short in the integer form.
TEST_F(TarnnrModel, SilentMicrophoneGivesTheLowestIntegerLevel)
{
    TarnNR_Response mic;
    setFlat(mic.element, -1000.0f);
    tarnnr::setMicResponse(&mic);
    const TarnNR_Response r = response(50);
    TarnNR_Response_Int tenths {};
    tarnnr::getIntFrArray(50, &tenths);
    for (int i = 0; i < 65; ++i) {
        EXPECT_TRUE(std::isinf(r.element[i]) && r.element[i] < 0) << i;
        EXPECT_EQ(tenths.element[i], -32768) << i;
    }
}

// The integer forms are in tenths: 123 stands for 12.3 dB, 125 for 12.5 dB, -556
// for -55.6 dB, each as the float of that value would.
TEST_F(TarnnrModel, IntegerResponsesAreStoredInTenths)
{
    const struct {
        int16_t tenths;
        float decibels;
    } mics[] = { { -556, -55.6f }, { -500, -50.0f }, { 123, 12.3f } },
      recs[] = { { 1000, 100.0f }, { 125, 12.5f }, { -7, -0.7f } };
    for (const auto &m : mics) {
        for (const auto &r : recs) {
            SCOPED_TRACE(testing::Message() << m.tenths << " and " << r.tenths << " tenths");
            TarnNR_Response_Int micTenths;
            TarnNR_Response_Int recTenths;
            for (int i = 0; i < 65; ++i) {
                micTenths.element[i] = m.tenths;
                recTenths.element[i] = r.tenths;
            }
            ASSERT_EQ(tarnnr::setMicResponseInt(&micTenths), 0);
            ASSERT_EQ(tarnnr::setRecResponseInt(&recTenths), 0);
            const TarnNR_Response fromTenths = response(40);
            TarnNR_Response mic;
            TarnNR_Response rec;
            setFlat(mic.element, m.decibels);
            setFlat(rec.element, r.decibels);
            ASSERT_EQ(tarnnr::setMicResponse(&mic), 0);
            ASSERT_EQ(tarnnr::setRecResponse(&rec), 0);
            const TarnNR_Response fromFloats = response(40);
            EXPECT_EQ(std::memcmp(&fromTenths, &fromFloats, sizeof fromTenths), 0);
        }
    }
}

TEST_F(TarnnrModel, DefaultsReplaceResponsesSetBefore)
{
    const TarnNR_Response factory = response(50);
    TarnNR_Response flat;
    setFlat(flat.element, -40.0f);
    for (int16_t channel : { 0, 1 }) {
        tarnnr::state().currentChannel = channel;
        tarnnr::setMicResponse(&flat);
        tarnnr::setRecResponse(&flat);
    }
    const TarnNR_Response replaced = response(50);
    EXPECT_NE(std::memcmp(&factory, &replaced, sizeof replaced), 0);
    tarnnr::loadModelDefaults();
    for (int16_t channel : { 0, 1 }) {
        tarnnr::state().currentChannel = channel;
        const TarnNR_Response r = response(50);
        EXPECT_EQ(std::memcmp(&factory, &r, sizeof r), 0) << "ear " << channel;
    }
}

// Each compression channel hears its own points and compresses its own bands.
// The microphone hears only the point given, so only its channel rises above
// the knee; the ratios at 4 then cut the bands of that channel alone, which
// shows at the points of one band each: 15 (band 2, channel 1), 35 (band 4,
// channel 2), 44 (band 6, channel 3) and 57 (band 10, channel 4).
TEST_F(TarnnrModel, EachChannelHearsItsPointsAndCompressesItsBands)
{
    struct Case {
        int point;
        int channel;
    };
    const Case cases[] = { { 23, 1 }, { 24, 2 }, { 38, 2 }, { 39, 3 }, { 51, 3 }, { 52, 4 } };
    const int shown[] = { 15, 35, 44, 57 };
    for (const Case &c : cases) {
        SetUp();
        TarnNR_Response mic;
        setFlat(mic.element, -200.0f);
        mic.element[c.point] = 0.0f;
        tarnnr::setMicResponse(&mic);
        const TarnNR_Response linear = response(90);
        params().CRL[0] = 6;
        params().CRH[0] = 6;
        const TarnNR_Response compressed = response(90);
        for (int ch = 1; ch <= 4; ++ch) {
            const int k = shown[ch - 1];
            const float cut = linear.element[k] - compressed.element[k];
            if (ch == c.channel)
                EXPECT_GT(cut, 5.0f) << "point " << c.point << ", channel " << ch;
            else
                EXPECT_LT(std::fabs(cut), 0.5f) << "point " << c.point << ", channel " << ch;
        }
    }
}

// The default responses are the measured microphone and receiver, the receiver
// stored 10 dB higher: set by hand, they give the factory response point for
// point, each point with its own values.
TEST_F(TarnnrModel, TheDefaultResponsesAreTheMeasuredMicrophoneAndReceiver)
{
    // clang-format off
    const float mic[65] = {
        -55.4f, -55.4f, -55.4f, -55.4f, -55.4f, -55.3f, -55.2f, -55.1f, -55, -55, -54.9f, -54.9f, -54.8f,
        -54.6f, -54.4f, -54.1f, -53.9f, -53.8f, -53.8f, -53.7f, -53.6f, -53.6f, -53.5f, -53.4f, -53.3f, -53.2f,
        -53.1f, -53.1f, -53, -52.9f, -52.9f, -52.8f, -52.7f, -52.7f, -52.6f, -52.5f, -52.4f, -52.3f, -52.2f,
        -52.1f, -52, -51.8f, -51.5f, -51.2f, -51, -50.7f, -50.3f, -50.1f, -49.8f, -49.6f, -49.4f, -49.2f,
        -49, -48.9f, -48.8f, -49.1f, -49.4f, -50, -50.6f, -51.2f, -51.5f, -52.1f, -52.5f, -52.9f, -53.2f,
    };
    const float rec[65] = {
        96.2f, 96.7f, 97.2f, 97.7f, 98.3f, 98.8f, 99.1f, 99.6f, 99.9f, 100.3f, 100.7f, 101.1f, 101.5f,
        101.4f, 101.2f, 101, 100.9f, 100.7f, 100.7f, 100.4f, 100.1f, 100, 99.7f, 99.3f, 98.9f, 98.6f,
        98.5f, 98, 97.6f, 97.1f, 96.9f, 96.7f, 96.3f, 96.1f, 96, 95.5f, 95.4f, 95.6f, 95.4f,
        95.9f, 96.1f, 96.6f, 97.2f, 97.4f, 97.9f, 97.8f, 97.4f, 97, 94.7f, 93, 91.2f, 89.7f,
        88, 87, 85.9f, 85.8f, 84.8f, 83, 80.3f, 76, 71.7f, 67.8f, 64.9f, 61.5f, 56.7f,
    };
    // clang-format on
    // A 10 dB cut of band 12 and a low cut at 500 Hz, so that neither end of
    // the grid lies on a plateau of the smoothing.
    const auto shaped = [](TarnNR_Params &p, TarnNR_Config &) {
        p.BEQ12_gain[0] = 10;
        p.Low_Cut[0] = 1;
    };
    for (int16_t level : { 50, 90 }) {
        const TarnNR_Response factory = changed(shaped, level);
        TarnNR_Response m;
        TarnNR_Response r;
        for (int k = 0; k < 65; ++k) {
            m.element[k] = mic[k];
            r.element[k] = rec[k] + 10.0f;
        }
        tarnnr::setMicResponse(&m);
        tarnnr::setRecResponse(&r);
        const TarnNR_Response set = response(level);
        for (int k = 0; k < 65; ++k)
            EXPECT_FLOAT_EQ(set.element[k], factory.element[k]) << "point " << k << " at " << level;
    }
}

// Steps outside their tables (negative ones pass the range check) take the
// nearest row, as does a program number outside the image.
TEST_F(TarnnrModel, StepsOutsideTheirTablesTakeTheNearestRow)
{
    const auto sameAs = [&](void (*odd)(TarnNR_Params &), void (*nearest)(TarnNR_Params &)) {
        SetUp();
        odd(params());
        const TarnNR_Response a = response(80);
        SetUp();
        nearest(params());
        const TarnNR_Response b = response(80);
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    EXPECT_TRUE(sameAs(
        [](TarnNR_Params &p) { p.Low_Cut[0] = 9; }, [](TarnNR_Params &p) { p.Low_Cut[0] = 6; }));
    EXPECT_TRUE(sameAs(
        [](TarnNR_Params &p) { p.Low_Cut[0] = -3; }, [](TarnNR_Params &p) { p.Low_Cut[0] = 0; }));
    EXPECT_TRUE(sameAs(
        [](TarnNR_Params &p) { p.High_Cut[0] = 7; }, [](TarnNR_Params &p) { p.High_Cut[0] = 6; }));
    EXPECT_TRUE(sameAs(
        [](TarnNR_Params &p) { p.High_Cut[0] = -1; }, [](TarnNR_Params &p) { p.High_Cut[0] = 0; }));
    EXPECT_TRUE(sameAs(
        [](TarnNR_Params &p) {
            p.threshold[0] = 0;
            p.CRH[0] = 12;
        },
        [](TarnNR_Params &p) {
            p.threshold[0] = 0;
            p.CRH[0] = 6;
        }));
    EXPECT_TRUE(sameAs(
        [](TarnNR_Params &p) {
            p.threshold[0] = 0;
            p.CRL[0] = -2;
        },
        [](TarnNR_Params &p) {
            p.threshold[0] = 0;
            p.CRL[0] = 0;
        }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.preamp_gain0[0] = 8; },
        [](TarnNR_Params &p) { p.preamp_gain0[0] = 7; }));

    SetUp();
    params().Low_Cut[4] = 6;
    ear().activeProgram = 4;
    const TarnNR_Response last = response(80);
    ear().activeProgram = 9;
    const TarnNR_Response beyond = response(80);
    EXPECT_EQ(std::memcmp(&last, &beyond, sizeof last), 0);
}

} // namespace
