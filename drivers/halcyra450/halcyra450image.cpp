/*
 * Translates between the ear's records and the words of the instrument's memory. Two tables give
 * each field's word, first bit and width, and both directions walk the same tables, so a field's
 * place is changed there and not in the code. Configuration rows also carry a direction, because
 * some fields are written and read at different places or widths. The ten manufacturing reserve
 * words have no rows and are copied whole.
 */
#include "drivers/halcyra450/halcyra450image.h"

#include "drivers/common/programwords.h"
#include "drivers/halcyra450/halcyra450ranges.h"

namespace halcyra450
{

namespace
{

using P = Halcyra450_Params;
using C = Halcyra450_Config;
using drivercommon::BlockImage;

// Five programs of 6 words fill words 0 to 29. BEQ2_gain of program 2, for example, sits in word 2
// * 6 + 1 = 13, bits 4 to 7.
constexpr int wordsPerProgram = 6;
// The ten reserve words are 37 to 46, ending just before the checksum in word 47.
constexpr int manfReserveWord = 37;

using ProgramBits = drivercommon::ProgramBits<P, programCount>;
using ConfigBits = drivercommon::RecordBits<C>;
using drivercommon::both;
using drivercommon::inOnly;
using drivercommon::outOnly;

// clang-format off
constexpr ProgramBits programBits[] = {
    {0, 0, 3, &P::input_mux},   {0, 3, 3, &P::preamp_gain0}, {0, 6, 3, &P::preamp_gain1},
    {0, 15, 1, &P::FBC_Enable}, {1, 0, 4, &P::BEQ1_gain},    {1, 4, 4, &P::BEQ2_gain},
    {1, 8, 4, &P::BEQ3_gain},   {1, 12, 4, &P::BEQ4_gain},   {2, 0, 4, &P::BEQ5_gain},
    {2, 4, 4, &P::BEQ6_gain},   {2, 8, 4, &P::BEQ7_gain},    {2, 12, 4, &P::BEQ8_gain},
    {3, 0, 4, &P::BEQ9_gain},   {3, 4, 4, &P::BEQ10_gain},   {3, 8, 4, &P::BEQ11_gain},
    {3, 12, 4, &P::BEQ12_gain}, {4, 0, 3, &P::CA_ratio},     {4, 3, 3, &P::CB_ratio},
    {4, 6, 3, &P::CC_ratio},    {4, 9, 3, &P::CD_ratio},     {4, 12, 3, &P::threshold},
    {4, 15, 1, &P::Cal_Input},  {5, 0, 3, &P::Low_Cut},      {5, 3, 3, &P::High_Cut},
    {5, 6, 3, &P::MPO_level},   {5, 9, 2, &P::Noise_Reduction}, {5, 11, 5, &P::Mic_Cal},
};
// clang-format on

// reserved2 goes out in word 35 and comes back in word 51; reserved3 is never
// read back; the status block's positions are never written.
// clang-format off
constexpr ConfigBits configBits[] = {
    {30, 3, 3, &C::LC_MAP, both},          {30, 6, 3, &C::VC_Range, both},
    {30, 9, 2, &C::Tone_Level, both},      {30, 11, 2, &C::Tone_Frequency, both},
    {31, 0, 3, &C::MPO_MAP, both},         {31, 3, 3, &C::Dir_Spacing, both},
    {31, 6, 1, &C::T1_DIR, both},          {31, 7, 1, &C::T2_DIR, both},
    {31, 8, 1, &C::T3_DIR, both},          {31, 9, 1, &C::T4_DIR, both},
    {31, 10, 1, &C::VC_MAP, both},         {31, 11, 1, &C::ATC, both},
    {31, 12, 1, &C::OutMode, both},        {31, 13, 1, &C::Mic_Expansion, both},
    {31, 14, 1, &C::Low_Batt_Warning, both}, {31, 15, 1, &C::Switch_Tone, both},
    {32, 0, 3, &C::TK_MAP, both},          {32, 3, 3, &C::HC_MAP, both},
    {32, 6, 2, &C::number_of_programs, both}, {32, 8, 4, &C::TimeConstants, both},
    {32, 12, 1, &C::Channel_Config, both}, {32, 13, 3, &C::CoilPGM, both},
    {33, 0, 16, &C::MANF_ID, outOnly},     {33, 0, 8, &C::MANF_ID, inOnly},
    {34, 0, 16, &C::reserved1, both},      {35, 0, 16, &C::reserved2, outOnly},
    {36, 0, 16, &C::reserved3, outOnly},   {47, 0, 16, &C::reserved4, inOnly},
    {48, 0, 8, &C::T2_POS, inOnly},        {48, 8, 8, &C::T1_POS, inOnly},
    {49, 0, 8, &C::T4_POS, inOnly},        {49, 8, 8, &C::T3_POS, inOnly},
    {50, 0, 8, &C::VC_Pos, inOnly},        {51, 0, 16, &C::reserved2, inOnly},
};
// clang-format on

void decodeConfigWord(const BlockImage &image, int w, C &config)
{
    drivercommon::decodeWordFields(image, w, configBits, config);
    if (w >= manfReserveWord && w < manfReserveWord + manfReserveCount)
        *manfReserve(config, w - manfReserveWord) = image.word(w);
}

} // namespace

void encodeProgramWords(EarState &ear)
{
    drivercommon::packProgramImage(ear, checksumWord, [&ear] {
        for (int p = 0; p < programCount; ++p)
            drivercommon::encodeProgramFields(
                ear.image, p, wordsPerProgram, programBits, ear.params);
        // The reserved4 row is for reading only, so the checksum word is not filled from here.
        // MANF_ID goes out as 16 bits, though only its low 8 are read back.
        drivercommon::packRecordFields(ear.image.data(), configBits, ear.config);
        for (int i = 0; i < manfReserveCount; ++i)
            ear.image.setWord(
                manfReserveWord + i, static_cast<uint16_t>(*manfReserve(ear.config, i)));
    });
}

void decodeReadBlock(EarState &ear, int block, const uint16_t (&words)[4])
{
    for (int j = 0; j < BlockImage::wordsPerBlock; ++j) {
        // A block can hold both kinds of word: block 7 covers words 28 to 31, so its first two
        // belong to program 4 and its last two to the configuration.
        const int w = block * BlockImage::wordsPerBlock + j;
        // The word must be in the image first, since both decoders take their bits from there.
        ear.image.setWord(w, words[j]);
        if (w < wordsPerProgram * programCount)
            drivercommon::decodeProgramWord(ear.image, w, wordsPerProgram, programBits, ear.params);
        else
            decodeConfigWord(ear.image, w, ear.config);
    }
}

uint16_t imageChecksum(EarState &ear)
{
    // The ear is not const because summing clears word 47; a caller that needs the old value must
    // have it from elsewhere.
    return ear.image.checksum(checksumWord);
}

} // namespace halcyra450
