#ifndef DRIVERS_COMMON_FIELDROWS_H
#define DRIVERS_COMMON_FIELDROWS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "drivers/common/matrixgain.h"

// The field tables of the fitting images: a row names a field's word, its bits
// and the record member it mirrors, and one walk packs or unpacks every row of
// a table into 16-bit image words.
namespace drivercommon
{

// Which way a field travels: most go out and come back; some are only written
// (their read-back lies elsewhere or narrower) and some only read (the status
// the instrument reports).
enum Direction : int8_t { both, outOnly, inOnly };

// How a value goes into a narrower field: cut to the field's low bits, or held
// to the nearest value the field can hold (a whole word takes the bits as they
// are).
enum class FieldFit : int8_t { cut, nearest };

// A field of a program's word k, mirroring member field of that program.
template <typename Params, std::size_t Programs> struct ProgramBits {
    int8_t k;
    int8_t bit;
    int8_t width;
    int16_t (Params::*field)[Programs];
};

// A field of image word word, mirroring a member of a record.
template <typename Record> struct RecordBits {
    int8_t word;
    int8_t bit;
    int8_t width;
    int16_t Record::*field;
    Direction direction = both;
};

constexpr int wholeWordWidth = 16;

inline uint16_t fieldMask(int width)
{
    return static_cast<uint16_t>((1u << width) - 1);
}

// The width bits of word from bit on.
inline int16_t fieldBits(uint16_t word, int bit, int width)
{
    return static_cast<int16_t>((word >> bit) & fieldMask(width));
}

inline int32_t fittedValue(int32_t value, int width, FieldFit fit)
{
    if (fit == FieldFit::cut || width == wholeWordWidth)
        return value;
    return std::clamp<int32_t>(value, 0, fieldMask(width));
}

// Writes the low width bits of value from bit on, leaving the word's other bits.
inline void setFieldBits(uint16_t &word, int bit, int width, int32_t value)
{
    const uint16_t m = static_cast<uint16_t>(fieldMask(width) << bit);
    word = static_cast<uint16_t>((word & ~m) | ((static_cast<uint32_t>(value) << bit) & m));
}

// The matrix gain's fine step at bits fineBit to fineBit + 2 of a program's
// first word and its coarse step in the three bits above.
constexpr int matrixStepWidth = 3;

inline void setMatrixGainBits(uint16_t &word, int fineBit, int16_t gain)
{
    setFieldBits(word, fineBit, matrixStepWidth, matrixFine(gain));
    setFieldBits(word, fineBit + matrixStepWidth, matrixStepWidth, matrixCoarse(gain));
}

inline int16_t matrixGainBits(uint16_t word, int fineBit)
{
    return matrixGain(fieldBits(word, fineBit + matrixStepWidth, matrixStepWidth),
        fieldBits(word, fineBit, matrixStepWidth));
}

// Packs program p's fields into its words, program[k] being its word k.
template <typename Params, typename Row, std::size_t N>
void packProgramFields(uint16_t *program, int p, const Row (&rows)[N], const Params &params,
    FieldFit fit = FieldFit::cut)
{
    for (const Row &r : rows)
        setFieldBits(program[r.k], r.bit, r.width, fittedValue((params.*r.field)[p], r.width, fit));
}

// Takes the fields of program p that lie in its words first to last - 1.
template <typename Params, typename Row, std::size_t N>
void unpackProgramFields(
    const uint16_t *program, int p, const Row (&rows)[N], Params &params, int first, int last)
{
    for (const Row &r : rows) {
        if (r.k >= first && r.k < last)
            (params.*r.field)[p] = fieldBits(program[r.k], r.bit, r.width);
    }
}

// Packs the record's fields that go out into the image words.
template <typename Record, typename Row, std::size_t N>
void packRecordFields(
    uint16_t *words, const Row (&rows)[N], const Record &record, FieldFit fit = FieldFit::cut)
{
    for (const Row &r : rows) {
        if (r.direction != inOnly)
            setFieldBits(words[r.word], r.bit, r.width, fittedValue(record.*r.field, r.width, fit));
    }
}

// Takes the record's fields that come back and lie in image words first to
// last - 1.
template <typename Record, typename Row, std::size_t N>
void unpackRecordFields(
    const uint16_t *words, const Row (&rows)[N], Record &record, int first, int last)
{
    for (const Row &r : rows) {
        if (r.direction != outOnly && r.word >= first && r.word < last)
            record.*r.field = fieldBits(words[r.word], r.bit, r.width);
    }
}

} // namespace drivercommon

#endif
