#include "tests/drivers/tarnnr/modelfixture.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The instrument's model worked in double precision straight from its
// description, with its tables typed afresh; the library's single-precision
// result must stay within a hundredth of a decibel of it.
constexpr double pi = 3.14159;

const double micDefault[65] = {
    -55.4, -55.4, -55.4, -55.4, -55.4, -55.3, -55.2, -55.1, -55, -55, -54.9, -54.9, -54.8,
    -54.6, -54.4, -54.1, -53.9, -53.8, -53.8, -53.7, -53.6, -53.6, -53.5, -53.4, -53.3, -53.2,
    -53.1, -53.1, -53, -52.9, -52.9, -52.8, -52.7, -52.7, -52.6, -52.5, -52.4, -52.3, -52.2,
    -52.1, -52, -51.8, -51.5, -51.2, -51, -50.7, -50.3, -50.1, -49.8, -49.6, -49.4, -49.2,
    -49, -48.9, -48.8, -49.1, -49.4, -50, -50.6, -51.2, -51.5, -52.1, -52.5, -52.9, -53.2};
const double recDefault[65] = {
    96.2, 96.7, 97.2, 97.7, 98.3, 98.8, 99.1, 99.6, 99.9, 100.3, 100.7, 101.1, 101.5,
    101.4, 101.2, 101, 100.9, 100.7, 100.7, 100.4, 100.1, 100, 99.7, 99.3, 98.9, 98.6,
    98.5, 98, 97.6, 97.1, 96.9, 96.7, 96.3, 96.1, 96, 95.5, 95.4, 95.6, 95.4,
    95.9, 96.1, 96.6, 97.2, 97.4, 97.9, 97.8, 97.4, 97, 94.7, 93, 91.2, 89.7,
    88, 87, 85.9, 85.8, 84.8, 83, 80.3, 76, 71.7, 67.8, 64.9, 61.5, 56.7};

// The non-zero tail of each high-cut row; the bands before it are 0.
const std::vector<double> highCutTails[7] = {
    {}, {-0.66, -2, -3.2, -4.1}, {-3, -5, -7, -9, -10.5}, {-4, -7, -9, -11, -13, -14.5},
    {-5, -8, -11, -13, -15, -17, -18.5}, {-5, -9, -12, -15, -17, -19, -21, -22.5},
    {-4, -9, -13, -16, -19, -21, -23, -25, -26.5}};

double highCut(int step, int band)
{
    const std::vector<double> &tail = highCutTails[step];
    const int first = 13 - static_cast<int>(tail.size());
    return band < first ? 0.0 : tail[band - first];
}

struct SkirtRef {
    int first;
    std::vector<double> values;
};
const SkirtRef skirts[4] = {
    {0, {-2, -3, -4, -5, -6, -7, -8, -10, -12, -14, -17, -20}},
    {0, {-13, -11, -9, -7, -6, -5, -3.75, -3, -2.25, -1.5, -0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         -2, -4, -6, -10, -20}},
    {20, {-20, -17, -14, -6, -3, -1.5, 0, 0, 0, 0, -1.5, -6, -20}},
    {29, {-20, -14, -6, 0}}};

struct Inputs {
    double mic[65];
    double rec[65];
};

Inputs defaultInputs()
{
    Inputs in;
    for (int i = 0; i < 65; ++i) {
        in.mic[i] = micDefault[i];
        in.rec[i] = recDefault[i] + 10;
    }
    return in;
}

double vcStep(int range, int platform, int mode)
{
    static const double table[5][3] = {
        {1.25, 1.5625, 3}, {1.0, 1.25, 3}, {0.75, 0.9375, 2}, {0.5, 0.625, 2}, {0.25, 0.3125, 2}};
    const int row = range >= 0 && range <= 3 ? range : 4;
    return table[row][mode == 1 ? 2 : (platform == 22 ? 0 : 1)];
}

