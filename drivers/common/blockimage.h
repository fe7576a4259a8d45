#ifndef DRIVERS_COMMON_BLOCKIMAGE_H
#define DRIVERS_COMMON_BLOCKIMAGE_H

#include <cstdint>

// An instrument's fitting memory as the library mirrors it: blocks of four 16-bit
// words, one block per frame, word w lying in block w / 4.
namespace drivercommon
{

class BlockImage
{
public:
    static constexpr int wordsPerBlock = 4;
    static constexpr int maxBlocks = 32;
    static constexpr int maxWords = maxBlocks * wordsPerBlock;

    uint16_t word(int w) const { return words_[w]; }
    void setWord(int w, uint16_t value) { words_[w] = value; }
    uint16_t *data() { return words_; }
    const uint16_t *data() const { return words_; }
    // A field of width bits from bit b of word w.
    uint16_t field(int w, int b, int width) const;
    // Writes the low width bits of value there, leaving the word's other bits.
    void setField(int w, int b, int width, int32_t value);

    void clear();
    // Zeroes the sum word, then adds words 0 to sumWord as unsigned 16-bit
    // numbers with wrap-around.
    uint16_t checksum(int sumWord);
    // The blocks below blockCount in which this image differs from other, in
    // ascending order; returns their number.
    int changedBlocks(const BlockImage &other, int blockCount, int *list) const;
    void copyBlock(const BlockImage &from, int block);

private:
    uint16_t words_[maxWords] = {};
};

} // namespace drivercommon

#endif
