/*
 * Checks how an ear's programs and configuration are packed into the 16-bit words of its image,
 * and how they are read back and limited. encodeProgramWords fills the image from params and
 * config, and decodeReadBlock rebuilds them one block at a time. Each program takes seven words,
 * starting at words 0, 8, 15, 23 and 31; the words 7, 22 and 30 between them are shared by
 * configuration fields and Noise_Reduction. The range tests cover the limits put on values that
 * were read and those the setters check.
 */
#include <gtest/gtest.h>

#include "drivers/brisko/briskoimage.h"
#include "drivers/brisko/briskoranges.h"

using namespace brisko;

namespace
{

// The factory programs in an instrument of the Brisko platform.
EarState factoryImageEar()
{
    EarState ear;
    setFactoryPrograms(ear.params);
    // reserved1 has word 38 to itself, where the first test finds this 7.
    ear.config.reserved1 = 7;
    return ear;
}

} // namespace

TEST(BriskoImage, FactoryProgramWords)
{
    EarState ear = factoryImageEar();
    // Word 0 adds up as 1 + (1 << 4) + (3 << 6) + (5 << 9) + (8 << 12) = 35537. Word 1 is 12 + (12
    // << 5) + (12 << 10) = 12684, and word 6 is 6 + (6 << 3) + (6 << 6) + (6 << 9) + (1 << 12) =
    // 7606.
    encodeProgramWords(ear);
    // input_mux 1, preamp_gain 1, matrix fine 3 and coarse 5 (gain 15), time_const 8.
    EXPECT_EQ(ear.image.word(0), 35537);
    // Three bands at 12, FBC_Enable 0.
    EXPECT_EQ(ear.image.word(1), 12684);
    // Four thresholds at 6, MPO_level 1.
    EXPECT_EQ(ear.image.word(6), 7606);
    for (int w : { 8, 15, 23 })
        EXPECT_EQ(ear.image.word(w), 35537) << "programs 1 to 3";
    EXPECT_EQ(ear.image.word(31), 0x0E00) << "program 4 all 0: coarse 7";
    EXPECT_EQ(ear.image.word(38), 7);
    // Word 51 is the sum of words 0 to 50 modulo 65536; the cast drops the carry on each step.
    // Encoding also leaves the sum in config.reserved4, so it changes the ear's configuration as
    // well as its image.
    uint16_t sum = 0;
    for (int w = 0; w < 51; ++w)
        sum = static_cast<uint16_t>(sum + ear.image.word(w));
    EXPECT_EQ(ear.image.word(51), sum);
    EXPECT_EQ(static_cast<uint16_t>(ear.config.reserved4), sum);
}

// All the cases follow gain = 42 - 6 * coarse + fine, with coarse 0 to 7 and fine 0 to 5. Gain 41
// needs coarse 1 and fine 5, since 42 - 6 + 5 = 41, and the ends are 0 at coarse 7 and 47 at
// coarse 0 with fine 5.
TEST(BriskoImage, MatrixGainSteps)
{
    struct Case {
        int16_t gain, coarse, fine;
    };
    for (const Case c : { Case { 42, 0, 0 }, Case { 41, 1, 5 }, Case { 0, 7, 0 }, Case { 47, 0, 5 },
             Case { 15, 5, 3 } }) {
        EXPECT_EQ(matrixCoarse(c.gain), c.coarse) << c.gain;
        EXPECT_EQ(matrixFine(c.gain), c.fine) << c.gain;
        EXPECT_EQ(matrixGain(c.coarse, c.fine), c.gain);
    }
}

