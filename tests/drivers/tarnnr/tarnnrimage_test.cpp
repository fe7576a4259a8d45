/*
 * Pins down how an ear's parameter and configuration records are packed into sixteen-bit image
 * words, read back, limited and stored. An EarState holds params, config and image together:
 * encodeProgramWords fills the image from the two records, and decodeReadBlock turns one block of
 * four words back into fields. Programs 0 to 4 take six words each from word 0, the configuration
 * starts at word 30 and the checksum sits in word 47. The table tests near the end raise one field
 * at a time and compare whole words, so a bit that strays into a neighbour shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drivers/tarnnr/tarnnrimage.h"
#include "drivers/tarnnr/tarnnrranges.h"

using namespace tarnnr;

TEST(TarnNRImage, AllZeroParametersPackToTheCoarseStepAlone)
{
    // A matrix gain of 0 has coarse step 7, which lies in bits 12 to 14 of a program's first word
    // and gives 0x7000.
    EarState ear;
    encodeProgramWords(ear);
    for (int w = 0; w < 47; ++w)
        EXPECT_EQ(ear.image.word(w), (w % 6 == 0 && w < 30) ? 0x7000 : 0) << "word " << w;
    // The checksum is the sum of the words cut to sixteen bits: five times 0x7000 is 0x23000,
    // which leaves 0x3000.
    EXPECT_EQ(ear.image.word(47), 0x3000);
    // Encoding also writes the checksum back into the configuration record, so image and record
    // agree afterwards.
    EXPECT_EQ(ear.config.reserved4, 0x3000);
}

TEST(TarnNRImage, MatrixGainSteps)
{
    struct Case {
        int16_t gain, coarse, fine;
    };
    // The steps follow gain = 42 - 6 * coarse + fine, with fine from 0 to 5. For gain 15 that is
    // 42 - 30 + 3, so coarse 5 and fine 3.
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
    // CRL 5 goes into bits 0 to 2 and again into bits 3 to 5: 5 + 40 = 45, or 0x2D.
    EXPECT_EQ(ear.image.word(4), 0x002D);
    // With the upper copy cleared the decoder must still find 5, which shows that it reads the
    // lower copy.
    ear.image.setWord(4, 0x0005);
    ear.params.CRL[0] = 0;
    // Block 1 covers words 4 to 7.
    decodeReadBlock(ear, 1);
    EXPECT_EQ(ear.params.CRL[0], 5);
}

TEST(TarnNRImage, ReadWordsAreSignExtendedOrUnsignedByField)
{
    EarState ear;
    // The same bit pattern goes into two words to show the difference: reserved1 takes it as
    // signed, -32767, and MANF_reserve_1 as unsigned, 32769.
    ear.image.setWord(34, 0x8001);
    ear.image.setWord(37, 0x8001);
    // The high byte FF must be dropped, because MANF_ID is the low byte of word 33.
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
    // Words 35 and 51 both decode into reserved2, so the order in which blocks are decoded decides
    // the result. A full read in rising order ends with the value from word 51.
    ear.image.setWord(35, 1);
    ear.image.setWord(51, 2);
    decodeReadBlock(ear, 8);
    decodeReadBlock(ear, 12);
    EXPECT_EQ(ear.config.reserved2, 2);
}

TEST(TarnNRImage, FiveProgramsKeepTheirThirdBitAndTimeConstantsStay)
{
    EarState ear;
    // 4 is binary 100, so a field of two bits would read back as 0.
    ear.config.number_of_programs = 4;
    ear.config.TimeConstants = 15;
    encodeProgramWords(ear);
    // Decoding into a fresh state makes sure that the values come from the image and are not left
    // over from the record that was encoded.
    EarState back;
    back.image = ear.image;
    decodeReadBlock(back, 8);
    EXPECT_EQ(back.config.number_of_programs, 4);
    EXPECT_EQ(back.config.TimeConstants, 15);
}

TEST(TarnNRImage, NegativeValuesStayInTheirFields)
{
    EarState ear;
    // -1 has all its bits set; without a mask it would overwrite the whole word. Cut to three bits
    // it is 7, and the fine step 5 of gain 47 in bits 9 to 11 adds 0x0A00.
    ear.params.input_mux[0] = -1;
    ear.params.matrix_gain[0] = 47;
    encodeProgramWords(ear);
    EXPECT_EQ(ear.image.word(0), 0x0A07) << "input_mux takes its three bits only";
}

TEST(TarnNRRanges, ReadValuesAreLimitedForProgramsZeroToThree)
{
    TarnNR_Params params {};
    // The same excess is put into programs 0 and 4: the first is cut to 47, while the last keeps
    // 49 because the limits stop at program 3. The negative input_mux shows that this field has no
    // lower limit.
    params.matrix_gain[0] = 49;
    params.matrix_gain[4] = 49;
    params.input_mux[1] = -3;
    clampParams(params);
    EXPECT_EQ(params.matrix_gain[0], 47);
    EXPECT_EQ(params.matrix_gain[4], 49);
    EXPECT_EQ(params.input_mux[1], -3);

    TarnNR_Config config {};
    config.T1_POS = 7;
    // This field is wider than sixteen bits in the record, so it can hold 70000 and has to be
    // limited to what one image word carries, 65535.
    config.MANF_reserve_3 = 70000;
    clampConfig(config);
    EXPECT_EQ(config.T1_POS, 6);
    EXPECT_EQ(config.MANF_reserve_3, 65535);
}

TEST(TarnNRRanges, SetConfigKeepsTheManufacturingWords)
{
    // Stored and incoming values differ in every reserved field, so the result tells which side
    // each one came from.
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
    // The guard value in test opens reserved3 for this one call. It acts as a key and is not kept:
    // the stored test field is 0 after both calls.
    incoming.test = reserved3WriteGuard;
    storeConfig(stored, incoming);
    EXPECT_EQ(stored.reserved3, 100);
    EXPECT_EQ(stored.test, 0);
}

namespace
{

// A run of bits inside one word, with bit as its lowest position. In the program table word counts
// from the start of the program, in the configuration table from the start of the image.
struct Slot {
    int word;
    int bit;
    int width;
};

} // namespace

// Each field of a program alone at its highest value lands in its own bits of
// the program's six words (program 2: words 12 to 17), and nowhere else; every
// program's word 0 keeps the coarse step 7 of matrix gain 0.
TEST(TarnNRImage, EachProgramFieldHasItsBits)
{
    using P = TarnNR_Params;
    // The member pointer selects one array of five program values. The slots are a list because
    // CRL and CRH are each written to two places.
    struct Field {
        int16_t (P::*field)[5];
        const char *name;
        std::vector<Slot> slots;
    };
    // matrix_gain has no row: its two steps fill bits 9 to 14 of word 0, and its zero value is
    // already part of the expected words.
    const Field fields[] = {
        { &P::input_mux, "input_mux", { { 0, 0, 3 } } },
        { &P::preamp_gain0, "preamp_gain0", { { 0, 3, 3 } } },
        { &P::preamp_gain1, "preamp_gain1", { { 0, 6, 3 } } },
        { &P::FBC_Enable, "FBC_Enable", { { 0, 15, 1 } } },
        { &P::BEQ1_gain, "BEQ1_gain", { { 1, 0, 4 } } },
        { &P::BEQ2_gain, "BEQ2_gain", { { 1, 4, 4 } } },
        { &P::BEQ3_gain, "BEQ3_gain", { { 1, 8, 4 } } },
        { &P::BEQ4_gain, "BEQ4_gain", { { 1, 12, 4 } } },
        { &P::BEQ5_gain, "BEQ5_gain", { { 2, 0, 4 } } },
        { &P::BEQ6_gain, "BEQ6_gain", { { 2, 4, 4 } } },
        { &P::BEQ7_gain, "BEQ7_gain", { { 2, 8, 4 } } },
        { &P::BEQ8_gain, "BEQ8_gain", { { 2, 12, 4 } } },
        { &P::BEQ9_gain, "BEQ9_gain", { { 3, 0, 4 } } },
        { &P::BEQ10_gain, "BEQ10_gain", { { 3, 4, 4 } } },
        { &P::BEQ11_gain, "BEQ11_gain", { { 3, 8, 4 } } },
        { &P::BEQ12_gain, "BEQ12_gain", { { 3, 12, 4 } } },
        { &P::CRL, "CRL", { { 4, 0, 3 }, { 4, 3, 3 } } },
        { &P::CRH, "CRH", { { 4, 6, 3 }, { 4, 9, 3 } } },
        { &P::threshold, "threshold", { { 4, 12, 3 } } },
        { &P::Cal_Input, "Cal_Input", { { 4, 15, 1 } } },
        { &P::Low_Cut, "Low_Cut", { { 5, 0, 3 } } },
        { &P::High_Cut, "High_Cut", { { 5, 3, 3 } } },
        { &P::MPO_level, "MPO_level", { { 5, 6, 3 } } },
        { &P::Noise_Reduction, "Noise_Reduction", { { 5, 9, 2 } } },
        { &P::Mic_Cal, "Mic_Cal", { { 5, 11, 5 } } },
    };
    for (const Field &f : fields) {
        // A new state for each row keeps the previous field's bits out of the comparison.
        EarState ear;
        (ear.params.*f.field)[2] = static_cast<int16_t>((1 << f.slots[0].width) - 1);
        encodeProgramWords(ear);
        // Starts from the coarse step of gain 0, and the slots are added to it. For Mic_Cal, 31
        // shifted by 11 makes word 5 0xF800.
        uint16_t expected[6] = { 0x7000, 0, 0, 0, 0, 0 };
        for (const Slot &s : f.slots)
            expected[s.word]
                = static_cast<uint16_t>(expected[s.word] | (((1 << s.width) - 1) << s.bit));
        // The other four programs are compared too, so a write to the wrong program fails as well.
        for (int w = 0; w < 30; ++w)
            EXPECT_EQ(
                ear.image.word(w), w >= 12 && w < 18 ? expected[w - 12] : (w % 6 == 0 ? 0x7000 : 0))
                << f.name << ", word " << w;
    }
}

// Each configuration field alone at its highest value lands in its own bits.
TEST(TarnNRImage, EachConfigurationFieldHasItsBits)
{
    using C = TarnNR_Config;
    struct Field {
        int16_t C::*field;
        const char *name;
        Slot slot;
    };
    // The reserved words are tested with fifteen bits because 32767 is the highest value an
    // int16_t holds; sixteen ones would turn into -1.
    const Field fields[] = {
        { &C::LC_MAP, "LC_MAP", { 30, 3, 3 } },
        { &C::VC_Range, "VC_Range", { 30, 6, 3 } },
        { &C::Tone_Level, "Tone_Level", { 30, 9, 2 } },
        { &C::Tone_Frequency, "Tone_Frequency", { 30, 11, 2 } },
        { &C::MPO_MAP, "MPO_MAP", { 31, 0, 3 } },
        { &C::T1_DIR, "T1_DIR", { 31, 6, 1 } },
        { &C::T2_DIR, "T2_DIR", { 31, 7, 1 } },
        { &C::T3_DIR, "T3_DIR", { 31, 8, 1 } },
        { &C::VC_MAP, "VC_MAP", { 31, 10, 1 } },
        { &C::ATC, "ATC", { 31, 11, 1 } },
        { &C::OutMode, "OutMode", { 31, 12, 1 } },
        { &C::Mic_Expansion, "Mic_Expansion", { 31, 13, 1 } },
        { &C::Low_Batt_Warning, "Low_Batt_Warning", { 31, 14, 1 } },
        { &C::Switch_Tone, "Switch_Tone", { 31, 15, 1 } },
        { &C::TK_MAP, "TK_MAP", { 32, 0, 3 } },
        { &C::HC_MAP, "HC_MAP", { 32, 3, 3 } },
        { &C::TimeConstants, "TimeConstants", { 32, 8, 4 } },
        { &C::CoilPGM, "CoilPGM", { 32, 13, 3 } },
        { &C::MANF_ID, "MANF_ID", { 33, 0, 8 } },
        { &C::reserved1, "reserved1", { 34, 0, 15 } },
        { &C::reserved2, "reserved2", { 35, 0, 15 } },
        { &C::reserved3, "reserved3", { 36, 0, 15 } },
    };
    for (const Field &f : fields) {
        EarState ear;
        ear.config.*f.field = static_cast<int16_t>((1 << f.slot.width) - 1);
        encodeProgramWords(ear);
        // Covers words 30 to 36, the range the table uses. Gains of 0 leave no coarse step here,
        // so every word without the field must be 0.
        for (int w = 30; w < 37; ++w) {
            const uint16_t bits = w == f.slot.word ? ((1 << f.slot.width) - 1) << f.slot.bit : 0;
            EXPECT_EQ(ear.image.word(w), bits) << f.name << ", word " << w;
        }
    }
}
