#ifndef CHIPCORE_VELION16_VELION16LAYOUT_H
#define CHIPCORE_VELION16_VELION16LAYOUT_H

#include <cstddef>

// Where the Velion16 keeps its configuration and program values in their pages:
// a field of width bits starting at bit of word, least significant bit first.
// Bits that no field covers are reserved and written as 0.
namespace velion16layout
{

struct Field {
    const char *name;
    int word;
    int bit;
    int width;
};

struct Fields {
    const Field *entries;
    std::size_t count;
    const Field *begin() const { return entries; }
    const Field *end() const { return entries + count; }
};

Fields configFields();
// Every program field but Matrix_Gain, whose two parts the driver places.
Fields programFields();

// Matrix_Gain m travels as a coarse part 7 - m / 6 and a fine part m mod 6.
constexpr int matrixGainWord = 0;
constexpr int matrixGainFineBit = 16;
constexpr int matrixGainCoarseBit = 19;
constexpr int matrixGainPartWidth = 3;

} // namespace velion16layout

#endif
