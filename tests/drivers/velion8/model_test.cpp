/*
 * Runs the response model, which turns an input level into 65 output levels, and compares them
 * with numbers worked out by formula. A test starts from the reset state on the left ear, changes
 * fields of the parameters, the configuration or the ear, and calls response, which runs the model
 * and hands back a copy of its output. The copy matters because state().output is shared by both
 * ears and the next run overwrites it. Many checks look at the difference between two runs, so
 * that everything but the changed field cancels out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "drivers/velion8/velion8model.h"
#include "drivers/velion8/velion8programfields.h"
#include "drivers/velion8/velion8state.h"

namespace
{

using velion8::EarState;
using velion8::state;

// The model on the left ear, program 0, straight after the reset.
class Velion8ModelTest : public ::testing::Test
{
protected:
    // Also called inside a test to get back to the reset state between cases, so its steps have to
    // stay repeatable.
    void SetUp() override
    {
        state().currentChannel = 0;
        for (EarState &e : state().ears) {
            e.activeProgram = 0;
            e.platformId = velion8::ownPlatformId;
        }
        velion8::resetDriverState();
    }

    EarState &ear() { return state().currentEar(); }

    Velion8_Response response(int16_t level)
    {
        velion8::responseModel(level);
        return state().output;
    }

    // Each list entry points to a member array of the parameter record that is indexed by program.
    // Index 0 is the program SetUp makes active, so other programs keep their values.
    void setAll(velion8::ProgramField const (&list)[velion8::compressionChannels], int16_t value)
    {
        for (velion8::ProgramField field : list)
            (ear().params.*field)[0] = value;
    }
};

TEST_F(Velion8ModelTest, ResetStateAtFiftyDb)
{
    const Velion8_Response r = response(50);
    for (int j = 5; j < 65; ++j)
        EXPECT_NEAR(r.element[j], 101.90f, 0.005f) << "point " << j;
    // The band weights of points 0 to 4 add up to 0.95, 0.95, 0.95, 0.98 and 1.03.
    const float low[] = { 101.45f, 101.45f, 101.45f, 101.72f, 102.15f };
    // A weight of 0.95 is 20 log10(0.95) = -0.45 dB, and 101.90 - 0.45 is the 101.45 expected
    // here.
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(r.element[j], low[j], 0.005f) << "point " << j;
}

TEST_F(Velion8ModelTest, OutputLimitsAtNinetyDb)
{
    // The saturation level over the receiver reference, 20 log10(883883 / 32000)
    // = 28.825 dB, over the default receiver of 110 dB, less the 21 dB offset.
    const float limit = 117.825f;
    Velion8_Response r = response(90);
    for (int j = 0; j < 65; ++j)
        EXPECT_NEAR(r.element[j], limit, 0.001f) << "point " << j;

    setAll(velion8::fields::mpo, 0);
    r = response(90);
    for (int j = 0; j < 65; ++j)
        EXPECT_NEAR(r.element[j], 118.82f, 0.005f) << "step 0 is 1 dB above step 1, point " << j;

    // Code 15 is 14 steps of 2 dB below code 1, so the limit falls by 28 dB to 89.825 dB. Channel
    // 3 then goes back to code 1 and stands out at points 23 to 31.
    setAll(velion8::fields::mpo, 15);
    ear().params.C3_MPO[0] = 1;
    r = response(90);
    EXPECT_NEAR(r.element[22], limit - 28, 0.001f) << "channel 2 governs up to point 22";
    EXPECT_NEAR(r.element[23], limit, 0.001f) << "channel 3 governs from point 23";
    EXPECT_NEAR(r.element[31], limit, 0.001f);
    EXPECT_NEAR(r.element[32], limit - 28, 0.001f);
}

// Code 0 lifts the limit 1 dB; every further code lowers it 2 dB.
TEST_F(Velion8ModelTest, EachLimitCodeHasItsLevel)
{
    const float limit = 117.825f;
    for (int16_t code = 0; code < 16; ++code) {
        setAll(velion8::fields::mpo, code);
        const float expected = code == 0 ? limit + 1 : limit - 2.0f * (code - 1);
        const Velion8_Response r = response(90);
        for (int j : { 0, 30, 64 })
            EXPECT_NEAR(r.element[j], expected, 0.005f) << "code " << code << ", point " << j;
    }
}

// Each channel hears its window and compresses its own bands: with the
// microphone loud at one point only (the others 150 dB quieter), only the
// channels whose window holds it compress, at ratio 4 above the 40 dB knee,
// and each band shows at a point of its own.
TEST_F(Velion8ModelTest, EachChannelHearsItsWindowAndCutsItsBands)
{
    struct Case {
        int point;
        int channel; // 1-based
    };
    const Case cases[]
        = { { 2, 1 }, { 10, 2 }, { 26, 3 }, { 33, 4 }, { 42, 5 }, { 48, 6 }, { 55, 7 }, { 62, 8 } };
    // Both lists go by band. Channels 1 to 4 have one band each and channels 5 to 8 have two,
    // which makes twelve.
    const int bandPoint[12] = { 0, 15, 28, 35, 40, 44, 48, 49, 53, 57, 60, 63 };
    const int bandChannel[12] = { 1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8 };
    for (const Case &c : cases) {
        // Starts each case from the reset state, since the microphone, knee and ratio values of
        // the case before would otherwise stay.
        SetUp();
        for (float &m : ear().mic.element)
            m = -200.0f;
        ear().mic.element[c.point] = -50.0f;
        // The knee is lowered before both runs, so the ratio is the one thing that differs and the
        // cut is the compression alone.
        setAll(velion8::fields::knee, 0);
        const Velion8_Response linear = response(90);
        setAll(velion8::fields::ratio, 15);
        const Velion8_Response compressed = response(90);
        for (int b = 0; b < 12; ++b) {
            const int j = bandPoint[b];
            // Point 48 is the one value that stands in both lists. Channel 6 is still checked in
            // that case, through band 8 at point 49.
            if (j == c.point)
                continue;
            const float cut = linear.element[j] - compressed.element[j];
            if (bandChannel[b] == c.channel) {
                EXPECT_GT(cut, 5.0f) << "point " << c.point << ", band " << b + 1;
            } else if (b > 0) {
                EXPECT_NEAR(cut, 0.0f, 0.01f) << "point " << c.point << ", band " << b + 1;
            }
        }
    }
}

TEST_F(Velion8ModelTest, CompressionAboveTheKnee)
{
    setAll(velion8::fields::ratio, 10); // ratio 2.0
    setAll(velion8::fields::knee, 0); // knee 40 dB
    // Without compression the 101.90 dB seen at 50 dB input would grow to 141.90 dB. Ratio 2 takes
    // away half the excess, and 141.90 - 24.97 = 116.93 dB is still under the output limit of
    // 117.825 dB, which would otherwise hide the result.
    const Velion8_Response r = response(90);
    for (int j = 5; j < 65; ++j)
        EXPECT_NEAR(r.element[j], 116.93f, 0.005f)
            << "excess 49.94 dB, reduction 24.97 dB, point " << j;
}

TEST_F(Velion8ModelTest, RatioStepZeroIsLinear)
{
    setAll(velion8::fields::knee, 0);
    const Velion8_Response quiet = response(40);
    // 60 dB is well above the 40 dB knee, so a ratio other than 1 would make the difference
    // smaller than 20 dB.
    const Velion8_Response louder = response(60);
    for (int j = 0; j < 65; ++j)
        EXPECT_NEAR(louder.element[j] - quiet.element[j], 20.0f, 0.001f) << "point " << j;
}

TEST_F(Velion8ModelTest, FieldsTheModelDoesNotRead)
{
    const Velion8_Response before = response(65);
    Velion8_Params &p = ear().params;
    p.preamp_gain1[0] = 7;
    p.Noise_Reduction[0] = 4;
    p.FBC_Enable[0] = 0;
    p.TimeConstants[0] = 0;
    // This gain belongs to program 1 while program 0 is active; the fields above are those of
    // program 0 itself.
    p.matrix_gain[1] = 47;
    ear().config.Tone_Level = 6;
    const Velion8_Response after = response(65);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(Velion8ModelTest, DirectionalTermOnlyOnPlatformTenForModesFourToSix)
{
    ear().config.Dir_Spacing = 5; // 10 mm
    const Velion8_Response omni = response(50);
    // The time sound needs from one port to the other at 342 m/s. Each directional mode adds a
    // delay of its own to it: the same time again in mode 4, less in modes 5 and 6.
    const float travel = 0.010f / 342.0f;
    struct Case {
        int16_t platform;
        int16_t mode;
        float delay; // negative: no term
    };
    const Case cases[] = {
        { 10, 4, travel },
        { 10, 5, travel / std::sqrt(3.0f) },
        { 10, 6, travel / 3 },
        { 10, 7, -1 },
        { 10, 9, -1 },
        { 10, 3, -1 },
        { 23, 4, -1 },
    };
    for (const Case &c : cases) {
        ear().platformId = c.platform;
        ear().params.input_mux[0] = c.mode;
        const Velion8_Response r = response(50);
        float f = 198.425f;
        // Points are a twelfth of an octave apart, so f has to advance with j in the loop header;
        // after twelve points it has doubled.
        for (int j = 0; j < 65; ++j, f *= static_cast<float>(std::pow(2.0, 1.0 / 12))) {
            // Mode 4 at point 12: 6.283 * 396.85 * 0.020 / 342 is 0.1458, or -16.7 dB.
            const float term = c.delay < 0 ? 0 : 20 * std::log10(6.283f * f * (travel + c.delay));
            EXPECT_NEAR(r.element[j] - omni.element[j], term, 0.01f)
                << "platform " << c.platform << " mode " << c.mode << " point " << j;
        }
    }
}

// Dir_Spacing chooses the port spacing of the directional term: 5 to 10, 12
// and 14 mm.
TEST_F(Velion8ModelTest, EachPortSpacingSetsTheDirectionalTerm)
{
    const float spacing[8] = { 0.005f, 0.006f, 0.007f, 0.008f, 0.009f, 0.010f, 0.012f, 0.014f };
    ear().platformId = 10;
    const Velion8_Response omni = response(50);
    // Point 12 lies at 198.425 x 2 = 396.85 Hz.
    for (int16_t index = 0; index < 8; ++index) {
        ear().config.Dir_Spacing = index;
        ear().params.input_mux[0] = 4;
        // The factor 2 stands for the travel time plus the equal delay of mode 4. Index 0, 5 mm,
        // gives 0.0729 or -22.7 dB; index 7, 14 mm, gives -13.8 dB.
        const float term = 20 * std::log10(6.283f * 396.85f * 2 * spacing[index] / 342.0f);
        EXPECT_NEAR(response(50).element[12] - omni.element[12], term, 0.01f)
            << "spacing " << index;
        ear().params.input_mux[0] = 0;
    }
}

TEST_F(Velion8ModelTest, VolumeControl)
{
    const Velion8_Response open = response(50);
    struct Case {
        int16_t enable;
        int16_t mode;
        int16_t range;
        int16_t stepsize;
        int16_t position;
        float drop;
    };
    // In modes 0 and 4 the drop is the range times position / 32, with 50, 40, 30, 20 and 10 dB
    // for ranges 0 to 4: 50 * 31 / 32 = 48.4375. Range 9 acts like 4. In modes 1 to 3 it is
    // position times (stepsize + 1), so position 3 with stepsize 2 gives 9 dB. Enable 0 removes
    // the drop, while 2 works like 1.
    const Case cases[] = {
        { 1, 0, 0, 0, 31, 48.4375f },
        { 1, 0, 1, 0, 8, 10.0f },
        { 1, 0, 2, 0, 8, 7.5f },
        { 1, 4, 3, 0, 8, 5.0f },
        { 1, 0, 4, 0, 8, 2.5f },
        { 1, 0, 9, 0, 8, 2.5f },
        { 1, 1, 0, 2, 3, 9.0f },
        { 1, 3, 0, 0, 5, 5.0f },
        { 0, 1, 0, 2, 3, 0.0f },
        { 2, 2, 0, 1, 4, 8.0f },
    };
    for (const Case &c : cases) {
        Velion8_Config &config = ear().config;
        config.VC_Enable = c.enable;
        config.VC_Mode = c.mode;
        config.VC_Analog_Range = c.range;
        config.VC_Digital_Stepsize = c.stepsize;
        config.VC_pos = c.position;
        const Velion8_Response r = response(50);
        for (int j = 0; j < 65; j += 8)
            EXPECT_NEAR(open.element[j] - r.element[j], c.drop, 0.001f)
                << "mode " << c.mode << " range " << c.range << " point " << j;
    }
}

TEST_F(Velion8ModelTest, StepsOutsideTheirTablesTakeTheNearestRow)
{
    Velion8_Params &p = ear().params;
    // Takes the output of the last run as the expected one. Each use therefore needs a run with
    // the value at the table's edge just before the value outside it is set, and no other run in
    // between.
    auto same = [this](const char *what) {
        const Velion8_Response expected = state().output;
        const Velion8_Response r = response(70);
        EXPECT_EQ(std::memcmp(&expected, &r, sizeof r), 0) << what;
    };
    p.preamp_gain0[0] = 0;
    response(70);
    p.preamp_gain0[0] = -3;
    same("preamp below the table");
    p.preamp_gain0[0] = 7;
    response(70);
    p.preamp_gain0[0] = 9;
    same("preamp above the table");
    p.C4_MPO[0] = 0;
    response(70);
    p.C4_MPO[0] = -1;
    same("output limit below the table");
    ear().config.Dir_Spacing = 7;
    // The spacing shows in the output only with the directional term, so mode 4 and platform 10
    // are set before the reference run.
    p.input_mux[0] = 4;
    ear().platformId = 10;
    response(70);
    ear().config.Dir_Spacing = 40;
    same("spacing above the table");
    p.matrix_gain[4] = 30;
    // Program 4 is the last of the five, so program 9 has to give its response byte for byte.
    ear().activeProgram = 4;
    response(70);
    ear().activeProgram = 9;
    same("a program beyond the records takes the last");
}

TEST_F(Velion8ModelTest, EachEarHasItsResponsesAndTheOutputIsShared)
{
    // The default receiver is 110 dB, so the right ear is 10 dB quieter at every point.
    std::fill(
        std::begin(state().ears[1].rec.element), std::end(state().ears[1].rec.element), 100.0f);
    // A tenth of the default saturation lowers the output limit by 20 dB.
    state().ears[1].saturation = 883883.0f / 10;
    const Velion8_Response left = response(50);
    state().currentChannel = 1;
    EXPECT_NEAR(response(40).element[30], left.element[30] - 20, 0.001f)
        << "10 dB less input, 10 dB less receiver";
    const float right = response(90).element[30];
    // The left ear's limit of 117.825 dB less 20 and 10 dB is 87.825 dB.
    EXPECT_NEAR(right, 87.82f, 0.005f) << "20 dB less saturation, 10 dB less receiver";
    state().currentChannel = 0;
    // Back on the left ear the output returns to its own limit, 30 dB above the right one, so the
    // changes to ear 1 did not reach ear 0.
    response(90);
    EXPECT_NEAR(state().output.element[30] - right, 30.0f, 0.001f) << "one output, the last run's";
}

} // namespace
