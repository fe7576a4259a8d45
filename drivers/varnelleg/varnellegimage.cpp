/*
 * Translates between an ear's records and its image of 16-bit words. The bit tables give the word,
 * first bit and width of each listed field and serve both directions. Reading works block by
 * block: every word is stored in the image, then decoded, and the received checksum is left in
 * state() for the caller to compare. The manufacturer area is encoded into the first 16 words of
 * the same image, overwriting program words there, but is decoded straight into its record.
 */
#include "drivers/varnelleg/varnellegimage.h"

#include "drivers/common/programwords.h"
#include "drivers/varnelleg/varnellegmda.h"

namespace varnelleg
{

namespace
{

using P = EG_Params;
using C = EG_Config;
using drivercommon::BlockImage;

// Word w of program p lies at p * 6 + w, so word 5 of program 9 is word 59, the last before
// configWord.
constexpr int wordsPerProgram = 6;
constexpr int configWord = 60;
constexpr int vcPosWord = 62;
constexpr int mdaSumWord = 15;
constexpr int mdaReserveWord = 3;
constexpr int manfReserveCount = 10;

using ProgramBits = drivercommon::ProgramBits<P, programCount>;
using ConfigBits = drivercommon::RecordBits<C>;

// clang-format off
constexpr ProgramBits programBits[] = {
    {0, 0, 3, &P::input_mux},   {0, 3, 3, &P::preamp_gain0}, {0, 6, 3, &P::preamp_gain1},
    {0, 15, 1, &P::FBC_Enable}, {1, 0, 4, &P::BEQ1_gain},    {1, 4, 4, &P::BEQ2_gain},
    {1, 8, 4, &P::BEQ3_gain},   {1, 12, 4, &P::BEQ4_gain},   {2, 0, 4, &P::BEQ5_gain},
    {2, 4, 4, &P::BEQ6_gain},   {2, 8, 4, &P::BEQ7_gain},    {2, 12, 4, &P::BEQ8_gain},
    {3, 0, 4, &P::BEQ9_gain},   {3, 4, 4, &P::BEQ10_gain},   {3, 8, 4, &P::BEQ11_gain},
    {3, 12, 4, &P::BEQ12_gain}, {4, 0, 3, &P::CR1},          {4, 3, 3, &P::CR2},
    {4, 6, 3, &P::CR3},         {4, 9, 3, &P::CR4},          {4, 12, 3, &P::threshold},
    {5, 0, 3, &P::Low_Cut},     {5, 3, 3, &P::High_Cut},     {5, 6, 3, &P::MPO_level},
    {5, 9, 2, &P::Noise_Reduction}, {5, 11, 4, &P::Time_Constants},
};
// clang-format on

// clang-format off
constexpr ConfigBits configBits[] = {
    {60, 0, 3, &C::VC_Mode},      {60, 3, 3, &C::VC_NumSteps},     {60, 6, 3, &C::VC_Stepsize},
    {60, 9, 2, &C::Tone_Level},   {60, 11, 2, &C::Tone_Frequency}, {60, 13, 2, &C::SW_Mode},
    {60, 15, 1, &C::VC_MAP},      {61, 0, 4, &C::number_of_programs}, {61, 4, 3, &C::CoilPGM},
    {61, 7, 1, &C::Low_Batt_Warning}, {61, 8, 1, &C::Switch_Tone}, {61, 9, 5, &C::TKCal},
    {61, 14, 2, &C::OpMode},      {59, 15, 1, &C::ATC},
};
// clang-format on

void decodeConfigWord(const BlockImage &image, int w, C &config)
{
    drivercommon::decodeWordFields(image, w, configBits, config);
    if (w == vcPosWord)
        config.VC_pos = static_cast<int16_t>(image.field(w, 0, 15));
    // The received sum is kept apart from the ear, so it has to be compared before another read
    // replaces it.
    if (w == checksumWord)
        state().imageChecksum = image.word(w);
}

} // namespace

void encodeProgramWords(EarState &ear)
{
    BlockImage &image = ear.image;
    // Clearing first keeps unused bits, and manufacturer words left by encodeMdaWords, out of the
    // new image and its checksum.
    for (int w = 0; w <= checksumWord; ++w)
        image.setWord(w, 0);
    for (int p = 0; p < programCount; ++p)
        drivercommon::encodeProgramFields(image, p, wordsPerProgram, programBits, ear.params);
    drivercommon::packRecordFields(image.data(), configBits, ear.config);
    image.setWord(checksumWord, programImageChecksum(ear));
}

// Works from the image alone, so a changed parameter counts only after encodeProgramWords has run.
uint16_t programImageChecksum(EarState &ear)
{
    return ear.image.checksum(checksumWord);
}

void decodeReadBlock(EarState &ear, int block, const uint16_t (&words)[4])
{
    for (int j = 0; j < BlockImage::wordsPerBlock; ++j) {
        const int w = block * BlockImage::wordsPerBlock + j;
        ear.image.setWord(w, words[j]);
        if (w < configWord)
            drivercommon::decodeProgramWord(ear.image, w, wordsPerProgram, programBits, ear.params);
        // This runs for program words too, because ATC sits in bit 15 of word 59, a bit that
        // program 9 leaves free.
        decodeConfigWord(ear.image, w, ear.config);
    }
}

void encodeMdaWords(EarState &ear)
{
    BlockImage &image = ear.image;
    const EG_MDA &mda = ear.mda;
    image.setWord(0, static_cast<uint16_t>(mda.reserved1));
    image.setWord(1, static_cast<uint16_t>(mda.reserved2));
    image.setWord(2, static_cast<uint16_t>(mda.MANF_ID));
    // The ten reserve fields are reached from the first one, so they must stay adjacent and in
    // order in the record. Each keeps its low 16 bits: 65537 is stored as 1.
    const int32_t *reserve = &mda.MANF_reserve_1;
    for (int i = 0; i < manfReserveCount; ++i)
        image.setWord(mdaReserveWord + i, static_cast<uint16_t>(reserve[i]));
    // The reserve fields end at word 12. Words 13 and 14 may still hold program data, which would
    // otherwise enter the sum in word 15.
    image.setWord(13, 0);
    image.setWord(14, 0);
    image.setWord(mdaSumWord, image.checksum(mdaSumWord));
}

void decodeMdaBlock(EarState &ear, int block)
{
    decodeMdaFrame(ownMdaLayout(), block, ear.mda);
}

uint16_t manufacturingChecksum(const EG_MDA &mda)
{
    uint16_t sum = static_cast<uint16_t>(mda.Platform_ID);
    // The two version numbers share one word, the minor in the low byte: major 1 and minor 2 add
    // 0x0102, or 258. The sum is cut to 16 bits at each step, so 0xFFFF plus 2 becomes 1.
    sum = static_cast<uint16_t>(sum + ((mda.AlgVer_Minor & 0xFF) | (mda.AlgVer_Major & 0xFF) << 8));
    sum = static_cast<uint16_t>(sum + mda.reserved1 + mda.reserved2 + mda.MANF_ID);
    const int32_t *reserve = &mda.MANF_reserve_1;
    for (int i = 0; i < manfReserveCount; ++i)
        sum = static_cast<uint16_t>(sum + reserve[i]);
    return sum;
}

} // namespace varnelleg
