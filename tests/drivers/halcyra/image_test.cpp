/*
 * Checks how an ear's parameters and config are packed into 16-bit image words and unpacked again.
 * The helpers work on copies: encodedWord returns one word of the encoded image, and roundTrip
 * decodes the image block by block into a new ear. The tests pin the place and width of the
 * fields, the checksum in word 47 and the status block, which is decoded but not encoded. Clamping
 * to valid steps is a separate call after decoding.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "drivers/halcyra/halcyraimage.h"
#include "drivers/halcyra/halcyraranges.h"
#include "drivers/halcyra/halcyrastate.h"

namespace
{

using halcyra::EarState;

// Encodes a from-scratch ear and decodes every block of its image into another.
EarState roundTrip(const EarState &from)
{
    // Encoding also stores the checksum in reserved4 of the ear it is given, so a copy spares the
    // caller's ear.
    EarState encoded = from;
    halcyra::encodeProgramWords(encoded);
    EarState decoded;
    decoded.image = encoded.image;
    for (int block = 0; block < halcyra::imageBlocks; ++block)
        halcyra::decodeReadBlock(decoded, block);
    return decoded;
}

uint16_t encodedWord(const EarState &from, int word)
{
    EarState ear = from;
    halcyra::encodeProgramWords(ear);
    return ear.image.word(word);
}

TEST(HalcyraImageTest, MatrixGainSplitsIntoCoarseAndFineSteps)
{
    struct Case {
        int16_t gain;
        uint16_t coarse;
        uint16_t fine;
    };
    // The gain is 6 x (7 - coarse) + fine: 47 is 6 x 7 + 5, 41 is 6 x 6 + 5, and 0 is coarse 7
    // with fine 0.
    for (const Case c :
        { Case { 47, 0, 5 }, Case { 42, 0, 0 }, Case { 41, 1, 5 }, Case { 0, 7, 0 } }) {
        EarState ear;
        ear.params.matrix_gain[2] = c.gain;
        // A program takes six words, so program 2 starts at word 12.
        const uint16_t word = encodedWord(ear, 12);
        EXPECT_EQ(word >> 12 & 7, c.coarse) << c.gain;
        EXPECT_EQ(word >> 9 & 7, c.fine) << c.gain;
        EXPECT_EQ(roundTrip(ear).params.matrix_gain[2], c.gain);
    }
}

TEST(HalcyraImageTest, FirstProgramWordPacksInputAndPreamplifiers)
{
    EarState ear;
    ear.params.input_mux[0] = 5;
    ear.params.preamp_gain0[0] = 7;
    ear.params.preamp_gain1[0] = 7;
    ear.params.matrix_gain[0] = 0;
    ear.params.Mic_Expansion[0] = 1;
    // Input 5 plus 7 at bit 3 and 7 at bit 6 make 509; gain 0 puts coarse step 7 at bit 12, adding
    // 28672, and the expansion at bit 15 adds 32768.
    EXPECT_EQ(encodedWord(ear, 0), 61949);
}

// Each field at its place: the word and the bits it alone sets.
TEST(HalcyraImageTest, EveryFieldLandsInItsWordAndBits)
{
    struct Case {
        const char *field;
        void (*set)(EarState &);
        int word;
        uint16_t bits;
    };
    // Program p starts at word 6 x p, so word 22 is the fifth word of program 3. Words 30 to 32
    // are shared by the small config fields.
    const Case cases[] = {
        { "BEQ4_gain p1", [](EarState &e) { e.params.BEQ4_gain[1] = 9; }, 7, 0x9000 },
        { "BEQ12_gain p4", [](EarState &e) { e.params.BEQ12_gain[4] = 15; }, 27, 0xF000 },
        { "CRH p0", [](EarState &e) { e.params.CRH[0] = 6; }, 4, 6 << 3 },
        { "FB_Notch p3", [](EarState &e) { e.params.FB_Notch[3] = 5; }, 22, 5 << 6 },
        { "threshold p0", [](EarState &e) { e.params.threshold[0] = 6; }, 4, 6 << 12 },
        { "Cal_Input p0", [](EarState &e) { e.params.Cal_Input[0] = 1; }, 4, 0x8000 },
        { "High_Cut p2", [](EarState &e) { e.params.High_Cut[2] = 6; }, 17, 6 << 3 },
        { "MPO_level p2", [](EarState &e) { e.params.MPO_level[2] = 6; }, 17, 6 << 6 },
        { "Mic_Cal p2", [](EarState &e) { e.params.Mic_Cal[2] = 31; }, 17, 31 << 11 },
        { "FBN_MAP", [](EarState &e) { e.config.FBN_MAP = 3; }, 30, 3 },
        { "LC_MAP", [](EarState &e) { e.config.LC_MAP = 3; }, 30, 3 << 3 },
        { "VC_Range", [](EarState &e) { e.config.VC_Range = 4; }, 30, 4 << 6 },
        { "Tone_Level", [](EarState &e) { e.config.Tone_Level = 3; }, 30, 3 << 9 },
        { "Tone_Frequency", [](EarState &e) { e.config.Tone_Frequency = 3; }, 30, 3 << 11 },
        { "MPO_MAP", [](EarState &e) { e.config.MPO_MAP = 3; }, 31, 3 },
        { "T3_DIR", [](EarState &e) { e.config.T3_DIR = 1; }, 31, 1 << 8 },
        { "VC_MAP", [](EarState &e) { e.config.VC_MAP = 1; }, 31, 1 << 10 },
        { "SW_Mode", [](EarState &e) { e.config.SW_Mode = 1; }, 31, 1 << 13 },
        { "Switch_Tone", [](EarState &e) { e.config.Switch_Tone = 1; }, 31, 0x8000 },
        { "HC_MAP", [](EarState &e) { e.config.HC_MAP = 3; }, 32, 3 << 3 },
        { "number_of_programs", [](EarState &e) { e.config.number_of_programs = 3; }, 32, 3 << 6 },
        { "TimeConstants", [](EarState &e) { e.config.TimeConstants = 15; }, 32, 15 << 8 },
        { "CoilPGM", [](EarState &e) { e.config.CoilPGM = 4; }, 32, 4 << 13 },
        { "MANF_ID", [](EarState &e) { e.config.MANF_ID = 0xAB; }, 33, 0xAB },
        { "reserved3", [](EarState &e) { e.config.reserved3 = 0x1234; }, 36, 0x1234 },
        { "MANF_reserve_10", [](EarState &e) { e.config.MANF_reserve_10 = 0xBEEF; }, 46, 0xBEEF },
    };
    const EarState blank;
    for (const Case &c : cases) {
        EarState ear;
        c.set(ear);
        // A blank word need not be zero, as matrix gain 0 already encodes to coarse step 7; the
        // XOR leaves just the bits this field changed.
        EXPECT_EQ(encodedWord(ear, c.word) ^ encodedWord(blank, c.word), c.bits) << c.field;
        const EarState back = roundTrip(ear);
        EXPECT_EQ(std::memcmp(&back.params, &ear.params, sizeof ear.params), 0) << c.field;
        Halcyra_Config expected = ear.config;
        // The decoded reserved4 holds the checksum, which the input ear never had, so it is taken
        // over before the rest is compared.
        expected.reserved4 = back.config.reserved4;
        EXPECT_EQ(std::memcmp(&back.config, &expected, sizeof expected), 0) << c.field;
    }
}

// Values the setters let through that do not fit their bits are held to the
// field; the neighbours of the word keep theirs.
TEST(HalcyraImageTest, OutOfFieldValuesStayInTheirBits)
{
    EarState ear;
    ear.config.TK_MAP = 2;
    ear.config.HC_MAP = 1;
    ear.config.TimeConstants = 5;
    ear.config.number_of_programs = 4;
    // Unheld, 4 would spill from its two bits into bit 8, the lowest of TimeConstants.
    EXPECT_EQ(encodedWord(ear, 32), 2 | 1 << 3 | 3 << 6 | 5 << 8)
        << "five programs are held to four";
    // A negative becomes 0; masking alone would turn -1 into 3.
    ear.config.number_of_programs = -1;
    EXPECT_EQ(encodedWord(ear, 32), 2 | 1 << 3 | 5 << 8);

    // Set_params does not check program 4, so such values can reach the encoder. Here -1 becomes
    // 0, 60 becomes 47 with coarse 0 and fine 5, and 9 becomes 7, the most three bits hold.
    EarState program4;
    program4.params.CRL[4] = -1;
    program4.params.CRH[4] = 2;
    program4.params.matrix_gain[4] = 60;
    program4.params.Low_Cut[4] = 9;
    EXPECT_EQ(encodedWord(program4, 28), 2 << 3);
    EXPECT_EQ(encodedWord(program4, 24), 5 << 9) << "matrix gain held to 47";
    EXPECT_EQ(encodedWord(program4, 29), 7);
}

TEST(HalcyraImageTest, WholeWordsKeepTheirBitsAndTheChecksumClosesTheImage)
{
    EarState ear;
    ear.config.reserved1 = static_cast<int16_t>(0x8012);
    ear.config.MANF_reserve_1 = 65535;
    ear.params.BEQ1_gain[0] = 3;
    halcyra::encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(34), 0x8012);
    EXPECT_EQ(ear.image.word(37), 0xFFFF);
    // The checksum is the sum of words 0 to 46 modulo 65536; the cast gives the wrap.
    uint16_t sum = 0;
    for (int w = 0; w < 47; ++w)
        sum = static_cast<uint16_t>(sum + ear.image.word(w));
    EXPECT_EQ(ear.image.word(47), sum);
    EXPECT_EQ(static_cast<uint16_t>(ear.config.reserved4), sum);

    const EarState back = roundTrip(ear);
    EXPECT_EQ(back.config.reserved1, static_cast<int16_t>(0x8012)) << "negative, same 16 bits";
    EXPECT_EQ(back.config.MANF_reserve_1, 65535);
    EXPECT_EQ(back.config.reserved4, ear.config.reserved4);
    EXPECT_EQ(encodedWord(back, 34), 0x8012);
}

TEST(HalcyraImageTest, StatusBlockIsReadAndClampedButNeverWritten)
{
    EarState ear;
    ear.image.setWord(48, 0x0902); // T1_POS 9, T2_POS 2
    ear.image.setWord(49, 0xC8FF); // T3_POS 200
    ear.image.setWord(50, 0xAA1C); // VC_pos 28
    halcyra::decodeReadBlock(ear, 12);
    EXPECT_EQ(ear.config.T1_POS, 9);
    EXPECT_EQ(ear.config.T2_POS, 2);
    EXPECT_EQ(ear.config.T3_POS, 200);
    EXPECT_EQ(ear.config.VC_pos, 28);
    // Decoding alone leaves 9 and 200 as they are; the limit of 6 comes in here.
    halcyra::clampConfig(ear.config);
    EXPECT_EQ(ear.config.T1_POS, 6);
    EXPECT_EQ(ear.config.T3_POS, 6);
    EXPECT_EQ(ear.config.VC_pos, 28);

    halcyra::encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(49), 0xC8FF) << "block 12 is not touched";
    EXPECT_EQ(ear.image.word(31), 0) << "nor does VC_pos go anywhere";
}

TEST(HalcyraImageTest, ReadClampsProgramsZeroToThreeOnly)
{
    Halcyra_Params params {};
    params.matrix_gain[0] = 53;
    params.High_Cut[3] = 7;
    // Three bits can hold 7, but the highest notch step is 6, which is why a read needs the clamp.
    params.FB_Notch[1] = 7;
    params.Mic_Cal[4] = 31;
    params.matrix_gain[4] = 53;
    params.Low_Cut[2] = -2;
    halcyra::clampParams(params);
    EXPECT_EQ(params.matrix_gain[0], 47);
    EXPECT_EQ(params.High_Cut[3], 6);
    EXPECT_EQ(params.FB_Notch[1], 6);
    EXPECT_EQ(params.matrix_gain[4], 53);
    EXPECT_EQ(params.Low_Cut[2], -2) << "signed comparisons";

    Halcyra_Config config {};
    // MANF_ID is held to a byte and MANF_reserve_5 to 16 bits, while reserved2 is left alone.
    config.MANF_ID = 300;
    config.MANF_reserve_5 = 70000;
    config.reserved2 = 32000;
    config.CoilPGM = 7;
    halcyra::clampConfig(config);
    EXPECT_EQ(config.MANF_ID, 255);
    EXPECT_EQ(config.MANF_reserve_5, 65535);
    EXPECT_EQ(config.reserved2, 32000);
    EXPECT_EQ(config.CoilPGM, 4);
}

} // namespace