TEST(BriskoImage, EveryFieldRoundTrips)
{
    EarState ear;
    Brisko_Params &p = ear.params;
    // Zeros and ones fit even a one-bit field, and they alternate between neighbouring fields and
    // programs, so two that were swapped would show.
    for (int f = 0; f < paramFieldCount; ++f) {
        for (int prog = 0; prog < programCount; ++prog)
            (p.*paramFields[f])[prog] = static_cast<int16_t>((f + prog) % 2);
    }
    // These gains replace the 0 or 1 set above: 40, 33, 26, 19 and 12 split into coarse 1 to 5
    // with fine 4 down to 0, so each program has its own pair.
    for (int prog = 0; prog < programCount; ++prog)
        p.matrix_gain[prog] = static_cast<int16_t>(40 - 7 * prog);
    Brisko_Config &c = ear.config;
    c.number_of_programs = 3;
    c.VC_Range = 5;
    c.VC_MAP = 1;
    c.Tone_Level = 2;
    c.Tone_Frequency = 3;
    c.Dir_Spacing = 6;
    c.Mic_Cal = 30;
    c.Power_On_Level = 2;
    c.Power_On_Delay = 1;
    c.Auto_Tcoil = 1;
    c.OutMode = 1;
    c.Cal_Input = 1;
    c.program_switch_mode = 1;
    c.Switch_Tone = 1;
    c.Low_Batt_Warning = 1;
    c.MANF_ID = 0xA5;
    // The top bit is set here and in the negative reserved3, so a decoder that lost bit 15 of
    // these words would fail.
    c.reserved1 = static_cast<int16_t>(0x8007);
    c.reserved2 = 1234;
    c.reserved3 = -2;
    c.MANF_reserve_10 = 65535;
    encodeProgramWords(ear);

    // Only the image is copied into the fresh ear, so each setting found there later must have
    // come out of the words.
    EarState read;
    read.image = ear.image;
    // Words 52 and 53 carry the active program and the volume position. They are set by hand after
    // encoding and lie beyond the words that the sum covers.
    read.image.setWord(52, 3);
    read.image.setWord(53, 17);
    for (int block = 0; block < readBlocks; ++block)
        decodeReadBlock(read, block);
    for (int f = 0; f < paramFieldCount; ++f) {
        for (int prog = 0; prog < programCount; ++prog)
            EXPECT_EQ((read.params.*paramFields[f])[prog], (p.*paramFields[f])[prog])
                << f << " " << prog;
    }
    for (int f = 0; f < configShortCount; ++f) {
        // VC_pos comes from word 53 and not from the encoded configuration, so it is left out of
        // the comparison here and checked against 17 below.
        const bool readOnly = configFields[f] == &Brisko_Config::VC_pos
            || configFields[f] == &Brisko_Config::AlgVer_Major
            || configFields[f] == &Brisko_Config::AlgVer_Minor;
        if (!readOnly) {
            EXPECT_EQ(read.config.*configFields[f], c.*configFields[f]) << "config field " << f;
        }
    }
    EXPECT_EQ(read.config.MANF_reserve_10, 65535) << "the low 16 bits, zero-extended";
    EXPECT_EQ(read.config.VC_pos, 17);
    EXPECT_EQ(read.activeProgram, 3);
}

