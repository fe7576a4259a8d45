/*
 * Checks how an ear's settings are packed into its 64 image words and taken back out.
 * encodeProgramWords writes ten programs of six words, then the configuration words and the sum in
 * word 63. decodeReadBlock reverses this four words at a time, and clampRead afterwards holds the
 * fields to their ranges. encodeMdaWords puts the manufacturer data into the first 16 words of the
 * same image.
 */
#include <gtest/gtest.h>

#include "drivers/varnelleg/varnellegimage.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace
{

using varnelleg::EarState;

// Hands over words 4 x block to 4 x block + 3; in block 4, for example, w2 is word 18, the first
// word of program 3.
void readBlock(EarState &ear, int block, uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3)
{
    const uint16_t words[4] = { w0, w1, w2, w3 };
    varnelleg::decodeReadBlock(ear, block, words);
}

TEST(VarnellEGImage, AllZeroRecordsPackToTheVolumeStepsAndTheirSum)
{
    EarState ear;
    varnelleg::encodeProgramWords(ear);
    for (int w = 0; w < 63; ++w)
        EXPECT_EQ(ear.image.word(w), w % 6 == 0 && w < 60 ? 0x7000 : 0) << w;
    // Ten times 0x7000 is 0x46000, of which 16 bits keep 0x6000.
    EXPECT_EQ(ear.image.word(63), 0x6000);
}

// The gain is 6 x (7 - coarse) + fine, so the coarse step counts downwards: 41 = 6 x 6 + 5 packs
// to 1 and 5, and gain 0 to 7 and 0.
TEST(VarnellEGImage, MatrixGainSplitsIntoCoarseAndFineSteps)
{
    struct Case {
        int16_t gain;
        int coarse;
        int fine;
    };
    for (const Case c : { Case { 47, 0, 5 }, Case { 42, 0, 0 }, Case { 41, 1, 5 }, Case { 5, 7, 5 },
             Case { 0, 7, 0 } }) {
        EarState ear;
        ear.params.matrix_gain[3] = c.gain;
        varnelleg::encodeProgramWords(ear);
        const uint16_t word = ear.image.word(18);
        EXPECT_EQ((word >> 12) & 7, c.coarse) << c.gain;
        EXPECT_EQ((word >> 9) & 7, c.fine) << c.gain;
        EarState back;
        readBlock(back, 4, 0, 0, word, 0);
        EXPECT_EQ(back.params.matrix_gain[3], c.gain);
    }
}

TEST(VarnellEGImage, ConfigurationWordsAndTheAtcBit)
{
    EarState ear;
    ear.config.ATC = 1;
    ear.config.VC_Mode = 2;
    ear.config.VC_MAP = 1;
    ear.config.SW_Mode = 2;
    ear.config.number_of_programs = 9;
    ear.config.TKCal = 31;
    ear.config.OpMode = 3;
    ear.config.VC_pos = 21;
    ear.params.Time_Constants[9] = 15;
    // Only the three low bits of -1 may be stored, giving 7; unmasked, the sign bits would run
    // into bit 15.
    ear.params.threshold[9] = -1;
    varnelleg::encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(59), 1 << 15 | 15 << 11) << "ATC only in program 9's last word";
    EXPECT_EQ(ear.image.word(5), 0);
    EXPECT_EQ(ear.image.word(58), 7 << 12) << "a negative value stays in its field";
    EXPECT_EQ(ear.image.word(60), 2 | 2 << 13 | 1 << 15);
    EXPECT_EQ(ear.image.word(61), 9 | 31 << 9 | 3 << 14);
    EXPECT_EQ(ear.image.word(62), 0) << "the position is never written";
}

TEST(VarnellEGImage, AReadTakesTheFieldsAndTheLimits)
{
    EarState ear;
    // Coarse 0 and fine 7 decode to 42 + 7 = 49, which no valid gain packs to; the read keeps it
    // until clampRead lowers it to 47.
    readBlock(ear, 12, 0x0E07, 0, 0, 0); // word 48 is program 8's first
    readBlock(ear, 15, 0, 0x3E00, 0x8015, 0x1234);
    EXPECT_EQ(ear.params.matrix_gain[8], 49);
    EXPECT_EQ(ear.params.input_mux[8], 7);
    EXPECT_EQ(ear.config.TKCal, 31);
    EXPECT_EQ(ear.config.VC_pos, 21) << "bit 15 of word 62 is not part of it";
    EXPECT_EQ(varnelleg::state().imageChecksum, 0x1234);
    ear.params.CR1[9] = 7;
    varnelleg::clampRead(ear.params, ear.config);
    EXPECT_EQ(ear.params.matrix_gain[8], 47);
    EXPECT_EQ(ear.params.input_mux[8], 7) << "a read keeps inputs up to 9";
    EXPECT_EQ(ear.params.CR1[9], 6);
    EXPECT_EQ(ear.config.TKCal, 31) << "all five bits of the field are kept";
    EXPECT_EQ(ear.config.VC_pos, 21);
}

TEST(VarnellEGImage, ManufacturerDataAreaWords)
{
    EarState ear;
    ear.mda.Platform_ID = 19;
    ear.mda.reserved1 = 0x0102;
    ear.mda.reserved2 = 0x0304;
    ear.mda.MANF_ID = 5;
    // Wider than a word, so only 0x2345 is stored. Platform_ID and test reach neither the words
    // nor their sum.
    ear.mda.MANF_reserve_1 = 0x12345;
    ear.mda.MANF_reserve_10 = 10;
    ear.mda.test = 77;
    varnelleg::encodeMdaWords(ear);
    const uint16_t expected[16] = { 0x0102, 0x0304, 5, 0x2345, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0,
        static_cast<uint16_t>(0x0102 + 0x0304 + 5 + 0x2345 + 10) };
    for (int w = 0; w < 16; ++w)
        EXPECT_EQ(ear.image.word(w), expected[w]) << w;

    // This checksum also counts the platform and the version, the latter as one word, 2 x 256 + 3
    // = 0x0203. Of 0x10001 only the low 16 bits count, adding 1.
    EG_MDA only {};
    only.MANF_ID = 5;
    EXPECT_EQ(varnelleg::manufacturingChecksum(only), 5);
    only.AlgVer_Major = 2;
    only.AlgVer_Minor = 3;
    only.Platform_ID = 19;
    only.MANF_reserve_2 = 0x10001;
    EXPECT_EQ(varnelleg::manufacturingChecksum(only), 5 + 0x0203 + 19 + 1);
}

} // namespace
