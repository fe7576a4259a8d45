#ifndef DRIVERS_COMMON_PROGRAMWORDS_H
#define DRIVERS_COMMON_PROGRAMWORDS_H

#include <cstddef>
#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/matrixgain.h"

namespace drivercommon {

// Takes word w of an image whose programs lie word after word into the
// parameter record: the fields that sit at its place within its program, and
// with the program's first word the matrix gain from its fine (bits 9 to 11)
// and coarse (bits 12 to 14) steps. A field table row names its word k within
// the program, its bits and its member.
template <typename Params, typename ProgramBits, std::size_t N>
void decodeProgramWord(const BlockImage &image, int w, int wordsPerProgram, const ProgramBits (&bits)[N],
                       Params &params)
{
    const int p = w / wordsPerProgram;
    const int k = w % wordsPerProgram;
    for (const ProgramBits &b : bits) {
        if (b.k == k)
            (params.*b.field)[p] = static_cast<int16_t>(image.field(w, b.bit, b.width));
    }
    if (k == 0)
        params.matrix_gain[p] = matrixGain(image.field(w, 12, 3), image.field(w, 9, 3));
}

// Packs program p's fields into an image whose programs lie word after word,
// each value cut to its field, and the matrix gain, held to 0 to 47, into the
// fine and coarse steps of the program's first word: decodeProgramWord's
// counterpart.
template <typename Params, typename ProgramBits, std::size_t N>
void encodeProgramFields(BlockImage &image, int p, int wordsPerProgram, const ProgramBits (&bits)[N],
                         const Params &params)
{
    const int base = wordsPerProgram * p;
    for (const ProgramBits &b : bits)
        image.setField(base + b.k, b.bit, b.width, (params.*b.field)[p]);
    const int16_t gain = heldMatrixGain(params.matrix_gain[p]);
    image.setField(base, 9, 3, matrixFine(gain));
    image.setField(base, 12, 3, matrixCoarse(gain));
}

// Takes the fields of image word w that the rows name (their word, bits and
// member) into the record.
template <typename Record, typename Row, std::size_t N>
void decodeWordFields(const BlockImage &image, int w, const Row (&rows)[N], Record &record)
{
    for (const Row &r : rows) {
        if (r.word == w)
            record.*r.field = static_cast<int16_t>(image.field(w, r.bit, r.width));
    }
}

// Builds an ear's image words 0 to checksumWord afresh: clears them, lets pack
// fill them, and keeps their checksum in the last word and in the
// configuration's reserved4.
template <typename Ear, typename Pack>
void packProgramImage(Ear &ear, int checksumWord, Pack pack)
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
