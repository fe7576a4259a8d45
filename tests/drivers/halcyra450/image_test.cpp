/*
 * Checks how an ear's parameter and configuration records are packed into 16-bit image words and
 * unpacked again. encodeProgramWords builds the words from the records in one go, while
 * decodeReadBlock takes four words at a time and writes both the records and the image. Words 0 to
 * 29 hold five programs of six words, the configuration follows, word 47 is the sum and words 48
 * to 51 are a status block that is read but not built. The last test uses the shared state of both
 * ears; the others work on local records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "drivers/halcyra450/halcyra450defaults.h"
#include "drivers/halcyra450/halcyra450image.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace
{

using halcyra450::EarState;

// Block n covers words 4n to 4n + 3, so block 8 is words 32 to 35 and w1 is word 33.
void readBlock(EarState &ear, int block, uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3)
{
    const uint16_t words[4] = { w0, w1, w2, w3 };
    halcyra450::decodeReadBlock(ear, block, words);
}

TEST(Halcyra450Image, AllZeroRecordsPackToTheVolumeStepsAndTheirSum)
{
    EarState ear;
    halcyra450::encodeProgramWords(ear);
    // A matrix gain of 0 is coarse step 7, and 7 << 12 is 0x7000 in the first word of each
    // program. Five of these add up to 0x23000, of which the sum in word 47 keeps the low 16 bits,
    // 0x3000.
    for (int w = 0; w < 47; ++w)
        EXPECT_EQ(ear.image.word(w), w % 6 == 0 && w < 30 ? 0x7000 : 0) << w;
    EXPECT_EQ(ear.image.word(47), 0x3000);
    EXPECT_EQ(ear.config.reserved4, 0x3000);
}

TEST(Halcyra450Image, MatrixGainSplitsIntoCoarseAndFineSteps)
{
    struct Case {
        int16_t gain;
        int fine;
        int coarse;
    };
    // The gain splits by six: fine is the remainder and coarse is 7 less the quotient. For 41 the
    // quotient is 6 and the remainder 5, which gives coarse 1 and fine 5.
    for (const Case c : { Case { 47, 5, 0 }, Case { 42, 0, 0 }, Case { 41, 5, 1 },
             Case { 36, 0, 1 }, Case { 0, 0, 7 } }) {
        EarState ear;
        ear.params.matrix_gain[1] = c.gain;
        halcyra450::encodeProgramWords(ear);
        const uint16_t word = ear.image.word(6);
        EXPECT_EQ((word >> 9) & 7, c.fine) << c.gain;
        EXPECT_EQ((word >> 12) & 7, c.coarse) << c.gain;
        EarState back;
        // Word 6 is the first word of program 1 and the third word of block 1, hence the position
        // of the argument.
        readBlock(back, 1, 0, 0, word, 0);
        EXPECT_EQ(back.params.matrix_gain[1], c.gain);
    }
}

TEST(Halcyra450Image, FieldsLieWhereTheInstrumentKeepsThem)
{
    EarState ear;
    ear.params.input_mux[0] = 5;
    ear.params.preamp_gain1[0] = 3;
    ear.params.FBC_Enable[0] = 1;
    ear.params.BEQ4_gain[0] = 0xA;
    ear.params.threshold[0] = 6;
    ear.params.Cal_Input[0] = 1;
    ear.params.Mic_Cal[0] = 31;
    ear.params.Noise_Reduction[0] = 2;
    ear.params.CD_ratio[4] = 6;
    ear.config.VC_Range = 4;
    ear.config.Tone_Frequency = 3;
    ear.config.Switch_Tone = 1;
    ear.config.VC_MAP = 1;
    ear.config.CoilPGM = 7;
    ear.config.number_of_programs = 3;
    ear.config.MANF_ID = 0x1234;
    ear.config.reserved3 = 0x2222;
    ear.config.MANF_reserve_1 = 100000;
    ear.config.T1_POS = 55;
    ear.config.VC_Pos = 9;
    // A gain of 42 gives coarse 0 and fine 0, so word 0 shows just the other fields.
    ear.params.matrix_gain[0] = 42;
    halcyra450::encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(0), 5 | 3 << 6 | 1 << 15);
    EXPECT_EQ(ear.image.word(1), 0xA000);
    EXPECT_EQ(ear.image.word(4), 6 << 12 | 1 << 15);
    EXPECT_EQ(ear.image.word(5), 2 << 9 | 31 << 11);
    EXPECT_EQ(ear.image.word(28), 6 << 9);
    EXPECT_EQ(ear.image.word(30), 4 << 6 | 3 << 11);
    EXPECT_EQ(ear.image.word(31), 1 << 10 | 1 << 15);
    EXPECT_EQ(ear.image.word(32), 3 << 6 | 7 << 13);
    EXPECT_EQ(ear.image.word(33), 0x1234) << "MANF_ID goes out whole";
    EXPECT_EQ(ear.image.word(36), 0x2222);
    // The field is wider than a word: 100000 goes out as 0x86A0, its low 16 bits.
    EXPECT_EQ(ear.image.word(37), 100000 & 0xFFFF);
    EXPECT_EQ(ear.image.word(48), 0) << "the status block is never built";
}

TEST(Halcyra450Image, ValuesOutsideTheirFieldsDoNotSpill)
{
    EarState ear;
    // Fields are cut to their width: -1 becomes 7 in three bits, and 16 becomes 0 in the four bits
    // of BEQ1_gain. The matrix gain is limited before it is split, so -5 packs like 0, with coarse
    // step 7.
    ear.params.input_mux[4] = -1;
    ear.params.matrix_gain[4] = -5;
    ear.params.BEQ1_gain[4] = 16;
    ear.config.TK_MAP = -1;
    halcyra450::encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(24), 7 | 7 << 12) << "three bits of input_mux, matrix gain held to 0";
    EXPECT_EQ(ear.image.word(25), 0);
    EXPECT_EQ(ear.image.word(32), 7);
}

TEST(Halcyra450Image, DecodingTakesEachFieldWhereItLies)
{
    EarState ear;
    ear.config.reserved2 = 77;
    ear.config.reserved3 = 5;
    readBlock(ear, 8, 0x00FF, 0x1234, 0x0042, 0x0999);
    EXPECT_EQ(ear.config.TK_MAP, 7);
    EXPECT_EQ(ear.config.HC_MAP, 7);
    EXPECT_EQ(ear.config.number_of_programs, 3);
    EXPECT_EQ(ear.config.MANF_ID, 0x34) << "the low byte of word 33";
    EXPECT_EQ(ear.config.reserved1, 0x42);
    EXPECT_EQ(ear.config.reserved2, 77) << "word 35 is not read back";
    readBlock(ear, 9, 0x0777, 0xFFFF, 0, 0);
    // Word 36 carried 0x0777, yet the field keeps its 5: this word is not taken on a read,
    // although encoding writes it.
    EXPECT_EQ(ear.config.reserved3, 5);
    EXPECT_EQ(ear.config.MANF_reserve_1, 0xFFFF);
    readBlock(ear, 11, 0, 0, 3, 0xBEEF);
    EXPECT_EQ(ear.config.MANF_reserve_10, 3);
    // The cast compares bit patterns, so the sign of the stored field does not matter.
    EXPECT_EQ(static_cast<uint16_t>(ear.config.reserved4), 0xBEEF);
    // Each control position takes one byte, the lower-numbered one in the upper byte: 0x0A0B gives
    // 10 and 11. VC_Pos comes from the low byte of word 50 alone.
    readBlock(ear, 12, 0x0A0B, 0x0C0D, 0xFF15, 0x4321);
    EXPECT_EQ(ear.config.T1_POS, 10);
    EXPECT_EQ(ear.config.T2_POS, 11);
    EXPECT_EQ(ear.config.T3_POS, 12);
    EXPECT_EQ(ear.config.T4_POS, 13);
    EXPECT_EQ(ear.config.VC_Pos, 0x15);
    EXPECT_EQ(ear.config.reserved2, 0x4321);

    // Block 1 holds words 4 and 5 of program 0 and words 0 and 1 of program 1.
    readBlock(ear, 1, 0x3000, 0x0006, 0x0E07, 0x000F);
    EXPECT_EQ(ear.params.threshold[0], 3);
    EXPECT_EQ(ear.params.Low_Cut[0], 6);
    EXPECT_EQ(ear.params.input_mux[1], 7);
    // 0x0E07 has coarse 0 and fine 7, which gives 42 + 7 = 49, more than the 47 that encoding
    // produces at most. Limiting the value is not the decoder's work.
    EXPECT_EQ(ear.params.matrix_gain[1], 49) << "any step pattern is taken";
    EXPECT_EQ(ear.params.BEQ1_gain[1], 15);
    // The raw word is stored in the image as well as being split into fields.
    EXPECT_EQ(ear.image.word(6), 0x0E07);
}

// Every program field of all five programs of both ears, over records that
// held other values.
TEST(Halcyra450Image, DefaultsOfBothEars)
{
    using P = Halcyra450_Params;
    struct Default {
        const char *name;
        // A pointer to the member array, so that one loop can fill and check the field in all five
        // programs.
        int16_t (P::*field)[5];
        int16_t value;
    };
    const Default defaults[] = {
        { "input_mux", &P::input_mux, 1 },
        { "preamp_gain0", &P::preamp_gain0, 4 },
        { "preamp_gain1", &P::preamp_gain1, 4 },
        { "CA_ratio", &P::CA_ratio, 0 },
        { "CB_ratio", &P::CB_ratio, 0 },
        { "CC_ratio", &P::CC_ratio, 0 },
        { "CD_ratio", &P::CD_ratio, 0 },
        { "threshold", &P::threshold, 6 },
        { "Low_Cut", &P::Low_Cut, 0 },
        { "High_Cut", &P::High_Cut, 0 },
        { "Noise_Reduction", &P::Noise_Reduction, 0 },
        { "BEQ1_gain", &P::BEQ1_gain, 12 },
        { "BEQ2_gain", &P::BEQ2_gain, 12 },
        { "BEQ3_gain", &P::BEQ3_gain, 12 },
        { "BEQ4_gain", &P::BEQ4_gain, 12 },
        { "BEQ5_gain", &P::BEQ5_gain, 12 },
        { "BEQ6_gain", &P::BEQ6_gain, 12 },
        { "BEQ7_gain", &P::BEQ7_gain, 12 },
        { "BEQ8_gain", &P::BEQ8_gain, 12 },
        { "BEQ9_gain", &P::BEQ9_gain, 12 },
        { "BEQ10_gain", &P::BEQ10_gain, 12 },
        { "BEQ11_gain", &P::BEQ11_gain, 12 },
        { "BEQ12_gain", &P::BEQ12_gain, 12 },
        { "matrix_gain", &P::matrix_gain, 15 },
        { "MPO_level", &P::MPO_level, 1 },
        { "FBC_Enable", &P::FBC_Enable, 0 },
        { "Cal_Input", &P::Cal_Input, 0 },
        { "Mic_Cal", &P::Mic_Cal, 0 },
    };
    for (EarState &ear : halcyra450::state().ears) {
        // None of the defaults is 9, so a field or program that setDefaultImages misses shows up
        // as a leftover 9.
        for (const Default &d : defaults)
            std::fill(std::begin(ear.params.*d.field), std::end(ear.params.*d.field), 9);
        ear.config.VC_Pos = 9;
        ear.gainCeiling[2] = 9;
    }
    halcyra450::setDefaultImages();
    for (const EarState &ear : halcyra450::state().ears) {
        EXPECT_EQ(ear.platformId, 8);
        Halcyra450_Config config {};
        // Apart from this field the default configuration is all zero, which is why a cleared
        // record serves as the expected value.
        config.reserved1 = 6;
        EXPECT_EQ(std::memcmp(&ear.config, &config, sizeof config), 0);
        for (int p = 0; p < 5; ++p) {
            for (const Default &d : defaults)
                EXPECT_EQ((ear.params.*d.field)[p], d.value) << d.name << " in program " << p;
            EXPECT_EQ(ear.gainCeiling[p], 0);
        }
    }
}

} // namespace
