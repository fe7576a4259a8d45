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
    ear.config.reserved1 = 7;
    return ear;
}

} // namespace

TEST(BriskoImage, FactoryProgramWords)
{
    EarState ear = factoryImageEar();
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
    uint16_t sum = 0;
    for (int w = 0; w < 51; ++w)
        sum = static_cast<uint16_t>(sum + ear.image.word(w));
    EXPECT_EQ(ear.image.word(51), sum);
    EXPECT_EQ(static_cast<uint16_t>(ear.config.reserved4), sum);
}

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
    for (int f = 0; f < paramFieldCount; ++f) {
        for (int prog = 0; prog < programCount; ++prog)
            (p.*paramFields[f])[prog] = static_cast<int16_t>((f + prog) % 2);
    }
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
    c.reserved1 = static_cast<int16_t>(0x8007);
    c.reserved2 = 1234;
    c.reserved3 = -2;
    c.MANF_reserve_10 = 65535;
    encodeProgramWords(ear);

    EarState read;
    read.image = ear.image;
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

TEST(BriskoImage, ValuesOutsideTheirFieldsStayInTheirBits)
{
    EarState ear;
    ear.params.input_mux[0] = -1;
    ear.params.matrix_gain[1] = -5;
    ear.params.matrix_gain[2] = 60;
    ear.params.Noise_Reduction[0] = -1;
    encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(0) & 0xF00F, 0x000F) << "input_mux keeps to bits 0-3";
    EXPECT_EQ(ear.image.word(0) & 0x0FF0, 0x0E00) << "matrix_gain 0 is fine 0, coarse 7 for p0";
    EXPECT_EQ(ear.image.word(8), 0x0E00) << "-5 packs as 0";
    EXPECT_EQ(ear.image.word(15), 0x0140) << "60 packs as 47: fine 5, coarse 0";
    EXPECT_EQ(ear.image.word(7), 0x0003) << "Noise_Reduction of p0 keeps to bits 0-1";
}

TEST(BriskoRanges, ReadLimitsAreWhatTheSettersAccept)
{
    Brisko_Params params {};
    params.CA_threshold[0] = 7;
    params.time_const[1] = 31;
    params.matrix_gain[3] = 49;
    params.matrix_gain[4] = 49;
    params.BEQ1_gain[2] = -3;
    clampParams(params);
    EXPECT_EQ(params.CA_threshold[0], 6);
    EXPECT_EQ(params.time_const[1], 15);
    EXPECT_EQ(params.matrix_gain[3], 47);
    EXPECT_EQ(params.matrix_gain[4], 49) << "program 4 is not limited";
    EXPECT_EQ(params.BEQ1_gain[2], -3);
    params.matrix_gain[4] = 47;
    EXPECT_EQ(checkParams(params), 0);

    Brisko_Config config {};
    config.VC_Range = 7;
    config.reserved2 = -1;
    config.MANF_reserve_3 = 70000;
    clampConfig(config);
    EXPECT_EQ(config.VC_Range, 5);
    EXPECT_EQ(config.MANF_reserve_3, 65535);
    EXPECT_EQ(checkConfig(config), 0);
}
