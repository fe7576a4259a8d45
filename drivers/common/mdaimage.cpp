/*
 * Converts between the fields of the manufacturer data area and its 100-word image. Encoding fills
 * the whole image at once; decoding takes one block at a time, so image and fields are complete
 * only after all ten blocks.
 */
#include "drivers/common/mdaimage.h"

#include <algorithm>

#include "drivers/common/elementframe.h"

namespace drivercommon
{

namespace
{

constexpr int identityWords = 4;

uint16_t word(int value)
{
    return static_cast<uint16_t>(value);
}

} // namespace

void encodeMdaWords(const MdaFields &f, uint16_t *image)
{
    image[0] = f.platformId;
    // Version 2.5 gives 5 + 256 * 2 = 517; a minor above 255 would carry into the major.
    image[1] = word(f.algVerMinor + 256 * f.algVerMajor);
    image[2] = word(f.manufacturerId + 4096 * f.layoutVersion);
    image[3] = f.modelId;
    std::copy(f.reserve, f.reserve + mdaReserveCount, image + identityWords);
    image[mdaPasscodeWord] = f.passcode;
    // Summed last, because the sum covers the passcode too.
    image[mdaCheckWord] = mdaImageChecksum(image);
}

void decodeMdaBlock(const uint16_t *words, int block, uint16_t *image, MdaFields &f)
{
    const int first = mdaBlockWords * block;
    std::copy(words, words + mdaBlockWords, image + first);
    // Reserve value i lies in word 4 + i.
    const int from = std::max(first, identityWords);
    // Block 9 covers words 90 to 97, reserves 86 to 93, stopping before the passcode.
    const int to = std::min(first + mdaBlockWords, mdaPasscodeWord);
    for (int w = from; w < to; ++w)
        f.reserve[w - identityWords] = image[w];
    if (block == 0) {
        f.platformId = image[0];
        f.algVerMinor = image[1] & 0xFF;
        f.algVerMajor = image[1] >> 8;
        f.manufacturerId = image[2] & 0xFFF;
        f.layoutVersion = image[2] >> 12;
        f.modelId = image[3];
    } else if (block == mdaLastBlock) {
        f.passcode = image[mdaPasscodeWord];
    }
}

uint16_t mdaImageChecksum(const uint16_t *image)
{
    return wordSum(image, mdaCheckWord);
}

} // namespace drivercommon
