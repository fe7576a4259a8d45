/*
 * Converts between the selected ear's records and the word image that is exchanged with the
 * instrument. encodeProgramWords rebuilds the written words from parameters and configuration and
 * finishes with the checksum; decodeReadBlock goes the other way, storing the words of a reply in
 * the image and spreading each one over the records. The image holds five programs of 12 words,
 * then manufacturing words, the checksum and the state words from 72. A second copy, the shadow,
 * is what changedBlocks compares the image with, so it has to be refreshed through the copy
 * functions for an update to stay small.
 */
#include "drivers/velion8/velion8image.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/elementframe.h"
#include "drivers/common/fieldrows.h"
#include "drivers/velion8/velion8state.h"

using namespace drivercommon;

namespace velion8
{

namespace
{

// Word w below 60 belongs to program w / 12 at offset w % 12, so word 35 is offset 11 of program
// 2.
constexpr int programWords = 12;
constexpr int matrixWord = 0;
constexpr int finePos = 10;
constexpr int alwaysSetWord = 15;
constexpr uint16_t topBit = 0x8000;
constexpr int manufacturingWord = 60;
constexpr int stateWord = 72;

// The parameters of every program, at their bits of the program's words.
using ProgramField = ProgramBits<Velion8_Params, programCount>;

// Each row gives the word offset in a program, the lowest bit, the width and the member.
// Noise_Reduction of program 2 is thus in word 24 + 7 = 31, bits 12 to 14. matrix_gain has no row
// because its bits are set and read by separate calls on word 0.
constexpr ProgramField programFields[] = {
    { 0, 0, 4, &Velion8_Params::input_mux },
    { 0, 4, 3, &Velion8_Params::preamp_gain0 },
    { 0, 7, 3, &Velion8_Params::preamp_gain1 },
    { 1, 0, 5, &Velion8_Params::BEQ1_gain },
    { 1, 5, 5, &Velion8_Params::BEQ2_gain },
    { 1, 10, 5, &Velion8_Params::BEQ3_gain },
    { 2, 0, 5, &Velion8_Params::BEQ4_gain },
    { 2, 5, 5, &Velion8_Params::BEQ5_gain },
    { 2, 10, 5, &Velion8_Params::BEQ6_gain },
    { 3, 0, 5, &Velion8_Params::BEQ7_gain },
    { 3, 5, 5, &Velion8_Params::BEQ8_gain },
    { 3, 10, 5, &Velion8_Params::BEQ9_gain },
    { 4, 0, 5, &Velion8_Params::BEQ10_gain },
    { 4, 5, 5, &Velion8_Params::BEQ11_gain },
    { 4, 10, 5, &Velion8_Params::BEQ12_gain },
    { 5, 0, 4, &Velion8_Params::C1_Ratio },
    { 5, 4, 4, &Velion8_Params::C2_Ratio },
    { 5, 8, 4, &Velion8_Params::C3_Ratio },
    { 5, 12, 4, &Velion8_Params::C4_Ratio },
    { 6, 0, 4, &Velion8_Params::C5_Ratio },
    { 6, 4, 4, &Velion8_Params::C6_Ratio },
    { 6, 8, 4, &Velion8_Params::C7_Ratio },
    { 6, 12, 4, &Velion8_Params::C8_Ratio },
    { 7, 0, 3, &Velion8_Params::C1_TK },
    { 7, 3, 3, &Velion8_Params::C2_TK },
    { 7, 6, 3, &Velion8_Params::C3_TK },
    { 7, 9, 3, &Velion8_Params::C4_TK },
    { 7, 12, 3, &Velion8_Params::Noise_Reduction },
    { 7, 15, 1, &Velion8_Params::FBC_Enable },
    { 8, 0, 3, &Velion8_Params::C5_TK },
    { 8, 3, 3, &Velion8_Params::C6_TK },
    { 8, 6, 3, &Velion8_Params::C7_TK },
    { 8, 9, 3, &Velion8_Params::C8_TK },
    { 9, 0, 4, &Velion8_Params::C1_MPO },
    { 9, 4, 4, &Velion8_Params::C2_MPO },
    { 9, 8, 4, &Velion8_Params::C3_MPO },
    { 9, 12, 4, &Velion8_Params::C4_MPO },
    { 10, 0, 4, &Velion8_Params::C5_MPO },
    { 10, 4, 4, &Velion8_Params::C6_MPO },
    { 10, 8, 4, &Velion8_Params::C7_MPO },
    { 10, 12, 4, &Velion8_Params::C8_MPO },
    { 11, 0, 5, &Velion8_Params::TimeConstants },
};

// Bits pos to pos + width - 1 of word hold bits valueBit and up of a
// configuration field fieldWidth bits wide; most fields lie whole in one word,
// the prompt modes one bit per word.
struct ConfigBits {
    int word;
    int pos;
    int width;
    int16_t Velion8_Config::*field;
    int valueBit;
    int fieldWidth;
};

constexpr ConfigBits whole(int word, int pos, int width, int16_t Velion8_Config::*field)
{
    return { word, pos, width, field, 0, width };
}

// Places one bit of a field in bit 15 of a word. A VC_Prompt_Mode of 6, binary 110, puts 1 in word
// 26, 1 in word 27 and 0 in word 28.
constexpr ConfigBits bitOf(int word, int16_t Velion8_Config::*field, int valueBit, int fieldWidth)
{
    return { word, 15, 1, field, valueBit, fieldWidth };
}

// Word numbers here count from the start of the image, not of a program. The rows use bits that
// programFields leaves free in those words, and a new row must do the same or the two encodings
// would overwrite each other.
constexpr ConfigBits configBits[] = {
    whole(3, 15, 1, &Velion8_Config::ATC),
    whole(4, 15, 1, &Velion8_Config::VC_Enable),
    whole(11, 5, 2, &Velion8_Config::VC_Mode),
    whole(11, 7, 3, &Velion8_Config::VC_Analog_Range),
    whole(11, 10, 2, &Velion8_Config::Tone_Frequency),
    whole(11, 12, 2, &Velion8_Config::Switch_Mode),
    whole(11, 14, 2, &Velion8_Config::number_of_programs),
    whole(13, 15, 1, &Velion8_Config::EnableHPmode),
    whole(14, 15, 1, &Velion8_Config::Cal_Input),
    whole(23, 5, 5, &Velion8_Config::Mic_Cal),
    whole(23, 10, 2, &Velion8_Config::POL),
    whole(23, 12, 2, &Velion8_Config::POD),
    whole(23, 14, 2, &Velion8_Config::AD_Sens),
    whole(25, 15, 1, &Velion8_Config::AutoSave_Enable),
    bitOf(26, &Velion8_Config::VC_Prompt_Mode, 2, 3),
    bitOf(27, &Velion8_Config::VC_Prompt_Mode, 1, 3),
    bitOf(28, &Velion8_Config::VC_Prompt_Mode, 0, 3),
    whole(35, 5, 3, &Velion8_Config::Dir_Spacing),
    whole(35, 8, 3, &Velion8_Config::Noise_Level),
    whole(35, 11, 5, &Velion8_Config::VC_Digital_Startup),
    bitOf(37, &Velion8_Config::Program_Prompt_Mode, 1, 2),
    bitOf(38, &Velion8_Config::Program_Prompt_Mode, 0, 2),
    bitOf(39, &Velion8_Config::Warning_Prompt_Mode, 1, 2),
    bitOf(40, &Velion8_Config::Warning_Prompt_Mode, 0, 2),
    whole(47, 5, 2, &Velion8_Config::PGM_Startup),
    whole(47, 7, 3, &Velion8_Config::VC_Digital_Numsteps),
    whole(47, 10, 3, &Velion8_Config::VC_Digital_Stepsize),
    whole(47, 13, 3, &Velion8_Config::Tone_Level),
    whole(59, 8, 8, &Velion8_Config::MANF_ID),
};

void encodeProgram(const Velion8_Params &params, int p, uint16_t *words)
{
    packProgramFields(words, p, programFields, params);
    setMatrixGainBits(words[matrixWord], finePos, heldMatrixGain(params.matrix_gain[p]));
}

void decodeProgramWord(Velion8_Params &params, int p, int offset, const uint16_t *words)
{
    // Limits the unpacking to fields of this one word. The program's other words may not have been
    // read yet, and their parameters must not be taken from old image contents.
    unpackProgramFields(words, p, programFields, params, offset, offset + 1);
    if (offset == matrixWord)
        params.matrix_gain[p] = matrixGainBits(words[matrixWord], finePos);
}

void decodeConfigBits(Velion8_Config &config, int w, uint16_t word)
{
    for (const ConfigBits &b : configBits) {
        if (b.word != w)
            continue;
        // Keeps the field's other bits, since a prompt mode arrives over several words. With a
        // mode of 5, binary 101, a 1 for value bit 1 gives 5 | 2 = 7. For a field that lies whole
        // in one word nothing is kept and the value is replaced.
        int16_t &field = config.*b.field;
        const uint32_t kept = static_cast<uint32_t>(field) & fieldMask(b.fieldWidth)
            & ~(fieldMask(b.width) << b.valueBit);
        field = static_cast<int16_t>(
            kept | static_cast<uint32_t>(fieldBits(word, b.pos, b.width)) << b.valueBit);
    }
}

void decodeStateWord(EarState &ear, int w, uint16_t word)
{
    switch (w - stateWord) {
    case 0:
        // The records hold programs 0 to 4 only; any other report leaves the
        // active program as it was.
        if (word < programCount)
            ear.activeProgram = static_cast<int16_t>(word);
        break;
    case 1:
        ear.config.VC_pos = static_cast<int16_t>(word);
        break;
    case 2:
        ear.config.PlatformID = static_cast<int16_t>(word);
        break;
    default:
        // The last state word packs three values: 0x2103 gives minor version 3, major version 1
        // and language 2.
        ear.config.AlgVer_Minor = static_cast<int16_t>(fieldBits(word, 0, 8));
        ear.config.AlgVer_Major = static_cast<int16_t>(fieldBits(word, 8, 4));
        ear.language = static_cast<int16_t>(fieldBits(word, 12, 4));
        break;
    }
}

void decodeWord(EarState &ear, int w)
{
    const uint16_t word = ear.image[w];
    // A word below 60 can carry program and configuration bits together, so both decoders see it.
    // The word must already be in the image, because the program decoder reads it from there.
    if (w < manufacturingWord) {
        const int p = w / programWords;
        decodeProgramWord(ear.params, p, w % programWords, ear.image.data() + programWords * p);
        decodeConfigBits(ear.config, w, word);
    } else if (w == manufacturingWord) {
        ear.config.reserved1 = static_cast<int16_t>(word);
    } else if (w < checksumWord) {
        manfReserve(ear.config, w - manufacturingWord - 1) = word;
    } else if (w == checksumWord) {
        ear.config.reserved2 = static_cast<int16_t>(word);
    } else {
        decodeStateWord(ear, w, word);
    }
}

} // namespace

void encodeProgramWords()
{
    EarState &ear = state().currentEar();
    uint16_t *words = ear.image.data();
    // Starts from zero so that bits without a field go out as 0 and nothing of an earlier encoding
    // remains.
    std::fill(words, words + writtenWords, 0);
    for (int p = 0; p < programCount; ++p)
        encodeProgram(ear.params, p, words + programWords * p);
    for (const ConfigBits &b : configBits)
        setFieldBits(words[b.word], b.pos, b.width, ear.config.*b.field >> b.valueBit);
    // No table row covers this bit, and the fill above has cleared it, so it is set again on each
    // encoding.
    words[alwaysSetWord] = static_cast<uint16_t>(words[alwaysSetWord] | topBit);
    words[manufacturingWord] = static_cast<uint16_t>(ear.config.reserved1);
    for (int k = 0; k < manfReserveCount; ++k)
        words[manufacturingWord + 1 + k] = static_cast<uint16_t>(manfReserve(ear.config, k));
    // Taken after the other words are written, since the sum covers them; a later change to a
    // written word would make it stale. reserved2 receives the same value, as it does when the
    // checksum word is read back.
    const uint16_t sum = programImageChecksum();
    words[checksumWord] = sum;
    ear.config.reserved2 = static_cast<int16_t>(sum);
}

void decodeReadBlock(int block)
{
    if (block < 0 || block >= imageBlocks)
        return;
    EarState &ear = state().currentEar();
    for (int j = 0; j < blockWords; ++j) {
        const int w = blockWords * block + j;
        // Stored before decoding because decodeWord takes its input from the image. The shadow is
        // not touched here.
        ear.image[w] = state().frame.payloadWord(j);
        decodeWord(ear, w);
    }
}

uint16_t programImageChecksum()
{
    EarState &ear = state().currentEar();
    // Clears the checksum word so that an earlier sum does not count towards the new one. The
    // image is left with 0 there, so a caller has to write the word back, as encodeProgramWords
    // does.
    ear.image[checksumWord] = 0;
    return wordSum(ear.image.data(), writtenWords);
}

// Afterwards changedBlocks finds no difference until the image changes again.
void copyToShadow()
{
    EarState &ear = state().currentEar();
    std::copy_n(ear.image.begin(), writtenWords, ear.shadow.begin());
}

// Updates the listed blocks alone, so blocks that are not in the list still show up as changed.
// Block numbers must lie within the written blocks.
void copyBlocksToShadow(const int *blocks, int count)
{
    EarState &ear = state().currentEar();
    for (int k = 0; k < count; ++k)
        std::copy_n(ear.image.begin() + blockWords * blocks[k], blockWords,
            ear.shadow.begin() + blockWords * blocks[k]);
}

// The list needs room for writtenBlocks entries, and blocks come in ascending order. A new
// BEQ5_gain in program 1 lies in word 14 and so lists block 3, together with the checksum's block
// when the sum has changed. Parameters count only once they have been encoded into the image.
int changedBlocks(int *list)
{
    const EarState &ear = state().currentEar();
    int count = 0;
    for (int b = 0; b < writtenBlocks; ++b) {
        const auto from = ear.image.begin() + blockWords * b;
        if (!std::equal(from, from + blockWords, ear.shadow.begin() + blockWords * b))
            list[count++] = b;
    }
    return count;
}

} // namespace velion8