std::vector<double> referenceResponse(const Inputs &in, const tarnnr::EarState &ear, int level)
{
    const TarnNR_Params &P = ear.params;
    const int p = ear.activeProgram;
    static const int lowCutHz[7] = {200, 500, 750, 1000, 1500, 2000, 3000};
    static const double preampDb[8] = {0, 12, 15, 18, 21, 24, 27, 30};
    static const double ratio[7] = {1, 1.14, 1.33, 1.6, 2, 2.65, 4};
    const int mux = P.input_mux[p];
    const double preamp = preampDb[(mux == 2 || mux == 3) ? P.preamp_gain1[p] : P.preamp_gain0[p]];
    const double knee = 45 + 5 * P.threshold[p];
    const double cr[4] = {ratio[P.CRL[p]], ratio[P.CRL[p]], ratio[P.CRH[p]], ratio[P.CRH[p]]};
    const double vc = ear.config.VC_MAP == 1
                          ? -ear.config.VC_pos * vcStep(ear.config.VC_Range, ear.platformId, ear.vcMode)
                          : 0.0;
    const double mpo = (ear.platformId == 22 ? -3 : -4) * P.MPO_level[p];
    const int16_t *beqSteps[12] = {P.BEQ1_gain, P.BEQ2_gain, P.BEQ3_gain, P.BEQ4_gain, P.BEQ5_gain,
                                   P.BEQ6_gain, P.BEQ7_gain, P.BEQ8_gain, P.BEQ9_gain, P.BEQ10_gain,
                                   P.BEQ11_gain, P.BEQ12_gain};

    const double wc = 2 * lowCutHz[P.Low_Cut[p]] * pi;
    std::vector<double> v(65);
    double S[4] = {0, 0, 0, 0};
    for (int i = 0; i < 65; ++i) {
        const double w = 2 * pi * 198.425 * std::pow(2.0, i / 12.0);
        const double vin = std::pow(10, (in.mic[i] - 74 + level) / 20) * 1e6 * std::pow(10, preamp / 20);
        v[i] = vin * w * w / std::sqrt(std::pow(w, 4) + std::pow(wc, 4));
        const int own = i < 24 ? 0 : i < 39 ? 1 : i < 52 ? 2 : 3;
        for (int c = 0; c < 4; ++c)
            S[c] += v[i] * (c == own ? 1.0 : 0.000001);
    }
    double G[4];
    for (int c = 0; c < 4; ++c) {
        const double Lc = 20 * std::log10(S[c] / 17952) + (45 - knee);
        G[c] = Lc > 0 ? -Lc * (1 - 1 / cr[c]) : 0;
    }
    double B[13];
    for (int k = 1; k <= 12; ++k) {
        const double g = k <= 2 ? G[0] : k <= 4 ? G[1] : k <= 8 ? G[2] : G[3];
        B[k] = 2 * beqSteps[k - 1][p] - 30 + g + highCut(P.High_Cut[p], k) - (k == 1 ? 12 : 0);
    }
    std::vector<double> Q(65);
    for (int i = 0; i <= 32; ++i) {
        double sum = 0;
        for (int b = 0; b < 4; ++b) {
            const SkirtRef &s = skirts[b];
            if (i >= s.first && i < s.first + static_cast<int>(s.values.size()))
                sum += std::pow(10, (B[b + 1] + s.values[i - s.first]) / 20);
        }
        Q[i] = 20 * std::log10(sum);
    }
    auto mean = [&](int a, int b) { return (B[a] + B[b]) / 2; };
    for (int i = 33; i <= 64; ++i) {
        Q[i] = i <= 37 ? B[4] : i == 38 ? mean(4, 5) : i <= 41 ? B[5] : i == 42 ? mean(5, 6)
             : i <= 44 ? B[6] : i == 45 ? mean(6, 7) : i <= 47 ? B[7] : i == 48 ? mean(7, 8)
             : i <= 51 ? B[8] : i <= 55 ? B[9] : i <= 58 ? B[10] : i <= 61 ? B[11] : B[12];
    }
    const double matrix = -P.matrix_gain[p];
    std::vector<double> fr(65);
    for (int i = 0; i < 65; ++i) {
        const double a = std::min(std::pow(10, (matrix + 58 + vc + Q[i]) / 20) * v[i],
                                  std::pow(10, mpo / 20) * 883883);
        fr[i] = 20 * std::log10(a / 32000) + in.rec[i] - 21;
    }
    for (int i = 1; i < 64; ++i)
        fr[i] = (1.0561 * fr[i - 1] + fr[i] + 0.9439 * fr[i + 1]) / 3;
    return fr;
}

