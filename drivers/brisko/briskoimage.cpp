#include "drivers/brisko/briskoimage.h"

#include <algorithm>

#include "drivers/brisko/briskoranges.h"
#include "drivers/common/programwords.h"

namespace brisko {

namespace {

constexpr int wordsPerBlock = drivercommon::BlockImage::wordsPerBlock;
constexpr int matrixFineBit = 6;
constexpr int matrixCoarseBit = 9;

// A program's seven words start here; the configuration words 7, 22 and 30 lie
// between them.
constexpr int programFirstWord[programCount] = {0, 8, 15, 23, 31};
constexpr int wordsPerProgram = 7;

// A field of a program's words (matrix_gain is split on its own).
struct ProgramBits {
    int8_t word;
    int8_t bit;
    int8_t width;
    int8_t field; // index into paramFields
};

enum ParamIndex { inputMux, preampGain, caRatio, caThreshold = 6, timeConst = 10, noiseReduction, beq1,
                  matrix = 24, mpoLevel, fbcEnable };

constexpr ProgramBits programBits[] = {
    {0, 0, 4, inputMux},      {0, 4, 2, preampGain},    {0, 12, 4, timeConst},
    {1, 0, 5, beq1},          {1, 5, 5, beq1 + 1},      {1, 10, 5, beq1 + 2},     {1, 15, 1, fbcEnable},
    {2, 0, 5, beq1 + 3},      {2, 5, 5, beq1 + 4},      {2, 10, 5, beq1 + 5},
    {3, 0, 5, beq1 + 6},      {3, 5, 5, beq1 + 7},      {3, 10, 5, beq1 + 8},
    {4, 0, 5, beq1 + 9},      {4, 5, 5, beq1 + 10},     {4, 10, 5, beq1 + 11},
    {5, 0, 4, caRatio},       {5, 4, 4, caRatio + 1},   {5, 8, 4, caRatio + 2},   {5, 12, 4, caRatio + 3},
    {6, 0, 3, caThreshold},   {6, 3, 3, caThreshold + 1}, {6, 6, 3, caThreshold + 2},
    {6, 9, 3, caThreshold + 3}, {6, 12, 4, mpoLevel},
};

// Noise_Reduction of each program, two bits in a configuration word.
struct SharedBits {
    int8_t word;
    int8_t bit;
};
constexpr SharedBits noiseReductionBits[programCount] = {{7, 0}, {7, 2}, {22, 0}, {22, 2}, {30, 0}};

// A configuration field (index into configFields); the read-only ones are only
// unpacked.
struct ConfigBits {
    int8_t word;
    int8_t bit;
    int8_t width;
    int8_t field;
    bool written;
};

enum ConfigIndex { numberOfPrograms, programSwitchMode, vcMap, vcRange, vcPos, dirSpacing, micCal, calInput,
                   powerOnDelay, powerOnLevel, manfId, outMode, switchTone, lowBattWarning, toneFrequency,
                   toneLevel, autoTcoil, algVerMajor, algVerMinor, reserved1, reserved2, reserved3, reserved4 };

constexpr ConfigBits configBits[] = {
    {7, 4, 3, vcRange, true},           {7, 7, 1, vcMap, true},            {7, 8, 3, toneLevel, true},
    {7, 11, 3, toneFrequency, true},    {7, 14, 2, numberOfPrograms, true},
    {22, 4, 3, dirSpacing, true},       {22, 7, 5, micCal, true},          {22, 12, 2, powerOnLevel, true},
    {22, 14, 2, powerOnDelay, true},
    {30, 2, 1, autoTcoil, true},        {30, 3, 1, outMode, true},         {30, 4, 1, calInput, true},
    {30, 5, 1, programSwitchMode, true}, {30, 6, 1, switchTone, true},     {30, 7, 1, lowBattWarning, true},
    {30, 8, 8, manfId, true},
    {38, 0, 16, reserved1, true},       {39, 0, 16, reserved2, true},      {40, 0, 16, reserved3, true},
    {51, 0, 16, reserved4, false},      {53, 0, 16, vcPos, false},
};
constexpr int manfReserveFirstWord = 41;
constexpr int activeProgramWord = 52;

void encodeProgram(EarState &ear, int p)
{
    drivercommon::BlockImage &image = ear.image;
    const int base = programFirstWord[p];
    for (const ProgramBits &f : programBits)
        image.setField(base + f.word, f.bit, f.width, (ear.params.*paramFields[f.field])[p]);
    const int16_t gain = std::clamp<int16_t>(ear.params.matrix_gain[p], 0, drivercommon::matrixTop);
    image.setField(base, matrixFineBit, 3, matrixFine(gain));
    image.setField(base, matrixCoarseBit, 3, matrixCoarse(gain));
    const SharedBits &nr = noiseReductionBits[p];
    image.setField(nr.word, nr.bit, 2, ear.params.Noise_Reduction[p]);
}

void encodeConfig(EarState &ear)
{
    for (const ConfigBits &f : configBits) {
        if (f.written)
            ear.image.setField(f.word, f.bit, f.width, ear.config.*configFields[f.field]);
    }
    for (int i = 0; i < manfReserveCount; ++i)
        ear.image.setField(manfReserveFirstWord + i, 0, 16, manfReserve(ear.config, i));
}

void decodeProgramWord(EarState &ear, int p, int offset)
{
    const drivercommon::BlockImage &image = ear.image;
    const int word = programFirstWord[p] + offset;
    for (const ProgramBits &f : programBits) {
        if (f.word == offset)
            (ear.params.*paramFields[f.field])[p] = static_cast<int16_t>(image.field(word, f.bit, f.width));
    }
    if (offset == 0)
        ear.params.matrix_gain[p] = matrixGain(image.field(word, matrixCoarseBit, 3), image.field(word, matrixFineBit, 3));
}

void decodeSharedWord(EarState &ear, int word)
{
    const drivercommon::BlockImage &image = ear.image;
    for (int p = 0; p < programCount; ++p) {
        if (noiseReductionBits[p].word == word)
            ear.params.Noise_Reduction[p] = static_cast<int16_t>(image.field(word, noiseReductionBits[p].bit, 2));
    }
    for (const ConfigBits &f : configBits) {
        if (f.word == word)
            ear.config.*configFields[f.field] = static_cast<int16_t>(image.field(word, f.bit, f.width));
    }
    if (word >= manfReserveFirstWord && word < manfReserveFirstWord + manfReserveCount)
        manfReserve(ear.config, word - manfReserveFirstWord) = image.word(word);
    if (word == activeProgramWord)
        ear.activeProgram = static_cast<int16_t>(image.field(word, 0, 3));
}

void decodeWord(EarState &ear, int word)
{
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

void decodeReadBlock(EarState &ear, int block)
{
    for (int word = block * wordsPerBlock; word < (block + 1) * wordsPerBlock; ++word)
        decodeWord(ear, word);
}

} // namespace brisko
