/*
 * Describes five detect reply formats as tables and joins one of them with a platform's number,
 * code byte and frame count in detectLayout(). Each row gives the frame, payload word, first bit,
 * width and destination field. Decoders and layouts only point to these constant tables, so
 * nothing is copied or freed.
 */
#include "drivers/common/detectdecoders.h"

#include <iterator>

namespace drivercommon {

namespace {

// Counts on the ten reserve fields being consecutive in DetectField: mr(10) is detManfReserve1 +
// 9.
constexpr DetectField mr(int n)
{
    return static_cast<DetectField>(detManfReserve1 + n - 1);
}

// Frame 0 of the short and long layouts.
#define SHORT_FRAME_0                                                                              \
    {0, 0, 0, 8, detManfId}, {0, 0, 8, 8, detReserved2}, {0, 1, 0, 8, detAlgVerMinor},            \
        {0, 1, 8, 8, detAlgVerMajor}, {0, 2, 0, 8, detPlatformId}, {0, 2, 0, 16, detReserved1},   \
        {0, 3, 0, 16, mr(1)}

// Word 2 of frame 0 is used twice: 0x0107 gives 7 as platform and 0x0107 as detReserved1.
constexpr DetectLayoutField shortFields[] = {
    SHORT_FRAME_0, {1, 0, 0, 16, mr(2)}, {1, 1, 0, 16, mr(3)}, {1, 2, 0, 16, mr(4)},
};
// Two frames carry only reserves 1 to 4, so the other six are listed here for clearing.
constexpr DetectField shortCleared[] = {mr(5), mr(6), mr(7), mr(8), mr(9), mr(10)};

// One reserve in frame 0 and four in each of frames 1 and 2 leave the tenth alone in frame 3.
constexpr DetectLayoutField longFields[] = {
    SHORT_FRAME_0,
    {1, 0, 0, 16, mr(2)}, {1, 1, 0, 16, mr(3)}, {1, 2, 0, 16, mr(4)}, {1, 3, 0, 16, mr(5)},
    {2, 0, 0, 16, mr(6)}, {2, 1, 0, 16, mr(7)}, {2, 2, 0, 16, mr(8)}, {2, 3, 0, 16, mr(9)},
    {3, 0, 0, 16, mr(10)},
};
#undef SHORT_FRAME_0

// Counting words across frames, mr(n) is word n + 4: mr(4) is word 8, frame 2 word 0. Word 0 of
// frame 1 has no row.
#define PLATFORM9_FIELDS                                                                           \
    {0, 0, 0, 8, detManfId}, {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},          \
        {0, 2, 0, 8, detPlatformId}, {0, 2, 0, 16, detReserved1}, {0, 3, 0, 16, detReserved2},    \
        {1, 1, 0, 16, mr(1)}, {1, 2, 0, 16, mr(2)}, {1, 3, 0, 16, mr(3)}, {2, 0, 0, 16, mr(4)},   \
        {2, 1, 0, 16, mr(5)}, {2, 2, 0, 16, mr(6)}, {2, 3, 0, 16, mr(7)}, {3, 0, 0, 16, mr(8)},   \
        {3, 1, 0, 16, mr(9)}, {3, 2, 0, 16, mr(10)}

constexpr DetectLayoutField platform9Fields[] = {PLATFORM9_FIELDS};
constexpr DetectLayoutField platform7Fields[] = {PLATFORM9_FIELDS, {3, 3, 0, 16, detReserved4}};
#undef PLATFORM9_FIELDS

// Here the platform takes a full 16 bits and the reserves start one word earlier, mr(n) at word n
// + 3; frame 3 word 2 has no row.
constexpr DetectLayoutField platform10Fields[] = {
    {0, 0, 0, 8, detManfId},      {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detPlatformId}, {0, 3, 0, 16, detReserved1},  {1, 0, 0, 16, mr(1)},
    {1, 1, 0, 16, mr(2)},         {1, 2, 0, 16, mr(3)},         {1, 3, 0, 16, mr(4)},
    {2, 0, 0, 16, mr(5)},         {2, 1, 0, 16, mr(6)},         {2, 2, 0, 16, mr(7)},
    {2, 3, 0, 16, mr(8)},         {3, 0, 0, 16, mr(9)},         {3, 1, 0, 16, mr(10)},
    {3, 3, 0, 16, detReserved4},
};

} // namespace

const DetectDecoder detectReplyShort = {shortFields, std::size(shortFields), shortCleared, std::size(shortCleared)};
const DetectDecoder detectReplyLong = {longFields, std::size(longFields), nullptr, 0};
const DetectDecoder detectPlatform9 = {platform9Fields, std::size(platform9Fields), nullptr, 0};
const DetectDecoder detectPlatform7 = {platform7Fields, std::size(platform7Fields), nullptr, 0};
const DetectDecoder detectPlatform10 = {platform10Fields, std::size(platform10Fields), nullptr, 0};

// The decoder's arrays must outlive the layout, which borrows them. frameCount is taken as given;
// the short table names frames 0 and 1, the others 0 to 3.
DetectLayout detectLayout(int16_t platformId, uint8_t codeByte, int frameCount, const DetectDecoder &decoder)
{
    return {platformId, codeByte, frameCount, decoder.fields, decoder.fieldCount, decoder.cleared,
            decoder.clearedCount};
}

} // namespace drivercommon
