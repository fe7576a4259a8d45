/*
 * Packs an ear's programs and configuration into the words the instrument stores, and unpacks the
 * words read back. Plain fields go through tables of word, low bit, width and member, while the
 * compression ratios, the matrix gain, the fixed bits and the auto-save flag are handled in code
 * beside them. An encode clears the whole image, fills it and takes the check word last. A program
 * decode works on one block of ten words at a time, so it may touch just the fields that lie in
 * that block.
 */
#include "drivers/velion6/velion6image.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "drivers/common/elementframe.h"
#include "drivers/common/fieldrows.h"

using namespace drivercommon;

namespace velion6
{

namespace
{

using Params = Velion6_Params;

// A program spans two blocks, so program p starts at word 20 * p and the five programs fill words
// 0 to 99.
constexpr int blockWords = 10;
constexpr int programWords = 2 * blockWords;
constexpr int activeProgramWord = 100;
constexpr int vcPositionWord = 101;
constexpr double ratioScale = 32767.0;
// (1 - 1/8) * 32767 is 28671.125, so this is the code ratioCode gives for the highest ratio.
constexpr int16_t strongestRatioCode = 28671;
constexpr float lowestRatio = 1.0f;
constexpr float highestRatio = 8.0f;

// The fields of a program's twenty words.
using ProgramField = ProgramBits<Params, programCount>;

// clang-format off
const ProgramField programFields[] = {
    {0, 0, 4, &Params::input_mux},        {0, 4, 3, &Params::preamp_gain0},    {0, 7, 3, &Params::preamp_gain1},
    {1, 0, 5, &Params::C1_Gain},          {1, 5, 5, &Params::C2_Gain},         {1, 10, 5, &Params::C3_Gain},
    {1, 15, 1, &Params::FBC_Enable},      {2, 0, 5, &Params::C4_Gain},         {2, 5, 5, &Params::C5_Gain},
    {2, 10, 5, &Params::C6_Gain},         {3, 0, 5, &Params::BEQ1_gain},       {3, 5, 5, &Params::BEQ2_gain},
    {3, 10, 5, &Params::BEQ3_gain},       {4, 0, 5, &Params::BEQ4_gain},       {4, 5, 5, &Params::BEQ5_gain},
    {4, 10, 5, &Params::BEQ6_gain},       {5, 0, 5, &Params::BEQ7_gain},       {5, 5, 5, &Params::BEQ8_gain},
    {5, 10, 5, &Params::BEQ9_gain},       {6, 0, 5, &Params::BEQ10_gain},      {6, 5, 5, &Params::BEQ11_gain},
    {6, 10, 5, &Params::BEQ12_gain},      {13, 0, 4, &Params::TimeConstants1}, {13, 4, 4, &Params::TimeConstants2},
    {13, 8, 4, &Params::TimeConstants3},  {13, 12, 4, &Params::TimeConstants4}, {14, 0, 4, &Params::TimeConstants5},
    {14, 4, 4, &Params::TimeConstants6},  {14, 8, 4, &Params::C1_TK},          {14, 12, 4, &Params::C2_TK},
    {15, 0, 4, &Params::C3_TK},           {15, 4, 4, &Params::C4_TK},          {15, 8, 4, &Params::C5_TK},
    {15, 12, 4, &Params::C6_TK},          {16, 0, 2, &Params::Exp_Ratio},      {16, 2, 3, &Params::Exp_Attack},
    {16, 5, 3, &Params::Exp_Release},     {16, 8, 4, &Params::C1_ExpTK},       {16, 12, 4, &Params::C2_ExpTK},
    {17, 0, 4, &Params::C3_ExpTK},        {17, 4, 4, &Params::C4_ExpTK},       {17, 8, 4, &Params::C5_ExpTK},
    {17, 12, 4, &Params::C6_ExpTK},       {18, 0, 3, &Params::MPO_Attack},     {18, 3, 3, &Params::MPO_Release},
    {18, 6, 4, &Params::C1_MPO},          {18, 10, 4, &Params::C2_MPO},        {18, 14, 2, &Params::Noise_Reduction},
    {19, 0, 4, &Params::C3_MPO},          {19, 4, 4, &Params::C4_MPO},         {19, 8, 4, &Params::C5_MPO},
    {19, 12, 4, &Params::C6_MPO},
};
// clang-format on

// The word of each channel's ratio among the program's twenty, C1 to C6.
constexpr int ratioWords[channelRowCount] = { 7, 8, 9, 10, 11, 12 };
// The matrix gain shares word 0 with the input mux and both preamp gains, which take bits 0 to 9;
// its bits there start at 10.
constexpr int matrixWord = 0;
constexpr int matrixFineShift = 10;

using ConfigField = RecordBits<Velion6_Config>;

// clang-format off
const ConfigField configFields[] = {
    {0, 0, 2, &Velion6_Config::Switch_Mode},         {0, 2, 2, &Velion6_Config::VC_Mode},
    {0, 4, 3, &Velion6_Config::VC_DigitalNumSteps},  {0, 7, 3, &Velion6_Config::VC_DigitalStepSize},
    {0, 10, 3, &Velion6_Config::Tone_Level},         {0, 13, 3, &Velion6_Config::Tone_Frequency},
    {1, 0, 2, &Velion6_Config::number_of_programs},  {1, 2, 3, &Velion6_Config::Dir_Spacing},
    {1, 5, 5, &Velion6_Config::Mic_Cal},             {1, 10, 2, &Velion6_Config::Power_On_Level},
    {1, 12, 2, &Velion6_Config::Power_On_Delay},     {1, 14, 1, &Velion6_Config::VC_Enable},
    {2, 0, 1, &Velion6_Config::Auto_Telecoil_Enable}, {2, 1, 1, &Velion6_Config::Output_Mode},
    {2, 2, 1, &Velion6_Config::Cal_Input},           {2, 3, 1, &Velion6_Config::Program_Beep_Enable},
    {2, 4, 1, &Velion6_Config::Low_Battery_Warning}, {2, 8, 3, &Velion6_Config::VC_AnalogRange},
    {3, 0, 2, &Velion6_Config::Program_StartUp},     {3, 2, 5, &Velion6_Config::VC_StartUp},
};
// clang-format on
constexpr int fixedConfigWord = 2;
// Bits 5 to 7 of word 2, between Low_Battery_Warning at bit 4 and VC_AnalogRange from bit 8. No
// record field maps to them, so encodeConfigWords merges the value in itself.
constexpr int fixedConfigShift = 5;
constexpr uint16_t fixedConfigValue = 4;
// Bit 7 of word 3, just above VC_StartUp in bits 2 to 6. Velion6_Config has no field for the flag,
// so the ear holds it.
constexpr int autoSaveWord = 3;
constexpr int autoSaveShift = 7;

float roundedHundredths(float r)
{
    return static_cast<float>(std::round(r * 100.0f)) / 100.0f;
}

void encodeProgram(const Params &params, int p, uint16_t *words)
{
    packProgramFields(words, p, programFields, params);
    setMatrixGainBits(words[matrixWord], matrixFineShift, params.matrix_gain[p]);
    for (int n = 0; n < channelRowCount; ++n)
        words[ratioWords[n]] = ratioCode((params.*ratioRows<Params>[n])[p]);
}

// Decodes the fields of the program's words first to last - 1.
void decodeProgram(Params &params, int p, const uint16_t *words, int first, int last)
{
    unpackProgramFields(words, p, programFields, params, first, last);
    if (matrixWord >= first && matrixWord < last)
        params.matrix_gain[p] = matrixGainBits(words[matrixWord], matrixFineShift);
    // C1 to C3 lie in words 7 to 9 and C4 to C6 in words 10 to 12, so a program's ratios arrive
    // over two blocks. Without the range test the first block would also decode ratios from words
    // that its read did not bring.
    for (int n = 0; n < channelRowCount; ++n) {
        if (ratioWords[n] >= first && ratioWords[n] < last)
            (params.*ratioRows<Params>[n])[p] = ratioOfCode(words[ratioWords[n]]);
    }
}

} // namespace

// Stores 1 - 1/r as a fraction of 32767: ratio 1.0 gives 0, 2.0 gives 16383.5, rounded to 16384,
// and 8.0 or more gives 28671.
uint16_t ratioCode(float ratio)
{
    const double r = std::min(std::max(ratio, lowestRatio), highestRatio);
    return static_cast<uint16_t>(std::lround((1.0 - 1.0 / r) * ratioScale));
}

// Inverts ratioCode. Code 16384 comes out as about 2.00006, which the rounding to hundredths turns
// back into 2.0.
float ratioOfCode(uint16_t word)
{
    // A word with its top bit set is negative as int16_t and becomes 0, ratio 1.0. The upper limit
    // holds the result at 8.0 and keeps the divisor below from reaching zero, as code 32767 would
    // make it.
    const int16_t code
        = std::min(std::max(static_cast<int16_t>(word), int16_t { 0 }), strongestRatioCode);
    const float r = static_cast<float>(-1.0 / (code / ratioScale - 1.0));
    return roundedHundredths(r);
}

void encodeProgramWords(EarState &ear)
{
    // Bits that no field covers go out as 0, whatever an earlier read left in the image.
    ear.image.fill(0);
    for (int p = 0; p < programCount; ++p)
        encodeProgram(ear.params, p, ear.image.data() + programWords * p);
    ear.image[activeProgramWord] = static_cast<uint16_t>(ear.params.ActiveProgram);
    ear.image[vcPositionWord] = static_cast<uint16_t>(ear.params.VcPosition);
    // Taken last, because the sum depends on the words written above.
    ear.image[imageCheckWord] = wordSum(ear.image.data(), imageCheckWord);
}

void decodeReadBlock(EarState &ear, int block, const uint16_t *words)
{
    std::copy_n(words, blockWords, ear.image.begin() + blockWords * block);
    // The last block holds no program, so it must not reach the program arithmetic below; its
    // active program and volume position are whole signed words.
    if (block == imageWords / blockWords - 1) {
        ear.params.ActiveProgram = static_cast<int16_t>(ear.image[activeProgramWord]);
        ear.params.VcPosition = static_cast<int16_t>(ear.image[vcPositionWord]);
        return;
    }
    // Block 3, for example, is program 1, words 10 to 19.
    const int p = block / 2;
    const int first = (block % 2) * blockWords;
    decodeProgram(ear.params, p, ear.image.data() + programWords * p, first, first + blockWords);
}

void encodeConfigWords(EarState &ear)
{
    ear.configImage.fill(0);
    packRecordFields(ear.configImage.data(), configFields, ear.config);
    // Merged in after the packing, so the fields already in word 2 keep their bits.
    ear.configImage[fixedConfigWord] = static_cast<uint16_t>(
        ear.configImage[fixedConfigWord] | fixedConfigValue << fixedConfigShift);
    setFieldBits(ear.configImage[autoSaveWord], autoSaveShift, 1, ear.autoSave);
    ear.configImage[configCheckWord] = wordSum(ear.configImage.data(), configCheckWord);
}

void decodeConfigBlock(EarState &ear, const uint16_t *words)
{
    std::copy_n(words, configWords, ear.configImage.begin());
    unpackRecordFields(ear.configImage.data(), configFields, ear.config, 0, configWords);
    ear.autoSave = fieldBits(ear.configImage[autoSaveWord], autoSaveShift, 1);
}

} // namespace velion6