class TarnnrModel : public ModelFixture {
protected:
    void expectReference(int level, const Inputs &in = defaultInputs())
    {
        const std::vector<double> expected = referenceResponse(in, ear(), level);
        const TarnNR_Response got = response(static_cast<int16_t>(level));
        for (int i = 0; i < 65; ++i)
            EXPECT_NEAR(got.element[i], expected[i], 0.01) << "point " << i << " at " << level << " dB";
    }
};

// One program change per case on top of the factory program, each through every
// stage of the signal path.
struct ProgramCase {
    const char *name;
    void (*apply)(TarnNR_Params &, TarnNR_Config &);
};

const ProgramCase programCases[] = {
    {"factory", [](TarnNR_Params &, TarnNR_Config &) {}},
    {"low cut 3", [](TarnNR_Params &p, TarnNR_Config &) { p.Low_Cut[0] = 3; }},
    {"low cut 6", [](TarnNR_Params &p, TarnNR_Config &) { p.Low_Cut[0] = 6; }},
    {"high cut 1", [](TarnNR_Params &p, TarnNR_Config &) { p.High_Cut[0] = 1; }},
    {"high cut 6", [](TarnNR_Params &p, TarnNR_Config &) { p.High_Cut[0] = 6; }},
    {"second preamplifier", [](TarnNR_Params &p, TarnNR_Config &) { p.input_mux[0] = 3; p.preamp_gain1[0] = 7; }},
    {"preamp 0 dB", [](TarnNR_Params &p, TarnNR_Config &) { p.input_mux[0] = 5; p.preamp_gain0[0] = 0; }},
    {"compressive", [](TarnNR_Params &p, TarnNR_Config &) {
         p.threshold[0] = 0;
         p.CRL[0] = 4;
         p.CRH[0] = 6;
     }},
    {"low ratio only", [](TarnNR_Params &p, TarnNR_Config &) { p.threshold[0] = 1; p.CRL[0] = 6; }},
    {"bands shaped", [](TarnNR_Params &p, TarnNR_Config &) {
         int16_t step = 0;
         for (int16_t *band : bands(p))
             band[0] = step++;
     }},
    {"bands open, matrix 0", [](TarnNR_Params &p, TarnNR_Config &) {
         for (int16_t *band : bands(p))
             band[0] = 15;
         p.matrix_gain[0] = 0;
         p.MPO_level[0] = 6;
     }},
    {"volume control", [](TarnNR_Params &, TarnNR_Config &c) {
         c.VC_MAP = 1;
         c.VC_Range = 2;
         c.VC_pos = 12;
     }},
};

TEST_F(TarnnrModel, EveryStageFollowsTheReferenceAtEveryLevel)
{
    for (const ProgramCase &c : programCases) {
        SetUp();
        c.apply(params(), config());
        for (int level : {40, 50, 65, 80, 90, 110}) {
            SCOPED_TRACE(c.name);
            expectReference(level);
        }
    }
}

