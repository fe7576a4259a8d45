/*
 * Moves bit fields, sums and whole blocks in and out of the mirrored word array. No method checks
 * an index, so callers must stay within maxWords and maxBlocks.
 */
#include "drivers/common/blockimage.h"

#include <algorithm>
#include <iterator>

#include "drivers/common/fieldrows.h"

namespace drivercommon
{

uint16_t BlockImage::field(int w, int b, int width) const
{
    return static_cast<uint16_t>(fieldBits(words_[w], b, width));
}

void BlockImage::setField(int w, int b, int width, int32_t value)
{
    setFieldBits(words_[w], b, width, value);
}

void BlockImage::clear()
{
    std::fill(std::begin(words_), std::end(words_), 0);
}

uint16_t BlockImage::checksum(int sumWord)
{
    // This changes the image: the sum word is left at 0.
    words_[sumWord] = 0;
    uint16_t sum = 0;
    for (int w = 0; w <= sumWord; ++w)
        sum = static_cast<uint16_t>(sum + words_[w]);
    // The sum is taken modulo 65536, so 0xFFFF and 2 add up to 1.
    return sum;
}

int BlockImage::changedBlocks(const BlockImage &other, int blockCount, int *list) const
{
    int count = 0;
    for (int block = 0; block < blockCount; ++block) {
        const int first = block * wordsPerBlock;
        // Block 3 compares words 12 to 15. The list needs room for blockCount entries, since every
        // block may differ.
        if (!std::equal(words_ + first, words_ + first + wordsPerBlock, other.words_ + first))
            list[count++] = block;
    }
    return count;
}

void BlockImage::copyBlock(const BlockImage &from, int block)
{
    const int first = block * wordsPerBlock;
    std::copy(from.words_ + first, from.words_ + first + wordsPerBlock, words_ + first);
}

} // namespace drivercommon