// Each field of a program alone at its highest value lands in its own bits of
// the program's seven words (program 1: words 8 to 14) and nowhere else; every
// program's first word keeps the coarse step 7 of matrix gain 0.
TEST(BriskoImage, EachProgramFieldHasItsBits)
{
    using P = Brisko_Params;
    // word counts from the program's first word, and bit is the lowest bit of the field in it.
    // BEQ2_gain in program 1 is thus word 8 + 1 = 9, bits 5 to 9.
    struct Field {
        int16_t (P::*field)[programCount];
        const char *name;
        int word;
        int bit;
        int width;
    };
    // matrix_gain is not listed because it is split into two parts, fine at bits 6 to 8 and coarse
    // at bits 9 to 11 of the first word. Noise_Reduction lies in the shared words and has its own
    // check in the next test.
    const Field fields[] = {
        { &P::input_mux, "input_mux", 0, 0, 4 },
        { &P::preamp_gain, "preamp_gain", 0, 4, 2 },
        { &P::time_const, "time_const", 0, 12, 4 },
        { &P::BEQ1_gain, "BEQ1_gain", 1, 0, 5 },
        { &P::BEQ2_gain, "BEQ2_gain", 1, 5, 5 },
        { &P::BEQ3_gain, "BEQ3_gain", 1, 10, 5 },
        { &P::FBC_Enable, "FBC_Enable", 1, 15, 1 },
        { &P::BEQ4_gain, "BEQ4_gain", 2, 0, 5 },
        { &P::BEQ5_gain, "BEQ5_gain", 2, 5, 5 },
        { &P::BEQ6_gain, "BEQ6_gain", 2, 10, 5 },
        { &P::BEQ7_gain, "BEQ7_gain", 3, 0, 5 },
        { &P::BEQ8_gain, "BEQ8_gain", 3, 5, 5 },
        { &P::BEQ9_gain, "BEQ9_gain", 3, 10, 5 },
        { &P::BEQ10_gain, "BEQ10_gain", 4, 0, 5 },
        { &P::BEQ11_gain, "BEQ11_gain", 4, 5, 5 },
        { &P::BEQ12_gain, "BEQ12_gain", 4, 10, 5 },
        { &P::CA_ratio, "CA_ratio", 5, 0, 4 },
        { &P::CB_ratio, "CB_ratio", 5, 4, 4 },
        { &P::CC_ratio, "CC_ratio", 5, 8, 4 },
        { &P::CD_ratio, "CD_ratio", 5, 12, 4 },
        { &P::CA_threshold, "CA_threshold", 6, 0, 3 },
        { &P::CB_threshold, "CB_threshold", 6, 3, 3 },
        { &P::CC_threshold, "CC_threshold", 6, 6, 3 },
        { &P::CD_threshold, "CD_threshold", 6, 9, 3 },
        { &P::MPO_level, "MPO_level", 6, 12, 4 },
    };
    // The starts are not evenly spaced, because a shared word follows programs 0, 2 and 3. Those
    // words are inside the loop below and must stay 0.
    const int firstWords[programCount] = { 0, 8, 15, 23, 31 };
    for (const Field &f : fields) {
        EarState ear;
        (ear.params.*f.field)[1] = static_cast<int16_t>((1 << f.width) - 1);
        encodeProgramWords(ear);
        for (int w = 0; w < 38; ++w) {
            uint16_t expected = 0;
            for (int first : firstWords) {
                if (w == first)
                    expected = 0x0E00;
            }
            // The field is added to the coarse step that may already be expected in this word. For
            // input_mux at 15, word 8 becomes 0x0E00 | 0x000F = 0x0E0F.
            if (w == 8 + f.word)
                expected = static_cast<uint16_t>(expected | (((1 << f.width) - 1) << f.bit));
            EXPECT_EQ(ear.image.word(w), expected) << f.name << ", word " << w;
        }
    }
}

// Each field of the shared words alone at its highest value lands in its own bits.
TEST(BriskoImage, EachSharedWordFieldHasItsBits)
{
    using C = Brisko_Config;
    struct Field {
        int16_t C::*field;
        const char *name;
        int word;
        int bit;
        int width;
    };
    // Here word is the absolute index in the image. The reserved fields use whole words, but width
    // 15 makes the test value 32767, the highest an int16_t holds.
    const Field fields[] = {
        { &C::VC_Range, "VC_Range", 7, 4, 3 },
        { &C::VC_MAP, "VC_MAP", 7, 7, 1 },
        { &C::Tone_Level, "Tone_Level", 7, 8, 3 },
        { &C::Tone_Frequency, "Tone_Frequency", 7, 11, 3 },
        { &C::number_of_programs, "number_of_programs", 7, 14, 2 },
        { &C::Dir_Spacing, "Dir_Spacing", 22, 4, 3 },
        { &C::Mic_Cal, "Mic_Cal", 22, 7, 5 },
        { &C::Power_On_Level, "Power_On_Level", 22, 12, 2 },
        { &C::Power_On_Delay, "Power_On_Delay", 22, 14, 2 },
        { &C::Auto_Tcoil, "Auto_Tcoil", 30, 2, 1 },
        { &C::OutMode, "OutMode", 30, 3, 1 },
        { &C::Cal_Input, "Cal_Input", 30, 4, 1 },
        { &C::program_switch_mode, "program_switch_mode", 30, 5, 1 },
        { &C::Switch_Tone, "Switch_Tone", 30, 6, 1 },
        { &C::Low_Batt_Warning, "Low_Batt_Warning", 30, 7, 1 },
        { &C::MANF_ID, "MANF_ID", 30, 8, 8 },
        { &C::reserved1, "reserved1", 38, 0, 15 },
        { &C::reserved2, "reserved2", 39, 0, 15 },
        { &C::reserved3, "reserved3", 40, 0, 15 },
    };
    for (const Field &f : fields) {
        EarState ear;
        ear.config.*f.field = static_cast<int16_t>((1 << f.width) - 1);
        encodeProgramWords(ear);
        // All six words are looked at for each field, so a bit that strays into a neighbour is
        // caught. MANF_ID at 255 must give 0xFF00 in word 30 and 0 in the other five.
        for (int w : { 7, 22, 30, 38, 39, 40 }) {
            const uint16_t bits = w == f.word ? ((1 << f.width) - 1) << f.bit : 0;
            EXPECT_EQ(ear.image.word(w), bits) << f.name << ", word " << w;
        }
    }
    // Noise_Reduction of programs 0 to 4: word 7 bits 0-1 and 2-3, word 22 bits
    // 0-1 and 2-3, word 30 bits 0-1.
    const int nrWord[programCount] = { 7, 7, 22, 22, 30 };
    const int nrBit[programCount] = { 0, 2, 0, 2, 0 };
    // The value 3 fills the two-bit field. For program 1 that is 3 << 2 = 12 in word 7, with words
    // 22 and 30 left at 0.
    for (int prog = 0; prog < programCount; ++prog) {
        EarState ear;
        ear.params.Noise_Reduction[prog] = 3;
        encodeProgramWords(ear);
        for (int w : { 7, 22, 30 })
            EXPECT_EQ(ear.image.word(w), w == nrWord[prog] ? 3 << nrBit[prog] : 0)
                << "program " << prog << ", word " << w;
    }
}

