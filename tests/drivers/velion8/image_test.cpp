/*
 * Checks how the parameter and configuration records are packed into 16-bit image words and
 * unpacked again. A test fills the records of the current ear, has encodeProgramWords build
 * ear().image and looks at single words; for the way back, image words go through the payload of
 * the shared frame and are decoded block by block. A block is four words: word 24 opens block 6
 * and word 72 opens block 18. Encoding also renews the checksum, so the records are set before it
 * and the image is read after it. The shadow is what the image is compared with to find changed
 * blocks.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "drivers/velion8/velion8image.h"
#include "velion8fixture.h"

namespace
{

using velion8::imageWords;

// The instrument answers block with these words; the library decodes them.
void readBackBlock(const std::array<uint16_t, imageWords> &words, int block)
{
    // The payload has to be complete before decodeReadBlock runs, as the frame in the shared state
    // is the way the words reach it. For block 6 these are words 24 to 27.
    for (int j = 0; j < velion8::blockWords; ++j)
        velion8::state().frame.setPayloadWord(j, words[velion8::blockWords * block + j]);
    velion8::decodeReadBlock(block);
}

void readBackWrittenBlocks(const std::array<uint16_t, imageWords> &words)
{
    for (int block = 0; block < velion8::writtenBlocks; ++block)
        readBackBlock(words, block);
}

uint32_t bits(uint16_t word, int pos, int width)
{
    // For pos 13 and width 3 the mask is 7, so 0xE000 gives 7. The width has to stay below 32 for
    // the shift of 1u.
    return (word >> pos) & ((1u << width) - 1);
}

class Velion8ImageTest : public Velion8Test
{
};

TEST_F(Velion8ImageTest, EmptyRecordsEncodeToTheCoarseMatrixStepAndTheFixedBit)
{
    velion8::encodeProgramWords();
    const auto &image = ear().image;
    uint16_t sum = 0;
    for (int w = 0; w < velion8::checksumWord; ++w) {
        // Five programs take twelve words each, so they begin at words 0, 12, 24, 36 and 48. A
        // matrix gain of 0 is coarse step 7 in the top three bits, which is 0xE000.
        const bool programStart = w < 60 && w % 12 == 0;
        const uint16_t expected = programStart ? 0xE000 : w == 15 ? 0x8000 : 0;
        EXPECT_EQ(image[w], expected) << "word " << w;
        sum = static_cast<uint16_t>(sum + image[w]);
    }
    EXPECT_EQ(image[velion8::checksumWord], sum);
    EXPECT_EQ(image[velion8::checksumWord], 0xE000) << "five times 0xE000 and 0x8000, wrapped";
    // The encoder leaves the same sum in the configuration record.
    EXPECT_EQ(static_cast<uint16_t>(ear().config.reserved2), sum);
}

TEST_F(Velion8ImageTest, MatrixGainSplitsIntoCoarseAndFineStepsAndReadsBack)
{
    struct Case {
        int16_t gain;
        uint32_t coarse;
        uint32_t fine;
    };
    // The gain is 42 - 6 * coarse + fine: 47 is 42 + 5, 18 is 42 - 24, and 5 is 42 - 42 + 5.
    const Case cases[] = { { 47, 0, 5 }, { 42, 0, 0 }, { 18, 4, 0 }, { 5, 7, 5 }, { 0, 7, 0 } };
    for (const Case &c : cases) {
        ear().params.matrix_gain[2] = c.gain;
        velion8::encodeProgramWords();
        const uint16_t word24 = ear().image[24];
        EXPECT_EQ(bits(word24, 13, 3), c.coarse) << c.gain;
        EXPECT_EQ(bits(word24, 10, 3), c.fine) << c.gain;
        // A value found in none of the cases goes in first, so the comparison cannot pass on what
        // the record still held.
        ear().params.matrix_gain[2] = -7;
        readBackBlock(ear().image, 6);
        EXPECT_EQ(ear().params.matrix_gain[2], c.gain);
    }
}

// Every field of both records at a value of its own, written and read back.
TEST_F(Velion8ImageTest, EveryFieldReadsBackAsWritten)
{
    Velion8_Params &params = ear().params;
    // The record is walked as a plain run of int16_t, 43 fields with one value for each of the
    // five programs, so field f of program p is at 5 * f + p. A field added or moved in the record
    // needs the same change in widths.
    int16_t *values = &params.input_mux[0];
    const int16_t widths[] = { 4, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4,
        4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 3, 1, 5 };
    for (int f = 0; f < 43; ++f) {
        for (int p = 0; p < velion8::programCount; ++p) {
            // Entry 39 runs from 0 to 47 instead of filling a number of bits, so its 0 in widths
            // is not used. For program 0 it gets (117 + 1) % 48 = 22.
            const int16_t top = f == 39 ? 48 : static_cast<int16_t>(1 << widths[f]);
            values[5 * f + p] = static_cast<int16_t>((3 * f + 7 * p + 1) % top);
        }
    }
    Velion8_Config &config = ear().config;
    // AutoSave_Enable to VC_Mode, the record's first 23 fields; the rest start at 0.
    const int16_t leading[]
        = { 1, 1, 1, 5, 2, 3, 1, 1, 6, 29, 3, 2, 1, 2, 1, 3, 6, 1, 4, 5, 31, 5, 2 };
    config = Velion8_Config {};
    std::memcpy(&config, leading, sizeof leading);
    config.VC_Prompt_Mode = 5;
    config.MANF_ID = 201;
    config.reserved1 = -2;
    for (int k = 0; k < velion8::manfReserveCount; ++k)
        velion8::manfReserve(config, k) = 1000 * (k + 1);
    const Velion8_Params writtenParams = params;
    velion8::encodeProgramWords();
    // The parameters are copied before encoding but the configuration after it, because encoding
    // puts the checksum into reserved2 and the read has to bring that back too.
    const Velion8_Config writtenConfig = config;
    const std::array<uint16_t, imageWords> image = ear().image;

    params = Velion8_Params {};
    config = Velion8_Config {};
    readBackWrittenBlocks(image);
    EXPECT_EQ(std::memcmp(&params, &writtenParams, sizeof params), 0);
    EXPECT_EQ(std::memcmp(&config, &writtenConfig, sizeof config), 0);
    EXPECT_EQ(bits(image[26], 15, 1), 1u);
    EXPECT_EQ(bits(image[27], 15, 1), 0u);
    EXPECT_EQ(bits(image[28], 15, 1), 1u)
        << "VC_Prompt_Mode 5, its bits 2, 1 and 0 in words 26 to 28";
    EXPECT_EQ(image[60], 0xFFFE);
}

TEST_F(Velion8ImageTest, ManufacturingWordsKeepTheirLowHalfAndReadBackUnsigned)
{
    ear().config.MANF_reserve_4 = -1;
    // A word has room for the low 16 bits: 0x12345 becomes 0x2345, and the -1 above becomes
    // 0xFFFF, which reads back as 65535 because no sign is restored.
    ear().config.MANF_reserve_10 = 0x12345;
    velion8::encodeProgramWords();
    EXPECT_EQ(ear().image[64], 0xFFFF);
    EXPECT_EQ(ear().image[70], 0x2345);
    readBackWrittenBlocks(ear().image);
    EXPECT_EQ(ear().config.MANF_reserve_4, 65535);
    EXPECT_EQ(ear().config.MANF_reserve_10, 0x2345);
}

// Values the checks let through but the fields cannot hold stay inside their
// own bits.
TEST_F(Velion8ImageTest, ValuesTooWideForTheirFieldsStayInTheirBits)
{
    Velion8_Params &params = ear().params;
    params.BEQ2_gain[0] = -1;
    params.matrix_gain[1] = -1;
    params.matrix_gain[3] = 60;
    Velion8_Config &config = ear().config;
    config.number_of_programs = 4;
    config.PGM_Startup = 4;
    config.VC_Digital_Startup = 100;
    config.Mic_Cal = -1;
    velion8::encodeProgramWords();
    const auto &image = ear().image;
    EXPECT_EQ(image[1], 0x1F << 5) << "BEQ2_gain alone, cut to five bits";
    EXPECT_EQ(image[12], 0xE000) << "matrix_gain below 0 is taken as 0";
    // 47 is coarse step 0 and fine step 5, and 5 << 10 is 0x1400.
    EXPECT_EQ(image[36], 0x1400) << "matrix_gain above 47 is taken as 47";
    EXPECT_EQ(image[11], 0x0000) << "number_of_programs 4 cut to two bits";
    EXPECT_EQ(image[47], 0x0000) << "PGM_Startup 4 cut to two bits";
    // 100 is 96 + 4, and the low five bits keep the 4.
    EXPECT_EQ(image[35], 4 << 11) << "VC_Digital_Startup 100 cut to five bits";
    EXPECT_EQ(image[23], 0x1F << 5) << "Mic_Cal -1 cut to five bits";
}

TEST_F(Velion8ImageTest, ChangedBlocksFollowTheShadow)
{
    int list[velion8::writtenBlocks];
    velion8::encodeProgramWords();
    velion8::copyToShadow();
    EXPECT_EQ(velion8::changedBlocks(list), 0);

    ear().params.C8_MPO[4] = 9;
    velion8::encodeProgramWords();
    ASSERT_EQ(velion8::changedBlocks(list), 2);
    // Program 4 starts at word 48, and block 14 is its last one, words 56 to 59.
    EXPECT_EQ(list[0], 14);
    EXPECT_EQ(list[1], 17) << "the checksum changes with it";

    const int sent[] = { 14 };
    // Block 14 alone is marked as sent, so the checksum block stays in the list until it is copied
    // too.
    velion8::copyBlocksToShadow(sent, 1);
    ASSERT_EQ(velion8::changedBlocks(list), 1);
    EXPECT_EQ(list[0], 17);
}

TEST_F(Velion8ImageTest, TheStateBlockReportsProgramVolumeAndVersions)
{
    std::array<uint16_t, imageWords> words {};
    words[72] = 3;
    words[73] = 17;
    words[74] = 23;
    // The low byte 0x12 is the minor version; the high byte 0x35 carries both the major version 5
    // and the language.
    words[75] = 0x3512;
    ear().activeProgram = 1;
    readBackBlock(words, 18);
    EXPECT_EQ(ear().activeProgram, 3);
    EXPECT_EQ(ear().config.VC_pos, 17);
    EXPECT_EQ(ear().config.PlatformID, 23);
    EXPECT_EQ(ear().config.AlgVer_Minor, 0x12);
    EXPECT_EQ(ear().config.AlgVer_Major, 5);
    EXPECT_EQ(ear().language, velion8::Turkish);

    words[72] = 7;
    readBackBlock(words, 18);
    EXPECT_EQ(ear().activeProgram, 3) << "a program the records cannot hold is not taken";
}

} // namespace
