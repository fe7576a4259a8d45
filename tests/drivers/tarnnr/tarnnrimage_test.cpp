#include <gtest/gtest.h>

#include "drivers/tarnnr/tarnnrimage.h"
#include "drivers/tarnnr/tarnnrranges.h"

using namespace tarnnr;

TEST(TarnNRImage, AllZeroParametersPackToTheCoarseStepAlone)
{
    EarState ear;
    encodeProgramWords(ear);
    for (int w = 0; w < 47; ++w)
        EXPECT_EQ(ear.image.word(w), (w % 6 == 0 && w < 30) ? 0x7000 : 0) << "word " << w;
    EXPECT_EQ(ear.image.word(47), 0x3000);
    EXPECT_EQ(ear.config.reserved4, 0x3000);
}

TEST(TarnNRImage, MatrixGainSteps)
{
    struct Case {
        int16_t gain, coarse, fine;
    };
    for (const Case c :
        { Case { 47, 0, 5 }, Case { 41, 1, 5 }, Case { 0, 7, 0 }, Case { 15, 5, 3 } }) {
        EXPECT_EQ(matrixCoarse(c.gain), c.coarse) << c.gain;
        EXPECT_EQ(matrixFine(c.gain), c.fine) << c.gain;
        EXPECT_EQ(matrixGain(c.coarse, c.fine), c.gain);
    }
}

TEST(TarnNRImage, CrlIsWrittenTwiceAndReadOnce)
{
    EarState ear;
    ear.params.matrix_gain[0] = 47;
    ear.params.CRL[0] = 5;
    encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(4), 0x002D);
    ear.image.setWord(4, 0x0005);
    ear.params.CRL[0] = 0;
    decodeReadBlock(ear, 1);
    EXPECT_EQ(ear.params.CRL[0], 5);
}

TEST(TarnNRImage, ReadWordsAreSignExtendedOrUnsignedByField)
{
    EarState ear;
    ear.image.setWord(34, 0x8001);
    ear.image.setWord(37, 0x8001);
    ear.image.setWord(33, 0xFF12);
    decodeReadBlock(ear, 8);
    decodeReadBlock(ear, 9);
    EXPECT_EQ(ear.config.reserved1, -32767);
    EXPECT_EQ(ear.config.MANF_reserve_1, 0x8001);
    EXPECT_EQ(ear.config.MANF_ID, 0x12);
}

TEST(TarnNRImage, TheLastReservedTwoWins)
{
    EarState ear;
    ear.image.setWord(35, 1);
    ear.image.setWord(51, 2);
    decodeReadBlock(ear, 8);
    decodeReadBlock(ear, 12);
    EXPECT_EQ(ear.config.reserved2, 2);
}

TEST(TarnNRImage, FiveProgramsKeepTheirThirdBitAndTimeConstantsStay)
{
    EarState ear;
    ear.config.number_of_programs = 4;
    ear.config.TimeConstants = 15;
    encodeProgramWords(ear);
    EarState back;
    back.image = ear.image;
    decodeReadBlock(back, 8);
    EXPECT_EQ(back.config.number_of_programs, 4);
    EXPECT_EQ(back.config.TimeConstants, 15);
}

TEST(TarnNRImage, NegativeValuesStayInTheirFields)
{
    EarState ear;
    ear.params.input_mux[0] = -1;
    ear.params.matrix_gain[0] = 47;
    encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(0), 0x0A07) << "input_mux takes its three bits only";
}

TEST(TarnNRRanges, ReadValuesAreLimitedForProgramsZeroToThree)
{
    TarnNR_Params params {};
    params.matrix_gain[0] = 49;
    params.matrix_gain[4] = 49;
    params.input_mux[1] = -3;
    clampParams(params);
    EXPECT_EQ(params.matrix_gain[0], 47);
    EXPECT_EQ(params.matrix_gain[4], 49);
    EXPECT_EQ(params.input_mux[1], -3);

    TarnNR_Config config {};
    config.T1_POS = 7;
    config.MANF_reserve_3 = 70000;
    clampConfig(config);
    EXPECT_EQ(config.T1_POS, 6);
    EXPECT_EQ(config.MANF_reserve_3, 65535);
}

TEST(TarnNRRanges, SetConfigKeepsTheManufacturingWords)
{
    TarnNR_Config stored {};
    stored.reserved1 = 16;
    stored.reserved2 = 2;
    stored.reserved3 = 3;
    stored.reserved4 = 4;
    TarnNR_Config incoming {};
    incoming.reserved1 = 100;
    incoming.reserved2 = 100;
    incoming.reserved3 = 100;
    incoming.reserved4 = 100;
    incoming.test = 1;
    incoming.MANF_reserve_2 = 9;
    storeConfig(stored, incoming);
    EXPECT_EQ(stored.reserved1, 16);
    EXPECT_EQ(stored.reserved2, 2);
    EXPECT_EQ(stored.reserved3, 3);
    EXPECT_EQ(stored.reserved4, 4);
    EXPECT_EQ(stored.test, 0);
    EXPECT_EQ(stored.MANF_reserve_2, 9);
    incoming.test = reserved3WriteGuard;
    storeConfig(stored, incoming);
    EXPECT_EQ(stored.reserved3, 100);
    EXPECT_EQ(stored.test, 0);
}