// Every row of every stepped table, on a program that compresses from low levels.
TEST_F(TarnnrModel, EveryTableStepFollowsTheReference)
{
    struct Field {
        const char *name;
        int16_t *values;
        int16_t last;
    };
    const Field fields[] = {
        {"Low_Cut", params().Low_Cut, 6}, {"High_Cut", params().High_Cut, 6}, {"CRL", params().CRL, 6},
        {"CRH", params().CRH, 6}, {"preamp_gain0", params().preamp_gain0, 7}, {"threshold", params().threshold, 6},
        {"MPO_level", params().MPO_level, 6}, {"input_mux", params().input_mux, 5},
    };
    for (const Field &f : fields) {
        for (int16_t step = 0; step <= f.last; ++step) {
            SetUp();
            params().threshold[0] = 0;
            params().CRL[0] = 3;
            params().CRH[0] = 3;
            params().preamp_gain1[0] = 2;
            params().matrix_gain[0] = 2;
            f.values[0] = step;
            SCOPED_TRACE(testing::Message() << f.name << " " << step);
            expectReference(50);
            expectReference(90);
        }
    }
}

TEST_F(TarnnrModel, ActiveProgramAndCurrentEarChooseTheInputs)
{
    params().Low_Cut[2] = 4;
    params().High_Cut[2] = 5;
    ear().activeProgram = 2;
    expectReference(60);

    tarnnr::state().currentChannel = 1;
    TarnNR_Response mic;
    setFlat(mic.element, -50.0f);
    tarnnr::setMicResponse(&mic);
    Inputs in = defaultInputs();
    for (double &m : in.mic)
        m = -50;
    expectReference(60, in);

    // The left ear still has the default microphone.
    tarnnr::state().currentChannel = 0;
    expectReference(60);
}

TEST_F(TarnnrModel, PlatformAndVolumeControlModeSetTheStepSizes)
{
    config().VC_MAP = 1;
    config().VC_pos = 8;
    for (int16_t platform : {16, 22}) {
        for (int16_t mode : {0, 1}) {
            for (int16_t range : {0, 1, 2, 3, 4, 9, -1}) {
                SCOPED_TRACE(testing::Message() << "platform " << platform << " mode " << mode << " range " << range);
                ear().platformId = platform;
                ear().vcMode = mode;
                config().VC_Range = range;
                expectReference(50);
            }
        }
    }
}

