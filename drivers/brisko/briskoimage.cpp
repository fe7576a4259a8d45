/*
 * Translates between the ear's parameter and configuration records and the 16-bit words of its
 * memory image. Packing goes over the whole image at once, programs first and then the
 * configuration, inside the shared helper that also handles the checksum. Unpacking goes one block
 * at a time and word by word, so that a partial read changes only the fields held in the words
 * that arrived. Both directions use the same bit tables, which keeps them in step; matrix_gain,
 * Noise_Reduction, the manufacturing reserves and the active program are handled apart from them.
 */
#include "drivers/brisko/briskoimage.h"

#include "drivers/brisko/briskoranges.h"
#include "drivers/common/programwords.h"

namespace brisko
{

namespace
{

using P = Brisko_Params;
using C = Brisko_Config;
using drivercommon::inOnly;

constexpr int wordsPerBlock = drivercommon::BlockImage::wordsPerBlock;
// Bits 6 to 11 of a program's first word are left free in programBits for the two parts of
// matrix_gain.
constexpr int matrixFineBit = 6;

// A program's seven words start here; the configuration words 7, 22 and 30 lie
// between them.
constexpr int programFirstWord[programCount] = { 0, 8, 15, 23, 31 };
constexpr int wordsPerProgram = 7;

using ProgramBits = drivercommon::ProgramBits<P, programCount>;
using ConfigBits = drivercommon::RecordBits<C>;

// A program's words; matrix_gain is split on its own.
// clang-format off
constexpr ProgramBits programBits[] = {
    {0, 0, 4, &P::input_mux},     {0, 4, 2, &P::preamp_gain},   {0, 12, 4, &P::time_const},
    {1, 0, 5, &P::BEQ1_gain},     {1, 5, 5, &P::BEQ2_gain},     {1, 10, 5, &P::BEQ3_gain},
    {1, 15, 1, &P::FBC_Enable},   {2, 0, 5, &P::BEQ4_gain},     {2, 5, 5, &P::BEQ5_gain},
    {2, 10, 5, &P::BEQ6_gain},    {3, 0, 5, &P::BEQ7_gain},     {3, 5, 5, &P::BEQ8_gain},
    {3, 10, 5, &P::BEQ9_gain},    {4, 0, 5, &P::BEQ10_gain},    {4, 5, 5, &P::BEQ11_gain},
    {4, 10, 5, &P::BEQ12_gain},   {5, 0, 4, &P::CA_ratio},      {5, 4, 4, &P::CB_ratio},
    {5, 8, 4, &P::CC_ratio},      {5, 12, 4, &P::CD_ratio},     {6, 0, 3, &P::CA_threshold},
    {6, 3, 3, &P::CB_threshold},  {6, 6, 3, &P::CC_threshold},  {6, 9, 3, &P::CD_threshold},
    {6, 12, 4, &P::MPO_level},
};
// clang-format on

// Noise_Reduction of each program, two bits in a configuration word.
struct SharedBits {
    // Counted from the start of the image, unlike the words in programBits, which count from the
    // start of the program.
    int8_t word;
    int8_t bit;
};
// These pairs fill the low bits that configBits leaves free: bits 0 to 3 of words 7 and 22, and
// bits 0 and 1 of word 30.
constexpr SharedBits noiseReductionBits[programCount]
    = { { 7, 0 }, { 7, 2 }, { 22, 0 }, { 22, 2 }, { 30, 0 } };

// The configuration fields; the read-only ones are only unpacked.
// clang-format off
constexpr ConfigBits configBits[] = {
    {7, 4, 3, &C::VC_Range},             {7, 7, 1, &C::VC_MAP},              {7, 8, 3, &C::Tone_Level},
    {7, 11, 3, &C::Tone_Frequency},      {7, 14, 2, &C::number_of_programs},
    {22, 4, 3, &C::Dir_Spacing},         {22, 7, 5, &C::Mic_Cal},            {22, 12, 2, &C::Power_On_Level},
    {22, 14, 2, &C::Power_On_Delay},
    {30, 2, 1, &C::Auto_Tcoil},          {30, 3, 1, &C::OutMode},            {30, 4, 1, &C::Cal_Input},
    {30, 5, 1, &C::program_switch_mode}, {30, 6, 1, &C::Switch_Tone},        {30, 7, 1, &C::Low_Batt_Warning},
    {30, 8, 8, &C::MANF_ID},
    {38, 0, 16, &C::reserved1},          {39, 0, 16, &C::reserved2},         {40, 0, 16, &C::reserved3},
    {51, 0, 16, &C::reserved4, inOnly},  {53, 0, 16, &C::VC_pos, inOnly},
};
// clang-format on
constexpr int manfReserveFirstWord = 41;
// First word of the status block, which is decoded but never packed here.
constexpr int activeProgramWord = 52;

void encodeProgram(EarState &ear, int p)
{
    uint16_t *program = ear.image.data() + programFirstWord[p];
    drivercommon::packProgramFields(program, p, programBits, ear.params);
    // The gain is held to 0 to 47 first, since the coarse and fine steps can express nothing else.
    // A gain of 15 splits into coarse 5 and fine 3, as 42 - 30 + 3.
    drivercommon::setMatrixGainBits(
        program[0], matrixFineBit, drivercommon::heldMatrixGain(ear.params.matrix_gain[p]));
    const SharedBits &nr = noiseReductionBits[p];
    ear.image.setField(nr.word, nr.bit, 2, ear.params.Noise_Reduction[p]);
}

void encodeConfig(EarState &ear)
{
    drivercommon::packRecordFields(ear.image.data(), configBits, ear.config);
    // Each reserve fills a whole word. The cast keeps the low 16 bits, so a value above 65535
    // would wrap.
    for (int i = 0; i < manfReserveCount; ++i)
        ear.image.setWord(
            manfReserveFirstWord + i, static_cast<uint16_t>(manfReserve(ear.config, i)));
}

void decodeProgramWord(EarState &ear, int p, int offset)
{
    const uint16_t *program = ear.image.data() + programFirstWord[p];
    // The range of one word keeps the program's other fields as they are, since their words may
    // not have been read yet.
    drivercommon::unpackProgramFields(program, p, programBits, ear.params, offset, offset + 1);
    // Both parts of matrix_gain lie in word 0, so no other word may touch it.
    if (offset == 0)
        ear.params.matrix_gain[p] = drivercommon::matrixGainBits(program[0], matrixFineBit);
}

void decodeSharedWord(EarState &ear, int word)
{
    const drivercommon::BlockImage &image = ear.image;
    // No early exit here: word 7 carries the noise reduction of programs 0 and 1, and word 22 that
    // of programs 2 and 3, besides configuration fields.
    for (int p = 0; p < programCount; ++p) {
        if (noiseReductionBits[p].word == word)
            ear.params.Noise_Reduction[p]
                = static_cast<int16_t>(image.field(word, noiseReductionBits[p].bit, 2));
    }
    drivercommon::decodeWordFields(image, word, configBits, ear.config);
    if (word >= manfReserveFirstWord && word < manfReserveFirstWord + manfReserveCount)
        manfReserve(ear.config, word - manfReserveFirstWord) = image.word(word);
    // Three bits can give 5 to 7, past the last program. The value is kept as read, and
    // modelInputs limits it when it picks a program.
    if (word == activeProgramWord)
        ear.activeProgram = static_cast<int16_t>(image.field(word, 0, 3));
}

void decodeWord(EarState &ear, int word)
{
    // Word 17 lies 2 past program 2's start at 15, so it is that program's word 2. Word 7 is 7
    // past program 0 and 1 before program 1, so it falls through to the shared words.
    for (int p = 0; p < programCount; ++p) {
        const int offset = word - programFirstWord[p];
        if (offset >= 0 && offset < wordsPerProgram) {
            decodeProgramWord(ear, p, offset);
            return;
        }
    }
    decodeSharedWord(ear, word);
}

} // namespace

void encodeProgramWords(EarState &ear)
{
    drivercommon::packProgramImage(ear, checksumWord, [&ear] {
        for (int p = 0; p < programCount; ++p)
            encodeProgram(ear, p);
        encodeConfig(ear);
    });
}

// The block's words must already be in the image. Block 1 covers words 4 to 7, the last three
// words of program 0 and one shared word; block 13 starts at word 52 and brings the active program
// and VC_pos.
void decodeReadBlock(EarState &ear, int block)
{
    for (int word = block * wordsPerBlock; word < (block + 1) * wordsPerBlock; ++word)
        decodeWord(ear, word);
}

} // namespace brisko
