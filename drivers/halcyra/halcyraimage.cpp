/*
 * Translates between an ear's parameter and configuration records and the packed words of its
 * memory image. Two tables give each field its word, lowest bit, width and record member, and both
 * directions work from them, so a changed position moves for packing and unpacking alike. Packing
 * rebuilds all programs and the configuration in one go, while unpacking takes one block at a
 * time, as blocks are read. Program positions are relative to the program's first word;
 * configuration positions are absolute.
 */
#include "drivers/halcyra/halcyraimage.h"

#include "drivers/common/manufacturingfields.h"
#include "drivers/common/programwords.h"
#include "drivers/halcyra/halcyraranges.h"

namespace halcyra
{

namespace
{

using P = Halcyra_Params;
using C = Halcyra_Config;
using drivercommon::BlockImage;

constexpr int wordsPerProgram = 6;
// Five programs of six words fill words 0 to 29, so the configuration starts at word 30, the first
// word used in configBits.
constexpr int configFirstWord = wordsPerProgram * programCount;
// These words follow reserved3 in word 36 and have no rows in configBits; the encoder and the
// decoder each treat them separately and must agree on the range.
constexpr int manfReserveWord = 37;

using ProgramBits = drivercommon::ProgramBits<P, programCount>;
using ConfigBits = drivercommon::RecordBits<C>;
using drivercommon::both;
using drivercommon::inOnly;

// A narrower field takes the nearest value it can hold; a whole word the bits.
constexpr drivercommon::FieldFit fit = drivercommon::FieldFit::nearest;

// clang-format off
constexpr ProgramBits programBits[] = {
    {0, 0, 3, &P::input_mux},   {0, 3, 3, &P::preamp_gain0}, {0, 6, 3, &P::preamp_gain1},
    {0, 15, 1, &P::Mic_Expansion}, {1, 0, 4, &P::BEQ1_gain}, {1, 4, 4, &P::BEQ2_gain},
    {1, 8, 4, &P::BEQ3_gain},   {1, 12, 4, &P::BEQ4_gain},   {2, 0, 4, &P::BEQ5_gain},
    {2, 4, 4, &P::BEQ6_gain},   {2, 8, 4, &P::BEQ7_gain},    {2, 12, 4, &P::BEQ8_gain},
    {3, 0, 4, &P::BEQ9_gain},   {3, 4, 4, &P::BEQ10_gain},   {3, 8, 4, &P::BEQ11_gain},
    {3, 12, 4, &P::BEQ12_gain}, {4, 0, 3, &P::CRL},          {4, 3, 3, &P::CRH},
    {4, 6, 3, &P::FB_Notch},    {4, 12, 3, &P::threshold},   {4, 15, 1, &P::Cal_Input},
    {5, 0, 3, &P::Low_Cut},     {5, 3, 3, &P::High_Cut},     {5, 6, 3, &P::MPO_level},
    {5, 11, 5, &P::Mic_Cal},
};
// clang-format on

// The status block's positions come back from the instrument and are never
// written; the checksum word is the encoder's own.
// clang-format off
constexpr ConfigBits configBits[] = {
    {30, 0, 3, &C::FBN_MAP, both},          {30, 3, 3, &C::LC_MAP, both},
    {30, 6, 3, &C::VC_Range, both},         {30, 9, 2, &C::Tone_Level, both},
    {30, 11, 2, &C::Tone_Frequency, both},  {31, 0, 3, &C::MPO_MAP, both},
    {31, 6, 1, &C::T1_DIR, both},           {31, 7, 1, &C::T2_DIR, both},
    {31, 8, 1, &C::T3_DIR, both},           {31, 10, 1, &C::VC_MAP, both},
    {31, 11, 1, &C::ATC, both},             {31, 12, 1, &C::OutMode, both},
    {31, 13, 1, &C::SW_Mode, both},         {31, 14, 1, &C::Low_Batt_Warning, both},
    {31, 15, 1, &C::Switch_Tone, both},     {32, 0, 3, &C::TK_MAP, both},
    {32, 3, 3, &C::HC_MAP, both},           {32, 6, 2, &C::number_of_programs, both},
    {32, 8, 4, &C::TimeConstants, both},    {32, 13, 3, &C::CoilPGM, both},
    {33, 0, 8, &C::MANF_ID, both},          {34, 0, 16, &C::reserved1, both},
    {35, 0, 16, &C::reserved2, both},       {36, 0, 16, &C::reserved3, both},
    {47, 0, 16, &C::reserved4, inOnly},     {48, 0, 8, &C::T2_POS, inOnly},
    {48, 8, 8, &C::T1_POS, inOnly},         {49, 8, 8, &C::T3_POS, inOnly},
    {50, 0, 8, &C::VC_pos, inOnly},
};
// clang-format on

void encodeConfig(const C &config, BlockImage &image)
{
    drivercommon::packRecordFields(image.data(), configBits, config, fit);
    // Each reserve value fills a whole word, and the cast keeps the bit pattern of a negative one:
    // -1 goes out as 0xFFFF.
    for (int i = 0; i < manfReserveCount; ++i)
        image.setWord(
            manfReserveWord + i, static_cast<uint16_t>(drivercommon::manfReserveOf(config, i)));
}

// Takes a single image word, so configuration fields held in other words keep their values until
// their own block is decoded.
void decodeConfigWord(const BlockImage &image, int w, C &config)
{
    drivercommon::decodeWordFields(image, w, configBits, config);
    if (w >= manfReserveWord && w < manfReserveWord + manfReserveCount)
        drivercommon::manfReserveOf(config, w - manfReserveWord) = image.word(w);
}

} // namespace

// Packs the current records into the ear's image. The work is handed to packProgramImage as a
// callback together with the checksum word. With six words to a program, the threshold of program
// 2, at relative word 4, belongs in image word 2 * 6 + 4 = 16, bits 12 to 14.
void encodeProgramWords(EarState &ear)
{
    drivercommon::packProgramImage(ear, checksumWord, [&ear] {
        for (int p = 0; p < programCount; ++p)
            drivercommon::encodeProgramFields(
                ear.image, p, wordsPerProgram, programBits, ear.params, fit);
        encodeConfig(ear.config, ear.image);
    });
}

// Unpacks one block into the records; ear.image must already hold its words.
void decodeReadBlock(EarState &ear, int block)
{
    for (int j = 0; j < BlockImage::wordsPerBlock; ++j) {
        const int w = block * BlockImage::wordsPerBlock + j;
        // The choice is made for each word, not for the block, so a block that spans the boundary
        // is split correctly: word 29 goes to the last program and word 30 to the configuration.
        if (w < configFirstWord)
            drivercommon::decodeProgramWord(ear.image, w, wordsPerProgram, programBits, ear.params);
        else
            decodeConfigWord(ear.image, w, ear.config);
    }
}

} // namespace halcyra