// Encoding does not refuse bad values. Plain fields are cut to their width, so -1 in input_mux
// becomes 15, while matrix_gain is first held to 0 to 47 because it has to be split into steps.
TEST(BriskoImage, ValuesOutsideTheirFieldsStayInTheirBits)
{
    EarState ear;
    ear.params.input_mux[0] = -1;
    ear.params.matrix_gain[1] = -5;
    ear.params.matrix_gain[2] = 60;
    ear.params.Noise_Reduction[0] = -1;
    encodeProgramWords(ear);
    // The mask takes in input_mux and time_const. With time_const at 0, sign bits of the -1
    // spilling upward would show in bits 12 to 15.
    EXPECT_EQ(ear.image.word(0) & 0xF00F, 0x000F) << "input_mux keeps to bits 0-3";
    EXPECT_EQ(ear.image.word(0) & 0x0FF0, 0x0E00) << "matrix_gain 0 is fine 0, coarse 7 for p0";
    EXPECT_EQ(ear.image.word(8), 0x0E00) << "-5 packs as 0";
    EXPECT_EQ(ear.image.word(15), 0x0140) << "60 packs as 47: fine 5, coarse 0";
    EXPECT_EQ(ear.image.word(7), 0x0003) << "Noise_Reduction of p0 keeps to bits 0-1";
}

// Clamping lowers values that are too high to their maximum and leaves negative ones alone, which
// matches the setters' checks: a clamped record with program 4's matrix gain in range passes
// checkParams.
TEST(BriskoRanges, ReadLimitsAreWhatTheSettersAccept)
{
    Brisko_Params params {};
    params.CA_threshold[0] = 7;
    params.CA_threshold[1] = 8;
    params.time_const[1] = 31;
    params.matrix_gain[3] = 49;
    params.matrix_gain[4] = 49;
    params.BEQ1_gain[2] = -3;
    clampParams(params);
    EXPECT_EQ(params.CA_threshold[0], 7) << "all three bits of the field are kept";
    EXPECT_EQ(params.CA_threshold[1], 7);
    EXPECT_EQ(params.time_const[1], 15);
    EXPECT_EQ(params.matrix_gain[3], 47);
    EXPECT_EQ(params.matrix_gain[4], 49) << "program 4 is not limited";
    EXPECT_EQ(params.BEQ1_gain[2], -3);
    // The clamp left 49 in program 4, so it is brought to the maximum 47 before the whole record
    // is checked.
    params.matrix_gain[4] = 47;
    EXPECT_EQ(checkParams(params), 0);

    Brisko_Config config {};
    config.VC_Range = 7;
    // A negative value passes both the clamp and the check, as it does in the parameters.
    config.reserved2 = -1;
    config.MANF_reserve_3 = 70000;
    clampConfig(config);
    EXPECT_EQ(config.VC_Range, 7) << "all three bits of the field are kept";
    EXPECT_EQ(config.MANF_reserve_3, 65535);
    EXPECT_EQ(checkConfig(config), 0);
}
