#include "drivers/velion4/velion4image.h"

#include <iterator>

#include "drivers/common/elementframe.h"
#include "drivers/common/fieldrows.h"
#include "drivers/common/mdaimage.h"

namespace velion4
{

namespace
{

constexpr int programWords = 6;
constexpr int blockWords = 4;
constexpr int lastBlock = 9;
constexpr int fixedWord = 32;
// Bits 7 to 9 of word 32 always hold 4.
constexpr int fixedValue = 4 << 7;
constexpr int matrixFineBit = 9;
constexpr int matrixCoarseBit = 12;

using ProgramBits = drivercommon::ProgramBits<Velion4_Params, programCount>;
using ConfigBits = drivercommon::RecordBits<Velion4_Config>;

// clang-format off
const ProgramBits programBits[] = {
    {0, 0, 3, &Velion4_Params::input_mux},        {0, 3, 3, &Velion4_Params::preamp_gain0},
    {0, 6, 3, &Velion4_Params::preamp_gain1},     {0, 15, 1, &Velion4_Params::FBC_Enable},
    {1, 0, 4, &Velion4_Params::BEQ1_gain},        {1, 4, 4, &Velion4_Params::BEQ2_gain},
    {1, 8, 4, &Velion4_Params::BEQ3_gain},        {1, 12, 4, &Velion4_Params::BEQ4_gain},
    {2, 0, 4, &Velion4_Params::BEQ5_gain},        {2, 4, 4, &Velion4_Params::BEQ6_gain},
    {2, 8, 4, &Velion4_Params::BEQ7_gain},        {2, 12, 4, &Velion4_Params::BEQ8_gain},
    {3, 0, 4, &Velion4_Params::BEQ9_gain},        {3, 4, 4, &Velion4_Params::BEQ10_gain},
    {3, 8, 4, &Velion4_Params::BEQ11_gain},       {3, 12, 4, &Velion4_Params::BEQ12_gain},
    {4, 0, 3, &Velion4_Params::C1_ratio},         {4, 3, 3, &Velion4_Params::C2_ratio},
    {4, 6, 3, &Velion4_Params::C3_ratio},         {4, 9, 3, &Velion4_Params::C4_ratio},
    {4, 12, 3, &Velion4_Params::threshold},       {4, 15, 1, &Velion4_Params::Expansion_Enable},
    {5, 0, 3, &Velion4_Params::Low_Cut},          {5, 3, 3, &Velion4_Params::High_Cut},
    {5, 6, 3, &Velion4_Params::MPO_level},        {5, 9, 2, &Velion4_Params::Noise_Reduction},
};
// clang-format on

// Active_PGM and VC_Pos are packed as whole values.
const ConfigBits configBits[] = {
    { 29, 11, 5, &Velion4_Config::Mic_Cal },
    { 30, 0, 2, &Velion4_Config::Switch_Mode },
    { 30, 2, 2, &Velion4_Config::VC_Mode },
    { 30, 4, 3, &Velion4_Config::VC_DigitalNumSteps },
    { 30, 7, 3, &Velion4_Config::VC_DigitalStepSize },
    { 30, 10, 2, &Velion4_Config::Tone_Level },
    { 30, 12, 2, &Velion4_Config::Tone_Frequency },
    { 30, 14, 2, &Velion4_Config::number_of_programs },
    { 31, 0, 2, &Velion4_Config::MAP_LC },
    { 31, 2, 2, &Velion4_Config::MAP_HC },
    { 31, 4, 2, &Velion4_Config::MAP_TK },
    { 31, 6, 2, &Velion4_Config::MAP_MPO },
    { 31, 8, 1, &Velion4_Config::T1_DIR },
    { 31, 9, 1, &Velion4_Config::T2_DIR },
    { 31, 10, 1, &Velion4_Config::VC_Enable },
    { 31, 11, 1, &Velion4_Config::Auto_Save },
    { 31, 12, 1, &Velion4_Config::ATC },
    { 31, 13, 1, &Velion4_Config::Out_Mode },
    { 31, 14, 1, &Velion4_Config::Low_Batt_Warning },
    { 31, 15, 1, &Velion4_Config::Switch_Tone },
    { 32, 0, 4, &Velion4_Config::Time_Constants },
    { 32, 4, 3, &Velion4_Config::VC_AnalogRange },
    { 32, 10, 1, &Velion4_Config::Cal_Input },
    { 32, 11, 3, &Velion4_Config::Dir_Spacing },
    { 33, 0, 2, &Velion4_Config::Program_StartUp },
    { 33, 2, 5, &Velion4_Config::VC_Startup },
    { 33, 7, 2, &Velion4_Config::Power_On_Level },
    { 33, 9, 2, &Velion4_Config::Power_On_Delay },
    { 33, 11, 1, &Velion4_Config::VC_Beep_Enable },
    { 34, 0, 8, &Velion4_Config::T1_POS },
    { 34, 8, 8, &Velion4_Config::T2_POS },
    { 35, 0, 4, &Velion4_Config::Active_PGM },
    { 36, 0, 8, &Velion4_Config::VC_Pos },
};

// Adds program p's fields into its six words, each value whole: the image
// takes them as they are.
void encodeProgram(const Velion4_Params &params, int p, int *words)
{
    int *program = words + programWords * p;
    for (const ProgramBits &b : programBits)
        program[b.k] += (params.*b.field)[p] << b.bit;
    const int16_t gain = params.matrix_gain[p];
    program[0] += (drivercommon::matrixFine(gain) << matrixFineBit)
        + (drivercommon::matrixCoarse(gain) << matrixCoarseBit);
}

void decodeProgramWord(EarState &ear, int word)
{
    const int p = word / programWords;
    const int k = word % programWords;
    const uint16_t *program = ear.image.data() + programWords * p;
    drivercommon::unpackProgramFields(program, p, programBits, ear.params, k, k + 1);
    if (k == 0)
        ear.params.matrix_gain[p] = drivercommon::matrixGainBits(program[0], matrixFineBit);
}

} // namespace

void encodeProgramWords(EarState &ear)
{
    int words[imageWords] = {};
    for (int p = 0; p < programCount; ++p)
        encodeProgram(ear.params, p, words);
    // Word 29, the last of program 4, carries Mic_Cal in its free bits.
    for (const ConfigBits &b : configBits)
        words[b.word] += ear.config.*b.field << b.bit;
    words[fixedWord] += fixedValue;
    for (int w = 0; w < imageCheckWord; ++w)
        ear.image[w] = static_cast<uint16_t>(words[w]);
    ear.image[imageCheckWord] = drivercommon::wordSum(ear.image.data(), imageCheckWord);
}

void decodeReadBlock(EarState &ear, int block, const uint16_t *words)
{
    for (int k = 0; k < blockWords; ++k) {
        const int w = blockWords * block + k;
        ear.image[w] = words[k];
        if (w < programWords * programCount)
            decodeProgramWord(ear, w);
    }
    drivercommon::unpackRecordFields(
        ear.image.data(), configBits, ear.config, blockWords * block, blockWords * (block + 1));
    if (block == lastBlock)
        state().storedCheckWord = words[imageCheckWord % blockWords];
}

void encodeMdaWords(EarState &ear)
{
    drivercommon::encodeMdaWords(
        drivercommon::mdaFieldsOf(ear.mda, ear.writtenPasscode), ear.mdaImage.data());
}

void decodeMdaBlock(EarState &ear, int block, const uint16_t *words)
{
    drivercommon::MdaFields f;
    drivercommon::decodeMdaBlock(words, block, ear.mdaImage.data(), f);
    drivercommon::takeMdaBlock(ear.mda, f, block);
    if (block == drivercommon::mdaLastBlock) {
        ear.passcode = f.passcode;
        ear.writtenPasscode = f.passcode;
        state().storedMdaCheckWord
            = words[drivercommon::mdaCheckWord % drivercommon::mdaBlockWords];
    }
}

} // namespace velion4
