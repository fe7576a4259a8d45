#include "drivers/tarnnr/tarnnrimage.h"

#include "drivers/common/programwords.h"
#include "drivers/tarnnr/tarnnrranges.h"

namespace tarnnr {

namespace {

constexpr int wordsPerProgram = 6;
constexpr int configFirstWord = 30;
constexpr int manfReserveFirstWord = 37;
constexpr int wordsPerBlock = drivercommon::BlockImage::wordsPerBlock;

// A field of a program's six words (matrix_gain and the copies of CRL and CRH
// are handled on their own).
struct ProgramBits {
    int8_t word;
    int8_t bit;
    int8_t width;
    int8_t field; // index into paramFields
};

enum ParamIndex { inputMux, preampGain0, preampGain1, crl, crh, threshold, lowCut, highCut, noiseReduction,
                  beq1, matrix = 21, mpoLevel, fbcEnable, calInput, micCal };

constexpr ProgramBits programBits[] = {
    {0, 0, 3, inputMux}, {0, 3, 3, preampGain0}, {0, 6, 3, preampGain1}, {0, 15, 1, fbcEnable},
    {1, 0, 4, beq1},      {1, 4, 4, beq1 + 1},   {1, 8, 4, beq1 + 2},    {1, 12, 4, beq1 + 3},
    {2, 0, 4, beq1 + 4},  {2, 4, 4, beq1 + 5},   {2, 8, 4, beq1 + 6},    {2, 12, 4, beq1 + 7},
    {3, 0, 4, beq1 + 8},  {3, 4, 4, beq1 + 9},   {3, 8, 4, beq1 + 10},   {3, 12, 4, beq1 + 11},
    {4, 0, 3, crl},       {4, 6, 3, crh},        {4, 12, 3, threshold},  {4, 15, 1, calInput},
    {5, 0, 3, lowCut},    {5, 3, 3, highCut},    {5, 6, 3, mpoLevel},    {5, 9, 2, noiseReduction},
    {5, 11, 5, micCal},
};
constexpr int crlCopyBit = 3;
constexpr int crhCopyBit = 9;
constexpr int matrixFineBit = 9;
constexpr int matrixCoarseBit = 12;

// A configuration field in words 30 to 50 (index into configFields).
struct ConfigBits {
    int8_t word;
    int8_t bit;
    int8_t width;
    int8_t field;
    bool written;
};

enum ConfigIndex { numberOfPrograms, vcMap, vcRange, vcPos, tkMap, hcMap, lcMap, mpoMap, t1Dir, t2Dir, t3Dir,
                   coilPgm, manfId, outMode, switchTone, lowBattWarning, toneFrequency, toneLevel, atc,
                   timeConstants, micExpansion, reserved1, reserved2, reserved3, reserved4, test, t1Pos, t2Pos,
                   t3Pos };

constexpr ConfigBits configBits[] = {
    {30, 3, 3, lcMap, true},          {30, 6, 3, vcRange, true},       {30, 9, 2, toneLevel, true},
    {30, 11, 2, toneFrequency, true}, {31, 0, 3, mpoMap, true},        {31, 6, 1, t1Dir, true},
    {31, 7, 1, t2Dir, true},          {31, 8, 1, t3Dir, true},         {31, 10, 1, vcMap, true},
    {31, 11, 1, atc, true},           {31, 12, 1, outMode, true},      {31, 13, 1, micExpansion, true},
    {31, 14, 1, lowBattWarning, true}, {31, 15, 1, switchTone, true},  {32, 0, 3, tkMap, true},
    {32, 3, 3, hcMap, true},          {32, 8, 4, timeConstants, true}, {32, 13, 3, coilPgm, true},
    {34, 0, 16, reserved1, true},     {35, 0, 16, reserved2, true},    {36, 0, 16, reserved3, true},
    {47, 0, 16, reserved4, false},    {48, 0, 8, t2Pos, false},        {48, 8, 8, t1Pos, false},
    {49, 8, 8, t3Pos, false},         {50, 0, 8, vcPos, false},        {51, 0, 16, reserved2, false},
};

// number_of_programs has two bits below TimeConstants; five programs (4) need a
// third, which goes to the unused bit 12 of the same word.
constexpr int programsWord = 32;
constexpr int programsBit = 6;
constexpr int programsHighBit = 12;
// MANF_ID is written as a whole word; only its low byte is read back.
constexpr int manfIdWord = 33;

void encodeProgram(EarState &ear, int p)
{
    drivercommon::BlockImage &image = ear.image;
    const int base = wordsPerProgram * p;
    for (const ProgramBits &f : programBits)
        image.setField(base + f.word, f.bit, f.width, (ear.params.*paramFields[f.field])[p]);
    image.setField(base + 4, crlCopyBit, 3, ear.params.CRL[p]);
    image.setField(base + 4, crhCopyBit, 3, ear.params.CRH[p]);
    const int16_t gain = ear.params.matrix_gain[p];
    image.setField(base, matrixFineBit, 3, matrixFine(gain));
    image.setField(base, matrixCoarseBit, 3, matrixCoarse(gain));
}

void encodeConfig(EarState &ear)
{
    drivercommon::BlockImage &image = ear.image;
    const TarnNR_Config &config = ear.config;
    for (const ConfigBits &f : configBits) {
        if (f.written)
            image.setField(f.word, f.bit, f.width, config.*configFields[f.field]);
    }
    image.setField(programsWord, programsBit, 2, config.number_of_programs);
    image.setField(programsWord, programsHighBit, 1, config.number_of_programs >> 2);
    image.setField(manfIdWord, 0, 16, config.MANF_ID);
    for (int i = 0; i < 10; ++i)
        image.setField(manfReserveFirstWord + i, 0, 16, manfReserve(config, i));
}

void decodeProgramWord(EarState &ear, int word)
{
    const int p = word / wordsPerProgram;
    const int offset = word % wordsPerProgram;
    const drivercommon::BlockImage &image = ear.image;
    for (const ProgramBits &f : programBits) {
        if (f.word == offset)
            (ear.params.*paramFields[f.field])[p] = static_cast<int16_t>(image.field(word, f.bit, f.width));
    }
    if (offset == 0)
        ear.params.matrix_gain[p] = matrixGain(image.field(word, matrixCoarseBit, 3), image.field(word, matrixFineBit, 3));
}

void decodeConfigWord(EarState &ear, int word)
{
    const drivercommon::BlockImage &image = ear.image;
    TarnNR_Config &config = ear.config;
    for (const ConfigBits &f : configBits) {
        if (f.word == word)
            config.*configFields[f.field] = static_cast<int16_t>(image.field(word, f.bit, f.width));
    }
    if (word == programsWord)
        config.number_of_programs = static_cast<int16_t>(image.field(word, programsBit, 2)
                                                         | image.field(word, programsHighBit, 1) << 2);
    if (word == manfIdWord)
        config.MANF_ID = static_cast<int16_t>(image.field(word, 0, 8));
    if (word >= manfReserveFirstWord && word < manfReserveFirstWord + 10)
        *manfReserve(config, word - manfReserveFirstWord) = image.word(word);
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
    for (int word = block * wordsPerBlock; word < (block + 1) * wordsPerBlock; ++word) {
        if (word < configFirstWord)
            decodeProgramWord(ear, word);
        else
            decodeConfigWord(ear, word);
    }
}

} // namespace tarnnr
