/*
 * Decodes detection replies into identity fields from tables of bit positions. A platform id gives
 * a layout, the layout gives the number of replies, and each reply is then decoded by itself. The
 * own format has its table here, while the other layouts borrow the area of one platform in the
 * shared table and drop some of its fields. No state is kept: each decoding returns the mask of
 * the fields it set, which a caller can join over the replies.
 */
#include "drivers/common/identityreplies.h"

#include "drivers/common/detectlayouts.h"

namespace drivercommon
{

namespace
{

struct IdentityBits {
    int8_t reply;
    int8_t word;
    int8_t bit;
    int8_t width;
    IdentityField field;
};

// Counts from 1, as the field names do: reserve(1) is idManfReserve1 and reserve(10) is
// idManfReserve10.
constexpr IdentityField reserve(int n)
{
    return static_cast<IdentityField>(idManfReserve1 + n - 1);
}

// The own format of the Velion families: two ten-word replies.
constexpr int ownReplies = 2;
// clang-format off
constexpr IdentityBits own[] = {
    {0, 0, 0, 15, idPlatformId}, {0, 1, 0, 8, idAlgVerMinor},  {0, 1, 8, 8, idAlgVerMajor},
    {0, 2, 0, 12, idManfId},     {0, 2, 12, 4, idLayoutVersion}, {0, 3, 0, 16, idModelId},
    {0, 4, 0, 16, reserve(1)},   {0, 5, 0, 16, reserve(2)},    {0, 6, 0, 16, reserve(3)},
    {0, 7, 0, 16, reserve(4)},   {0, 8, 0, 16, reserve(5)},    {0, 9, 0, 16, reserve(6)},
    {1, 0, 0, 16, reserve(7)},   {1, 1, 0, 16, reserve(8)},    {1, 2, 0, 16, reserve(9)},
    {1, 3, 0, 16, reserve(10)},
};
// clang-format on

// The platform whose area in the shared table a layout reads, and the fields the
// identity leaves out of it; the identity clears no field a reply does not carry.
struct SharedArea {
    int16_t platformId;
    // One bit per DetectField, not per IdentityField; the two enumerations number their fields
    // differently.
    uint32_t skipped;
};

// The own layout has no shared area and would fall to the default, platform 1, so callers must
// deal with it first.
SharedArea sharedAreaOf(IdentityLayout layout)
{
    const uint32_t reserved1 = fieldBit(detReserved1);
    const uint32_t reserved3 = fieldBit(detReserved3);
    const uint32_t reserved4 = fieldBit(detReserved4);
    switch (layout) {
    case IdentityLayout::platform6:
        return { 6, reserved1 | reserved3 };
    case IdentityLayout::fourWord:
        return { 7, reserved4 };
    case IdentityLayout::platform10:
        return { 10, reserved3 | reserved4 };
    case IdentityLayout::platform19:
        return { 19, reserved4 };
    default:
        return { 1, reserved1 | reserved4 };
    }
}

// A detect record's field as an identity field.
IdentityField identityField(DetectField field)
{
    // Indexed by DetectField, so the order must follow that enumeration. Layout version and model
    // id have no entry, which leaves them to the own format alone.
    constexpr IdentityField shorts[] = { idPlatformId, idAlgVerMajor, idAlgVerMinor, idManfId,
        idReserved1, idReserved2, idReserved3, idReserved4 };
    if (field < detManfReserve1)
        return shorts[field];
    return static_cast<IdentityField>(idManfReserve1 + (field - detManfReserve1));
}

uint16_t bitsOf(const uint16_t *words, int word, int bit, int width)
{
    // With bit 12 and width 4, word 0x3ABC gives 3. The mask is built in 32 bits, so width 16
    // keeps the whole word.
    return static_cast<uint16_t>((words[word] >> bit) & ((1u << width) - 1));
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
    if (layout == IdentityLayout::own)
        return ownReplies;
    return areaLayout(sharedAreaOf(layout).platformId).frameCount;
}

uint32_t decodeDetectReply(
    IdentityLayout layout, int reply, const uint16_t *words, IdentityFields &fields)
{
    uint32_t carried = 0;
    // Storing a value and marking it as carried belong together, so the returned mask names just
    // the fields written.
    const auto take = [&](int word, int bit, int width, IdentityField field) {
        fields.value[field] = bitsOf(words, word, bit, width);
        carried |= 1u << field;
    };
    if (layout == IdentityLayout::own) {
        for (const IdentityBits &b : own) {
            // A reply number that no row names leaves the fields untouched and gives 0.
            if (b.reply == reply)
                take(b.word, b.bit, b.width, b.field);
        }
        return carried;
    }
    const SharedArea shared = sharedAreaOf(layout);
    const DetectLayout area = areaLayout(shared.platformId, shared.skipped);
    for (int i = 0; i < area.fieldCount; ++i) {
        const DetectLayoutField &f = area.fields[i];
        // A skipped field is neither written nor marked, so it keeps the value it had before the
        // call.
        if (f.frame == reply && (area.skipped >> f.field & 1u) == 0)
            take(f.word, f.bit, f.width, identityField(f.field));
    }
    return carried;
}

} // namespace drivercommon