TEST_F(TarnnrModel, VolumePositionCountsOnlyWithTheControlMapped)
{
    const TarnNR_Response unmapped = response(60);
    for (int16_t map : {0, 2, -1}) {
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
    struct Case {
        int16_t platform;
        int16_t mpoLevel;
        double limitDb;
    };
    const Case cases[] = {{16, 0, 0}, {16, 2, -8}, {22, 2, -6}, {16, 6, -24}, {22, 6, -18}};
    for (const Case &c : cases) {
        ear().platformId = c.platform;
        params().MPO_level[0] = c.mpoLevel;
        const double expected = 20 * std::log10(std::pow(10, c.limitDb / 20) * 883883 / 32000) - 21;
        const TarnNR_Response r = response(110);
        for (int i = 0; i < 65; ++i)
            ASSERT_NEAR(r.element[i], expected, 0.001) << "MPO_level " << c.mpoLevel << " point " << i;
    }
    EXPECT_NEAR(20 * std::log10(883883.0 / 32000), 28.82, 0.01);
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
    const double c = 20 * std::log10(883883.0 / 32000) - 21;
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
    for (int16_t step : {0, 7}) {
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
    for (int level : {0, 50, 90}) {
        const TarnNR_Response f = response(static_cast<int16_t>(level));
        TarnNR_Response_Int tenths{};
        ASSERT_EQ(tarnnr::getIntFrArray(static_cast<int16_t>(level), &tenths), 0);
        for (int i = 0; i < 65; ++i)
            EXPECT_EQ(tenths.element[i], static_cast<int16_t>(std::trunc(f.element[i] * 10.0))) << i;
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
    for (const Case &c : {Case{-12.37f, -123}, Case{45.99f, 459}, Case{12.36f, 123}, Case{-12.36f, -123}}) {
        TarnNR_Response rec;
        setFlat(rec.element, c.value - limitDb);
        tarnnr::setRecResponse(&rec);
        TarnNR_Response_Int tenths{};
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
    TarnNR_Response_Int tenths{};
    tarnnr::getIntFrArray(50, &tenths);
    for (int i = 0; i < 65; ++i) {
        EXPECT_TRUE(std::isinf(r.element[i]) && r.element[i] < 0) << i;
        EXPECT_EQ(tenths.element[i], -32768) << i;
    }
}

TEST_F(TarnnrModel, IntegerResponsesAreStoredInTenths)
{
    TarnNR_Response_Int micTenths{};
    TarnNR_Response mic{};
    TarnNR_Response_Int recTenths{};
    TarnNR_Response rec{};
    for (int i = 0; i < 65; ++i) {
        micTenths.element[i] = static_cast<int16_t>(-560 + 3 * i);
        mic.element[i] = static_cast<float>(micTenths.element[i] / 10.0);
        recTenths.element[i] = static_cast<int16_t>(i == 7 ? 125 : 1000 - 5 * i);
        rec.element[i] = static_cast<float>(recTenths.element[i] / 10.0);
    }
    EXPECT_EQ(rec.element[7], 12.5f);
    ASSERT_EQ(tarnnr::setMicResponseInt(&micTenths), 0);
    ASSERT_EQ(tarnnr::setRecResponseInt(&recTenths), 0);
    const TarnNR_Response fromTenths = response(70);
    ASSERT_EQ(tarnnr::setMicResponse(&mic), 0);
    ASSERT_EQ(tarnnr::setRecResponse(&rec), 0);
    const TarnNR_Response fromFloats = response(70);
    EXPECT_EQ(std::memcmp(&fromTenths, &fromFloats, sizeof fromTenths), 0);

    // 123 tenths is 12.3 dB: a microphone 12.3 dB hotter than -50 dB everywhere.
    TarnNR_Response_Int hot{};
    for (int16_t &v : hot.element)
        v = 123;
    tarnnr::setMicResponseInt(&hot);
    Inputs in;
    for (int i = 0; i < 65; ++i) {
        in.mic[i] = 12.3;
        in.rec[i] = rec.element[i];
    }
    params().matrix_gain[0] = 40;
    expectReference(0, in);
}

TEST_F(TarnnrModel, DefaultsReplaceResponsesSetBefore)
{
    TarnNR_Response flat;
    setFlat(flat.element, -40.0f);
    for (int16_t channel : {0, 1}) {
        tarnnr::state().currentChannel = channel;
        tarnnr::setMicResponse(&flat);
        tarnnr::setRecResponse(&flat);
    }
    tarnnr::loadModelDefaults();
    for (int16_t channel : {0, 1}) {
        tarnnr::state().currentChannel = channel;
        expectReference(50);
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
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.Low_Cut[0] = 9; }, [](TarnNR_Params &p) { p.Low_Cut[0] = 6; }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.Low_Cut[0] = -3; }, [](TarnNR_Params &p) { p.Low_Cut[0] = 0; }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.High_Cut[0] = 7; }, [](TarnNR_Params &p) { p.High_Cut[0] = 6; }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.High_Cut[0] = -1; }, [](TarnNR_Params &p) { p.High_Cut[0] = 0; }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.threshold[0] = 0; p.CRH[0] = 12; },
                       [](TarnNR_Params &p) { p.threshold[0] = 0; p.CRH[0] = 6; }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.threshold[0] = 0; p.CRL[0] = -2; },
                       [](TarnNR_Params &p) { p.threshold[0] = 0; p.CRL[0] = 0; }));
    EXPECT_TRUE(sameAs([](TarnNR_Params &p) { p.preamp_gain0[0] = 8; }, [](TarnNR_Params &p) { p.preamp_gain0[0] = 7; }));

    SetUp();
    params().Low_Cut[4] = 6;
    ear().activeProgram = 4;
    const TarnNR_Response last = response(80);
    ear().activeProgram = 9;
    const TarnNR_Response beyond = response(80);
    EXPECT_EQ(std::memcmp(&last, &beyond, sizeof last), 0);
}

} // namespace
