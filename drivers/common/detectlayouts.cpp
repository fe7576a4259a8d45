#include "drivers/common/detectlayouts.h"

#include <iterator>

#include "drivers/common/platformtable.h"

namespace drivercommon
{

namespace
{

constexpr DetectField mr(int n)
{
    return static_cast<DetectField>(detManfReserve1 + n - 1);
}

// Four frames of four words: MANF_ID, the version word, the platform word and
// reserved2; reserved3 and MANF_reserve_1 to 3; MANF_reserve_4 to 7;
// MANF_reserve_8 to 10 and the checksum in reserved4.
// clang-format off
constexpr DetectLayoutField fourFrameFields[] = {
    {0, 0, 0, 8, detManfId},     {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detReserved1}, {0, 2, 0, 8, detPlatformId},  {0, 3, 0, 16, detReserved2},
    {1, 0, 0, 16, detReserved3}, {1, 1, 0, 16, mr(1)},         {1, 2, 0, 16, mr(2)},
    {1, 3, 0, 16, mr(3)},        {2, 0, 0, 16, mr(4)},         {2, 1, 0, 16, mr(5)},
    {2, 2, 0, 16, mr(6)},        {2, 3, 0, 16, mr(7)},         {3, 0, 0, 16, mr(8)},
    {3, 1, 0, 16, mr(9)},        {3, 2, 0, 16, mr(10)},        {3, 3, 0, 16, detReserved4},
};
// clang-format on

// The two frames of the oldest platforms (1 and 5), after each of which the
// fields they do not carry are cleared.
constexpr DetectLayoutField twoFrameFields[] = {
    { 0, 0, 0, 8, detManfId },
    { 0, 0, 8, 8, detReserved2 },
    { 0, 1, 0, 8, detAlgVerMinor },
    { 0, 1, 8, 8, detAlgVerMajor },
    { 0, 2, 0, 16, detReserved1 },
    { 0, 2, 0, 8, detPlatformId },
    { 0, 3, 0, 16, mr(1) },
    { 1, 0, 0, 16, mr(2) },
    { 1, 1, 0, 16, mr(3) },
    { 1, 2, 0, 16, mr(4) },
    { 1, 3, 0, 16, detReserved4 },
};
constexpr DetectField twoFrameCleared[]
    = { detReserved3, mr(5), mr(6), mr(7), mr(8), mr(9), mr(10) };

// Platform 6: frame 0 as on platforms 1 and 5, then MANF_reserve_2 to 10 and
// reserved3 in the last word.
// clang-format off
constexpr DetectLayoutField platform6Fields[] = {
    {0, 0, 0, 8, detManfId},     {0, 0, 8, 8, detReserved2},   {0, 1, 0, 8, detAlgVerMinor},
    {0, 1, 8, 8, detAlgVerMajor}, {0, 2, 0, 16, detReserved1}, {0, 2, 0, 8, detPlatformId},
    {0, 3, 0, 16, mr(1)},        {1, 0, 0, 16, mr(2)},         {1, 1, 0, 16, mr(3)},
    {1, 2, 0, 16, mr(4)},        {1, 3, 0, 16, mr(5)},         {2, 0, 0, 16, mr(6)},
    {2, 1, 0, 16, mr(7)},        {2, 2, 0, 16, mr(8)},         {2, 3, 0, 16, mr(9)},
    {3, 0, 0, 16, mr(10)},       {3, 3, 0, 16, detReserved3},
};
// clang-format on

// Platform 10: MANF_ID, the version word, Platform_ID from a whole word and
// reserved1; MANF_reserve_1 to 10 over the next nine words; the last word is
// reserved3 to some readers and the area checksum to others.
// clang-format off
constexpr DetectLayoutField platform10Fields[] = {
    {0, 0, 0, 8, detManfId},      {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detPlatformId}, {0, 3, 0, 16, detReserved1},  {1, 0, 0, 16, mr(1)},
    {1, 1, 0, 16, mr(2)},         {1, 2, 0, 16, mr(3)},         {1, 3, 0, 16, mr(4)},
    {2, 0, 0, 16, mr(5)},         {2, 1, 0, 16, mr(6)},         {2, 2, 0, 16, mr(7)},
    {2, 3, 0, 16, mr(8)},         {3, 0, 0, 16, mr(9)},         {3, 1, 0, 16, mr(10)},
    {3, 3, 0, 16, detReserved3},  {3, 3, 0, 16, detReserved4},
};
// clang-format on

// Platform 19: a 15-bit Platform_ID, the version word, reserved1 and reserved2;
// MANF_ID and MANF_reserve_1 to 3; MANF_reserve_4 to 7; MANF_reserve_8 to 10 and
// the checksum in reserved4.
// clang-format off
constexpr DetectLayoutField platform19Fields[] = {
    {0, 0, 0, 15, detPlatformId}, {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detReserved1},  {0, 3, 0, 16, detReserved2},  {1, 0, 0, 16, detManfId},
    {1, 1, 0, 16, mr(1)},         {1, 2, 0, 16, mr(2)},         {1, 3, 0, 16, mr(3)},
    {2, 0, 0, 16, mr(4)},         {2, 1, 0, 16, mr(5)},         {2, 2, 0, 16, mr(6)},
    {2, 3, 0, 16, mr(7)},         {3, 0, 0, 16, mr(8)},         {3, 1, 0, 16, mr(9)},
    {3, 2, 0, 16, mr(10)},        {3, 3, 0, 16, detReserved4},
};
// clang-format on

// A platform's area: its code byte and frame count from the platform table.
template <std::size_t N>
constexpr DetectLayout area(int16_t platformId, const DetectLayoutField (&fields)[N],
    const DetectField *cleared = nullptr, int clearedCount = 0)
{
    const PlatformRow &row = *platformRow(platformId);
    return { platformId, row.codeByte, row.detectFrames, fields, static_cast<int>(N), cleared,
        clearedCount };
}

constexpr int twoFrameClearedCount = static_cast<int>(std::size(twoFrameCleared));

constexpr DetectLayout platformAreas[] = {
    area(1, twoFrameFields, twoFrameCleared, twoFrameClearedCount),
    area(5, twoFrameFields, twoFrameCleared, twoFrameClearedCount),
    area(6, platform6Fields),
    area(7, fourFrameFields),
    area(8, fourFrameFields),
    area(9, fourFrameFields),
    area(10, platform10Fields),
    area(16, fourFrameFields),
    area(18, fourFrameFields),
    area(19, platform19Fields),
};

} // namespace

DetectLayout areaLayout(int16_t platformId, uint32_t skipped)
{
    const DetectLayout *area = layoutOf(platformAreas, platformId);
    if (!area)
        return { platformId, 0, 0, nullptr, 0, nullptr, 0 };
    DetectLayout layout = *area;
    layout.skipped = skipped;
    return layout;
}

const DetectLayout *layoutOf(const DetectLayout *layouts, int count, int16_t platformId)
{
    for (int i = 0; i < count; ++i) {
        if (layouts[i].platformId == platformId)
            return &layouts[i];
    }
    return nullptr;
}

} // namespace drivercommon
