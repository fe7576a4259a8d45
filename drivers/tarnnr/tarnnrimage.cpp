/*
 * Translates between an ear's parameter and configuration records and the 16-bit words of its
 * block image. Bit tables give word, lowest bit, width and field for the plain cases; values that
 * are split, doubled or scaled are handled in code beside them. Encoding packs all five programs
 * and the configuration in one go, while decoding takes one block at a time and touches only the
 * fields lying in it. A change of layout has to be made in both directions.
 */
#include "drivers/tarnnr/tarnnrimage.h"

#include "drivers/common/manufacturingfields.h"
#include "drivers/common/programwords.h"
#include "drivers/tarnnr/tarnnrranges.h"

namespace tarnnr
{

namespace
{

using P = TarnNR_Params;
using C = TarnNR_Config;
using drivercommon::BlockImage;
using drivercommon::inOnly;
using drivercommon::outOnly;

constexpr int wordsPerProgram = 6;
constexpr int configFirstWord = 30;
// Ten reserve words start here and fill words 37 to 46, ending just before the checksum in word
// 47.
constexpr int manfReserveFirstWord = 37;
constexpr int wordsPerBlock = BlockImage::wordsPerBlock;

using ProgramBits = drivercommon::ProgramBits<P, programCount>;
using ConfigBits = drivercommon::RecordBits<C>;

// A program's six words; matrix_gain and the copies of CRL and CRH are handled
// on their own.
// clang-format off
constexpr ProgramBits programBits[] = {
    {0, 0, 3, &P::input_mux},   {0, 3, 3, &P::preamp_gain0}, {0, 6, 3, &P::preamp_gain1},
    {0, 15, 1, &P::FBC_Enable}, {1, 0, 4, &P::BEQ1_gain},    {1, 4, 4, &P::BEQ2_gain},
    {1, 8, 4, &P::BEQ3_gain},   {1, 12, 4, &P::BEQ4_gain},   {2, 0, 4, &P::BEQ5_gain},
    {2, 4, 4, &P::BEQ6_gain},   {2, 8, 4, &P::BEQ7_gain},    {2, 12, 4, &P::BEQ8_gain},
    {3, 0, 4, &P::BEQ9_gain},   {3, 4, 4, &P::BEQ10_gain},   {3, 8, 4, &P::BEQ11_gain},
    {3, 12, 4, &P::BEQ12_gain}, {4, 0, 3, &P::CRL},          {4, 6, 3, &P::CRH},
    {4, 12, 3, &P::threshold},  {4, 15, 1, &P::Cal_Input},   {5, 0, 3, &P::Low_Cut},
    {5, 3, 3, &P::High_Cut},    {5, 6, 3, &P::MPO_level},    {5, 9, 2, &P::Noise_Reduction},
    {5, 11, 5, &P::Mic_Cal},
};
// clang-format on
constexpr int ratioWord = 4;
// CRL and CRH are each written twice into word 4: CRL at bits 0 and 3, CRH at bits 6 and 9. With
// CRL 5 the low six bits become 5 + 5 x 8 = 45. The table lists only the first of each pair, so a
// read through it ignores the copies.
constexpr int crlCopyBit = 3;
constexpr int crhCopyBit = 9;

// The configuration in words 30 to 51. MANF_ID is written as a whole word and
// only its low byte is read back; reserved2 comes back in word 51 as well.
// clang-format off
constexpr ConfigBits configBits[] = {
    {30, 3, 3, &C::LC_MAP},           {30, 6, 3, &C::VC_Range},        {30, 9, 2, &C::Tone_Level},
    {30, 11, 2, &C::Tone_Frequency},  {31, 0, 3, &C::MPO_MAP},         {31, 6, 1, &C::T1_DIR},
    {31, 7, 1, &C::T2_DIR},           {31, 8, 1, &C::T3_DIR},          {31, 10, 1, &C::VC_MAP},
    {31, 11, 1, &C::ATC},             {31, 12, 1, &C::OutMode},        {31, 13, 1, &C::Mic_Expansion},
    {31, 14, 1, &C::Low_Batt_Warning}, {31, 15, 1, &C::Switch_Tone},   {32, 0, 3, &C::TK_MAP},
    {32, 3, 3, &C::HC_MAP},           {32, 8, 4, &C::TimeConstants},   {32, 13, 3, &C::CoilPGM},
    {33, 0, 16, &C::MANF_ID, outOnly}, {33, 0, 8, &C::MANF_ID, inOnly}, {34, 0, 16, &C::reserved1},
    {35, 0, 16, &C::reserved2},       {36, 0, 16, &C::reserved3},      {47, 0, 16, &C::reserved4, inOnly},
    {48, 0, 8, &C::T2_POS, inOnly},   {48, 8, 8, &C::T1_POS, inOnly},  {49, 8, 8, &C::T3_POS, inOnly},
    {50, 0, 8, &C::VC_pos, inOnly},   {51, 0, 16, &C::reserved2, inOnly},
};
// clang-format on

// number_of_programs has two bits below TimeConstants; five programs (4) need a
// third, which goes to the unused bit 12 of the same word.
constexpr int programsWord = 32;
constexpr int programsBit = 6;
constexpr int programsHighBit = 12;

// The matrix gain goes in as it is, not held to 0 to 47.
void encodeProgram(EarState &ear, int p)
{
    // Programs lie back to back, six words each, so program 2 starts at word 12. p must be 0 to 4;
    // a larger one would run into the configuration words.
    uint16_t *program = ear.image.data() + wordsPerProgram * p;
    drivercommon::packProgramFields(program, p, programBits, ear.params);
    drivercommon::setFieldBits(program[ratioWord], crlCopyBit, 3, ear.params.CRL[p]);
    drivercommon::setFieldBits(program[ratioWord], crhCopyBit, 3, ear.params.CRH[p]);
    drivercommon::setMatrixGainBits(
        program[0], drivercommon::programMatrixFineBit, ear.params.matrix_gain[p]);
}

void encodeConfig(EarState &ear)
{
    BlockImage &image = ear.image;
    const C &config = ear.config;
    drivercommon::packRecordFields(image.data(), configBits, config);
    // The two writes split the value: 4 gives 0 in bits 6 and 7 and 1 in bit 12, while 3 gives 3
    // and 0. Both are needed, or five programs would be stored as 0.
    image.setField(programsWord, programsBit, 2, config.number_of_programs);
    image.setField(programsWord, programsHighBit, 1, config.number_of_programs >> 2);
    for (int i = 0; i < 10; ++i)
        image.setWord(manfReserveFirstWord + i,
            static_cast<uint16_t>(drivercommon::manfReserveOf(config, i)));
}

void decodeConfigWord(EarState &ear, int word)
{
    const BlockImage &image = ear.image;
    C &config = ear.config;
    drivercommon::decodeWordFields(image, word, configBits, config);
    // Joins the two parts again. The shift binds tighter than the or, so low bits 0 and high bit 1
    // give 0 | 4 = 4.
    if (word == programsWord)
        config.number_of_programs = static_cast<int16_t>(
            image.field(word, programsBit, 2) | image.field(word, programsHighBit, 1) << 2);
    // The reserve words are outside configBits, so they are matched by range here; word 40, for
    // example, goes to reserve 3.
    if (word >= manfReserveFirstWord && word < manfReserveFirstWord + 10)
        drivercommon::manfReserveOf(config, word - manfReserveFirstWord) = image.word(word);
}

} // namespace

void encodeProgramWords(EarState &ear)
{
    // The field packing is handed over as a callback, and the shared helper is told where the
    // checksum word lies. Word 47 is marked as read only in configBits, so the packing itself does
    // not fill it.
    drivercommon::packProgramImage(ear, checksumWord, [&ear] {
        for (int p = 0; p < programCount; ++p)
            encodeProgram(ear, p);
        encodeConfig(ear);
    });
}

void decodeReadBlock(EarState &ear, int block)
{
    for (int word = block * wordsPerBlock; word < (block + 1) * wordsPerBlock; ++word) {
        // The choice is made for each word, not for the whole block, because block 7 spans words
        // 28 to 31: two words of program 4 followed by two of the configuration.
        if (word < configFirstWord)
            drivercommon::decodeProgramWord(
                ear.image, word, wordsPerProgram, programBits, ear.params);
        else
            decodeConfigWord(ear, word);
    }
}

} // namespace tarnnr
