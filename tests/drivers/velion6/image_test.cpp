/*
 * Tests how an ear's parameters and configuration are packed into 16-bit words and read back. The
 * parameter image holds 20 words for each of the five programs, then the active program, the
 * volume position and a sum over the words before it; the configuration has four words and their
 * sum. Encoding writes into the image held in EarState, and decoding fills the record of a second
 * EarState, so a round trip compares two independent records. Other tests fix the position of
 * single fields, which a round trip alone could not show.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "drivers/common/elementframe.h"
#include "drivers/velion6/velion6image.h"
#include "drivers/velion6/velion6state.h"

namespace
{

using namespace velion6;

// An ear's records with every field set, and its image.
class Velion6ImageTest : public ::testing::Test
{
protected:
    // The remainders keep each value within its field: bands up to 20, gains up to 10, thresholds
    // up to 15, limits up to 11. Values change with row and program, so that exchanged rows or
    // programs show up. The ratios run from 1 to 5.5 in halves, which survive packing unchanged.
    void fillRecord(Velion6_Params &r)
    {
        r.ActiveProgram = 3;
        r.VcPosition = 17;
        for (int p = 0; p < programCount; ++p) {
            for (int b = 0; b < bandRowCount; ++b)
                (r.*bandRows<Velion6_Params>[b])[p] = static_cast<int16_t>((b + 3 * p) % 21);
            for (int k = 0; k < channelRowCount; ++k) {
                (r.*gainRows<Velion6_Params>[k])[p] = static_cast<int16_t>((k + p) % 11);
                (r.*tkRows<Velion6_Params>[k])[p] = static_cast<int16_t>((2 * k + p) % 16);
                (r.*expTkRows<Velion6_Params>[k])[p] = static_cast<int16_t>((k + 2 * p) % 16);
                (r.*mpoRows<Velion6_Params>[k])[p] = static_cast<int16_t>((k * p) % 12);
                (r.*ratioRows<Velion6_Params>[k])[p] = 1.0f + static_cast<float>(k + p) / 2.0f;
            }
            for (int i = 0; i < commonRowCount; ++i)
                (r.*commonRows<Velion6_Params>[i])[p]
                    = static_cast<int16_t>((i + p) % (commonHighBounds[i] + 1));
        }
    }

    EarState ear;
};

TEST_F(Velion6ImageTest, ProgramsRoundTripThroughTheImage)
{
    fillRecord(ear.params);
    encodeProgramWords(ear);
    const std::array<uint16_t, imageWords> image = ear.image;
    // The sum covers words 0 to 101 and so includes the active program and the volume position.
    EXPECT_EQ(image[102], drivercommon::wordSum(image.data(), 102));
    EXPECT_EQ(image[100], 3);
    EXPECT_EQ(image[101], 17);

    // Decodes in blocks of ten words, as a read delivers them: two blocks for each program, and an
    // eleventh from word 100 for the active program and the volume position.
    EarState read;
    for (int b = 0; b < 11; ++b)
        decodeReadBlock(read, b, image.data() + 10 * b);
    EXPECT_EQ(std::memcmp(&read.params, &ear.params, sizeof ear.params), 0)
        << "every field and ratio back";
    encodeProgramWords(read);
    EXPECT_EQ(read.image, image);
}

TEST_F(Velion6ImageTest, FieldPositionsInTheProgramWords)
{
    Velion6_Params &r = ear.params;
    // Ratio 1.0 packs to 0, so the ratio words of this program hold only what is set below.
    for (int k = 0; k < channelRowCount; ++k)
        (r.*ratioRows<Velion6_Params>[k])[1] = 1.0f;
    r.matrix_gain[1] = 47;
    r.input_mux[1] = 9;
    r.preamp_gain1[1] = 5;
    r.FBC_Enable[1] = 1;
    r.BEQ12_gain[1] = 20;
    r.C2_TK[1] = 15;
    r.Exp_Ratio[1] = 3;
    r.C2_ExpTK[1] = 6;
    r.Noise_Reduction[1] = 2;
    r.C6_MPO[1] = 11;
    r.C6_Ratio[1] = 2.0f;
    encodeProgramWords(ear);
    // Program 1 begins at word 20. The other programs are not looked at here.
    const uint16_t *w = ear.image.data() + 20;
    EXPECT_EQ(w[0], 9 | 5 << 7 | 5 << 10) << "matrix 47: fine 5, coarse 0";
    EXPECT_EQ(w[1], 1 << 15);
    EXPECT_EQ(w[6], 20 << 10);
    EXPECT_EQ(w[12], 16384) << "C6_Ratio 2.0";
    EXPECT_EQ(w[14], 15 << 12);
    EXPECT_EQ(w[16], 3 | 6 << 12);
    EXPECT_EQ(w[18], 2 << 14);
    EXPECT_EQ(w[19], 11 << 12);
}

TEST_F(Velion6ImageTest, AZeroRecordPacksToTheCoarseMatrixBitsAlone)
{
    for (int p = 0; p < programCount; ++p)
        for (int k = 0; k < channelRowCount; ++k)
            (ear.params.*ratioRows<Velion6_Params>[k])[p] = 1.0f;
    ear.params.ActiveProgram = 2;
    ear.params.VcPosition = 9;
    encodeProgramWords(ear);
    std::array<uint16_t, imageWords> expected {};
    // The coarse part of the matrix gain runs downward: gain 0 stores 7 in the top three bits, 7 *
    // 8192 = 57344, while gain 47 stores 0 there.
    for (int p = 0; p < programCount; ++p)
        expected[20 * p] = 57344;
    expected[100] = 2;
    expected[101] = 9;
    // The sum keeps its low 16 bits: 5 * 57344 + 2 + 9 = 286731 becomes 24587.
    expected[102] = static_cast<uint16_t>(5 * 57344 + 11);
    EXPECT_EQ(ear.image, expected);
}

// The codes match 32767 * (1 - 1 / ratio), rounded: 1.5 gives 10922.33 and so 10922. Ratios below
// 1 pack as 1 and those above 8 as 8.
TEST(Velion6RatioCodeTest, PackedAndReadRatios)
{
    const struct {
        float ratio;
        uint16_t code;
        float readBack;
    } cases[] = {
        { 1.0f, 0, 1.0f },
        { 1.5f, 10922, 1.5f },
        { 2.0f, 16384, 2.0f },
        { 3.0f, 21845, 3.0f },
        { 4.0f, 24575, 4.0f },
        { 8.0f, 28671, 8.0f },
        { 10.0f, 28671, 8.0f },
        { 0.5f, 0, 1.0f },
        { -2.0f, 0, 1.0f },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ratioCode(c.ratio), c.code) << c.ratio;
        EXPECT_FLOAT_EQ(ratioOfCode(c.code), c.readBack) << c.ratio;
    }
    // 40000 has the top bit set and counts as negative when taken as a signed word, so it reads as
    // the linear ratio.
    EXPECT_FLOAT_EQ(ratioOfCode(40000), 1.0f) << "a negative word";
    EXPECT_FLOAT_EQ(ratioOfCode(30000), 8.0f);
    // Reading rounds to two decimals: 32767 / 22767 = 1.439 becomes 1.44, and packing 1.44 gives
    // 10012.
    EXPECT_FLOAT_EQ(ratioOfCode(10000), 1.44f);
    EXPECT_EQ(ratioCode(ratioOfCode(10000)), 10012) << "the read ratio packs a little differently";
}

// Each field gets a value that is not zero, so that its place shows in the words. The auto save
// flag is not part of the configuration record but travels in bit 7 of the fourth word.
TEST(Velion6ConfigImageTest, ConfigurationWordsAndAutoSave)
{
    EarState ear;
    Velion6_Config &c = ear.config;
    c.Switch_Mode = 2;
    c.VC_Mode = 1;
    c.VC_DigitalNumSteps = 5;
    c.VC_DigitalStepSize = 3;
    c.Tone_Level = 7;
    c.Tone_Frequency = 5;
    c.number_of_programs = 3;
    c.Dir_Spacing = 6;
    c.Mic_Cal = 31;
    c.Power_On_Level = 2;
    c.Power_On_Delay = 1;
    c.VC_Enable = 1;
    c.Auto_Telecoil_Enable = 1;
    c.Low_Battery_Warning = 1;
    c.VC_AnalogRange = 4;
    c.Program_StartUp = 3;
    c.VC_StartUp = 25;
    ear.autoSave = 1;
    encodeConfigWords(ear);
    const uint16_t expected0 = 2 | 1 << 2 | 5 << 4 | 3 << 7 | 7 << 10 | 5 << 13;
    const uint16_t expected1 = 3 | 6 << 2 | 31 << 5 | 2 << 10 | 1 << 12 | 1 << 14;
    const uint16_t expected2 = 1 | 1 << 4 | 4 << 5 | 4 << 8;
    const uint16_t expected3 = 3 | 25 << 2 | 1 << 7;
    // The last word is the sum of the other four, cut to 16 bits.
    const std::array<uint16_t, configWords> words = { expected0, expected1, expected2, expected3,
        static_cast<uint16_t>(expected0 + expected1 + expected2 + expected3) };
    EXPECT_EQ(ear.configImage, words);

    EarState read;
    std::array<uint16_t, configWords> sent = words;
    // Clears bits 5 to 7 of the third word. The record must still come back complete, which shows
    // that no field is read from them; the 4 written there is a constant, and the analog range
    // sits from bit 8 up.
    sent[2] = static_cast<uint16_t>(sent[2] & ~(7 << 5));
    decodeConfigBlock(read, sent.data());
    EXPECT_EQ(std::memcmp(&read.config, &ear.config, sizeof ear.config), 0);
    EXPECT_EQ(read.autoSave, 1);
    encodeConfigWords(read);
    EXPECT_EQ(read.configImage[2], expected2) << "every write carries 4 in bits 5 to 7";
}

} // namespace
