// Coefficient format, preset sections and the response of one section.
#include <cmath>

#include "chipcore/errorcode.h"
#include "velion16fixture.h"

namespace
{

TEST_F(Velion16Test, M2P22CodesBothWays)
{
    // One is 2^22, or 0x400000, in a 24-bit two's complement word, so the range runs from -2 to
    // just under 2. A value of 2.0 would need 0x800000, which already means -2, and is therefore
    // held at 0x7FFFFF.
    const struct {
        float value;
        int code;
    } toCode[] = { { 1.0f, 0x400000 }, { -1.0f, 0xC00000 }, { -2.0f, 0x800000 }, { 2.0f, 0x7FFFFF },
        { 0.5f, 0x200000 }, { -0.0f, 0 } };
    for (const auto &c : toCode)
        EXPECT_EQ(ProbeVelion16::convert_Decimal_to_M2P22(c.value), c.code) << c.value;
    // Going back, bit 23 has to count as the sign: 0xFFFFFF is -1 / 2^22, not a value near 4.
    EXPECT_FLOAT_EQ(ProbeVelion16::convert_M2P22_to_Decimal(0x7FFFFF), 1.9999998f);
    EXPECT_FLOAT_EQ(ProbeVelion16::convert_M2P22_to_Decimal(0x800000), -2.0f);
    EXPECT_FLOAT_EQ(ProbeVelion16::convert_M2P22_to_Decimal(0xFFFFFF), -1.0f / 4194304.0f);
}

TEST_F(Velion16Test, SectionResponses)
{
    // With b0 = 1 and the other coefficients 0 the output equals the input, so the response is 0
    // dB throughout.
    const FrArray flat = Velion16::Biquad_Response(1, 0, 0, 0, 0);
    for (float v : flat)
        EXPECT_NEAR(v, 0.0f, 1e-6f);
    const BiquadSection s = ProbeVelion16::preset_data_Biquads(4, Velion16::inputFilterKind);
    const FrArray lowCut = Velion16::Biquad_Response(s[0], s[1], s[2], s[3], s[4]);
    EXPECT_NEAR(lowCut[0], -28.2f, 0.05f) << "200 Hz";
    EXPECT_NEAR(lowCut[64], 0.0f, 1e-5f) << "7559 Hz";
    // The grid: 200, 212, 224 ... 980, 1037 ... 7559 Hz.
    const double step = (std::log10(8000.0) - std::log10(200.0)) / 65.0;
    // Finds the index by walking the grid instead of fixing it. Point 28 lies at about 979.8 Hz,
    // so the rounding matters: without it the loop would pass that point and stop at 29.
    int at980 = 0;
    while (std::round(std::pow(10.0, std::log10(200.0) + at980 * step)) < 980)
        ++at980;
    EXPECT_NEAR(lowCut[at980], -3.19f, 0.01f);
    EXPECT_NEAR(lowCut[at980 + 1], -2.70f, 0.01f);
}

// The section's magnitude at f Hz, straight from its transfer function.
double magnitudeDb(const BiquadSection &s, double f)
{
    // Puts z = e^(jw) into the section at a sample rate of 16 kHz. The five values are b0, b1, b2,
    // a1 and a2, with a leading denominator coefficient of 1 that is not stored. The squares are
    // never rooted, hence the factor 10 in place of 20.
    const double w = 2.0 * M_PI * f / 16000.0;
    const double nr = s[0] + s[1] * std::cos(w) + s[2] * std::cos(2 * w);
    const double ni = -s[1] * std::sin(w) - s[2] * std::sin(2 * w);
    const double dr = 1.0 + s[3] * std::cos(w) + s[4] * std::cos(2 * w);
    const double di = -s[3] * std::sin(w) - s[4] * std::sin(2 * w);
    return 10.0 * std::log10((nr * nr + ni * ni) / (dr * dr + di * di));
}

// The exact second grid frequency is about 211.7 Hz, yet the response has to be taken at 212 Hz.
// On the slope of a low cut that difference is some hundredths of a dB, which the tolerance of
// 1e-4 can tell apart.
TEST_F(Velion16Test, SectionResponsesLieOnTheirOwnGridOfWholeHertz)
{
    const struct {
        int point;
        double hz;
    } grid[] = { { 0, 200 }, { 1, 212 }, { 2, 224 }, { 3, 237 }, { 4, 251 }, { 28, 980 },
        { 29, 1037 }, { 60, 6024 }, { 61, 6375 }, { 62, 6748 }, { 63, 7142 }, { 64, 7559 } };
    for (int type : { 1, 4, 9 }) {
        const BiquadSection s = ProbeVelion16::preset_data_Biquads(type, Velion16::inputFilterKind);
        const FrArray response = Velion16::Biquad_Response(s[0], s[1], s[2], s[3], s[4]);
        for (const auto &g : grid)
            EXPECT_NEAR(response[g.point], magnitudeDb(s, g.hz), 1e-4)
                << "type " << type << " point " << g.point;
    }
}

TEST_F(Velion16Test, PresetSections)
{
    // An unknown type or kind gives five zeros, which differs from the flat section with its b0 of
    // 1.
    const BiquadSection zeros {};
    EXPECT_EQ(ProbeVelion16::preset_data_Biquads(10, 4), zeros);
    EXPECT_EQ(ProbeVelion16::preset_data_Biquads(1, 5), zeros);
    EXPECT_EQ(ProbeVelion16::preset_data_Biquads(0, 0), zeros) << "kinds 0 to 3 start at type 1";
    EXPECT_EQ(ProbeVelion16::preset_data_Biquads(1, 2), (BiquadSection { 1, 0, 0, 0, 0 }));
    // The same designs among the kinds: high-pass 500 and 1000 Hz.
    const struct {
        int type;
        int kind;
        int lowCutType;
    } same[] = { { 2, 0, 2 }, { 3, 2, 4 } };
    // Type numbers do not carry over between kinds: the 1000 Hz high-pass is type 3 of kind 2 but
    // type 4 of kind 4.
    for (const auto &c : same) {
        const BiquadSection designed = ProbeVelion16::preset_data_Biquads(c.type, c.kind);
        const BiquadSection stored = ProbeVelion16::preset_data_Biquads(c.lowCutType, 4);
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(designed[k], stored[k], 5e-6f)
                << c.kind << "/" << c.type << " coefficient " << k;
    }
    // At zero frequency z is 1, so the gain is (b0 + b1 + b2) / (1 + a1 + a2); equal sums mean a
    // gain of one.
    const BiquadSection lowPass = ProbeVelion16::preset_data_Biquads(8, 1);
    EXPECT_NEAR(lowPass[0] + lowPass[1] + lowPass[2], 1.0f + lowPass[3] + lowPass[4], 1e-5f)
        << "a low-pass section passes direct current unchanged";
}

TEST_F(Velion16Test, NoCoefficientNameIsKnown)
{
    Velion16 driver;
    EXPECT_EQ(driver.setConfigBiquads({ { "b0", 1.5f }, { "a1", 2.5f } }), vxInvalidParameterName);
    // The names come out sorted, not in the order given, and a closing line for the call makes the
    // third entry. The message drops the fraction, so 2.5 reads as 2.
    const MessageQueue queue = driver.getErrorQueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0], "Biquad parameter misspelled: \"a1\" Value: 2");
    EXPECT_EQ(queue[1], "Biquad parameter misspelled: \"b0\" Value: 1");
    EXPECT_TRUE(driver.getConfigBiquads().empty());
    EXPECT_EQ(driver.setConfigBiquads({}), vxOK);

    driver.clearErrorQueue();
    // These values do not fit an integer or lose their sign: -1e30 is printed in full, NaN stays
    // readable and -0.5 becomes 0 without a minus.
    EXPECT_EQ(driver.setConfigBiquads({ { "huge", -1e30f }, { "nan", NAN }, { "small", -0.5f } }),
        vxInvalidParameterName);
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue {
            "Biquad parameter misspelled: \"huge\" Value: -1000000015047466219876688855040",
            "Biquad parameter misspelled: \"nan\" Value: nan",
            "Biquad parameter misspelled: \"small\" Value: 0",
            line("Velion16::setConfigBiquads", vxInvalidParameterName) }));
}

} // namespace
