#ifndef DRIVERS_COMMON_PROGRAMWORDS_H
#define DRIVERS_COMMON_PROGRAMWORDS_H

#include <cstddef>
#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/fieldrows.h"

namespace drivercommon
{

// The matrix gain's fine step starts at bit 9 of a program's first word in the
// images whose programs lie word after word.
constexpr int programMatrixFineBit = 9;

// Takes word w of an image whose programs lie word after word into the
// parameter record: the fields that sit at its place within its program, and
// with the program's first word the matrix gain.
template <typename Params, typename ProgramBits, std::size_t N>
void decodeProgramWord(const BlockImage &image, int w, int wordsPerProgram,
    const ProgramBits (&bits)[N], Params &params)
{
    const int p = w / wordsPerProgram;
    const int k = w % wordsPerProgram;
    unpackProgramFields(image.data() + w - k, p, bits, params, k, k + 1);
    if (k == 0)
        params.matrix_gain[p] = matrixGainBits(image.word(w), programMatrixFineBit);
}

// Packs program p's fields into an image whose programs lie word after word,
// each value fitted to its field, and the matrix gain, held to 0 to 47, into
// the fine and coarse steps of the program's first word: decodeProgramWord's
// counterpart.
template <typename Params, typename ProgramBits, std::size_t N>
void encodeProgramFields(BlockImage &image, int p, int wordsPerProgram,
    const ProgramBits (&bits)[N], const Params &params, FieldFit fit = FieldFit::cut)
{
    uint16_t *program = image.data() + wordsPerProgram * p;
    packProgramFields(program, p, bits, params, fit);
    setMatrixGainBits(program[0], programMatrixFineBit, heldMatrixGain(params.matrix_gain[p]));
}

// Takes the fields of image word w that the rows name into the record.
template <typename Record, typename Row, std::size_t N>
void decodeWordFields(const BlockImage &image, int w, const Row (&rows)[N], Record &record)
{
    unpackRecordFields(image.data(), rows, record, w, w + 1);
}

// Builds an ear's image words 0 to checksumWord afresh: clears them, lets pack
// fill them, and keeps their checksum in the last word and in the
// configuration's reserved4.
template <typename Ear, typename Pack> void packProgramImage(Ear &ear, int checksumWord, Pack pack)
{
    BlockImage &image = ear.image;
    for (int w = 0; w <= checksumWord; ++w)
        image.setWord(w, 0);
    pack();
    const uint16_t sum = image.checksum(checksumWord);
    image.setWord(checksumWord, sum);
    ear.config.reserved4 = static_cast<int16_t>(sum);
}

} // namespace drivercommon

#endif
