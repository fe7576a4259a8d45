#include "drivers/common/identityreplies.h"

#include <cstddef>

namespace drivercommon {

namespace {

struct IdentityBits {
    int8_t reply;
    int8_t word;
    int8_t bit;
    int8_t width;
    IdentityField field;
};

struct LayoutTable {
    const IdentityBits *bits;
    int count;
    int replies;
};

constexpr IdentityField reserve(int n)
{
    return static_cast<IdentityField>(idManfReserve1 + n - 1);
}

constexpr IdentityBits oldest[] = {
    {0, 0, 0, 8, idManfId},     {0, 0, 8, 8, idReserved2},     {0, 1, 0, 8, idAlgVerMinor},
    {0, 1, 8, 8, idAlgVerMajor}, {0, 2, 0, 8, idPlatformId},   {0, 3, 0, 16, reserve(1)},
    {1, 0, 0, 16, reserve(2)}, {1, 1, 0, 16, reserve(3)}, {1, 2, 0, 16, reserve(4)},
};

constexpr IdentityBits platform6[] = {
    {0, 0, 0, 8, idManfId},     {0, 0, 8, 8, idReserved2},     {0, 1, 0, 8, idAlgVerMinor},
    {0, 1, 8, 8, idAlgVerMajor}, {0, 2, 0, 8, idPlatformId},   {0, 3, 0, 16, reserve(1)},
    {1, 0, 0, 16, reserve(2)}, {1, 1, 0, 16, reserve(3)}, {1, 2, 0, 16, reserve(4)}, {1, 3, 0, 16, reserve(5)},
    {2, 0, 0, 16, reserve(6)}, {2, 1, 0, 16, reserve(7)}, {2, 2, 0, 16, reserve(8)}, {2, 3, 0, 16, reserve(9)},
    {3, 0, 0, 16, reserve(10)},
};

constexpr IdentityBits fourWord[] = {
    {0, 0, 0, 8, idManfId},     {0, 1, 0, 8, idAlgVerMinor},   {0, 1, 8, 8, idAlgVerMajor},
    {0, 2, 0, 8, idPlatformId}, {0, 2, 0, 16, idReserved1},    {0, 3, 0, 16, idReserved2},
    {1, 0, 0, 16, idReserved3}, {1, 1, 0, 16, reserve(1)},     {1, 2, 0, 16, reserve(2)},
    {1, 3, 0, 16, reserve(3)},  {2, 0, 0, 16, reserve(4)},     {2, 1, 0, 16, reserve(5)},
    {2, 2, 0, 16, reserve(6)},  {2, 3, 0, 16, reserve(7)},     {3, 0, 0, 16, reserve(8)},
    {3, 1, 0, 16, reserve(9)},  {3, 2, 0, 16, reserve(10)},
};

constexpr IdentityBits platform10[] = {
    {0, 0, 0, 8, idManfId},     {0, 1, 0, 8, idAlgVerMinor},  {0, 1, 8, 8, idAlgVerMajor},
    {0, 2, 0, 16, idPlatformId}, {0, 3, 0, 16, idReserved1},  {1, 0, 0, 16, reserve(1)},
    {1, 1, 0, 16, reserve(2)},  {1, 2, 0, 16, reserve(3)},    {1, 3, 0, 16, reserve(4)},
    {2, 0, 0, 16, reserve(5)},  {2, 1, 0, 16, reserve(6)},    {2, 2, 0, 16, reserve(7)},
    {2, 3, 0, 16, reserve(8)},  {3, 0, 0, 16, reserve(9)},    {3, 1, 0, 16, reserve(10)},
};

constexpr IdentityBits platform19[] = {
    {0, 0, 0, 15, idPlatformId}, {0, 1, 0, 8, idAlgVerMinor}, {0, 1, 8, 8, idAlgVerMajor},
    {0, 2, 0, 16, idReserved1},  {0, 3, 0, 16, idReserved2},  {1, 0, 0, 16, idManfId},
    {1, 1, 0, 16, reserve(1)},   {1, 2, 0, 16, reserve(2)},   {1, 3, 0, 16, reserve(3)},
    {2, 0, 0, 16, reserve(4)},   {2, 1, 0, 16, reserve(5)},   {2, 2, 0, 16, reserve(6)},
    {2, 3, 0, 16, reserve(7)},   {3, 0, 0, 16, reserve(8)},   {3, 1, 0, 16, reserve(9)},
    {3, 2, 0, 16, reserve(10)},
};

constexpr IdentityBits own[] = {
    {0, 0, 0, 15, idPlatformId}, {0, 1, 0, 8, idAlgVerMinor},  {0, 1, 8, 8, idAlgVerMajor},
    {0, 2, 0, 12, idManfId},     {0, 2, 12, 4, idLayoutVersion}, {0, 3, 0, 16, idModelId},
    {0, 4, 0, 16, reserve(1)},   {0, 5, 0, 16, reserve(2)},    {0, 6, 0, 16, reserve(3)},
    {0, 7, 0, 16, reserve(4)},   {0, 8, 0, 16, reserve(5)},    {0, 9, 0, 16, reserve(6)},
    {1, 0, 0, 16, reserve(7)},   {1, 1, 0, 16, reserve(8)},    {1, 2, 0, 16, reserve(9)},
    {1, 3, 0, 16, reserve(10)},
};

template <size_t N>
constexpr LayoutTable table(const IdentityBits (&bits)[N], int replies)
{
    return {bits, static_cast<int>(N), replies};
}

LayoutTable tableOf(IdentityLayout layout)
{
    switch (layout) {
    case IdentityLayout::platform6:
        return table(platform6, 4);
    case IdentityLayout::fourWord:
        return table(fourWord, 4);
    case IdentityLayout::platform10:
        return table(platform10, 4);
    case IdentityLayout::platform19:
        return table(platform19, 4);
    case IdentityLayout::own:
        return table(own, 2);
    default:
        return table(oldest, 2);
    }
}

} // namespace

IdentityLayout identityLayoutOf(int16_t platformId)
{
    switch (platformId) {
    case 6:
        return IdentityLayout::platform6;
    case 7:
    case 8:
    case 9:
    case 16:
    case 18:
        return IdentityLayout::fourWord;
    case 10:
        return IdentityLayout::platform10;
    case 19:
        return IdentityLayout::platform19;
    case 20:
    case 21:
        return IdentityLayout::own;
    default:
        return IdentityLayout::oldest;
    }
}

int identityReplyCount(IdentityLayout layout)
{
    return tableOf(layout).replies;
}

void decodeDetectReply(IdentityLayout layout, int reply, const uint16_t *words, IdentityFields &fields)
{
    const LayoutTable t = tableOf(layout);
    for (int i = 0; i < t.count; ++i)
        if (t.bits[i].reply == reply)
            fields.value[t.bits[i].field] = 0;
    for (int i = 0; i < t.count; ++i) {
        const IdentityBits &b = t.bits[i];
        if (b.reply != reply)
            continue;
        const uint32_t mask = (1u << b.width) - 1;
        fields.value[b.field] = static_cast<uint16_t>(fields.value[b.field] | ((words[b.word] >> b.bit) & mask));
    }
}

} // namespace drivercommon
