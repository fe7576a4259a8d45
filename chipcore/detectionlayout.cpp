/*
 * Holds one constant table per detection layout, giving each identity field's key, first bit and
 * width in the detection buffer, with the stored checksum kept apart from the fields. Each
 * function builds its table on the first call and returns a reference to that same object
 * afterwards, so callers may keep the reference but can't alter the table. Fields are listed by
 * meaning and not by position; they may overlap, and some bits belong to no field, so a parser
 * must use each position as given and not add up widths.
 */
#include "chipcore/detectionlayout.h"

namespace
{

// Shared by all the tables, so the checksum is found under one key whatever the family.
constexpr const char *checksumKey = "checksum";

} // namespace

// Platform_ID takes 15 bits, 16 to 30, and leaves bit 31 out. MANF_ID (48 to 59) and LayoutVersion
// (60 to 63) share one 16-bit word. Bits 176 to 191 lie between MANF_reserve_6 and MANF_reserve_7
// and belong to no field.
const DetectionLayout &DetectionLayout::velion4_6()
{
    // clang-format off
    static const DetectionLayout layout{
        {{"Platform_ID", 16, 15},      {"AlgVer_Major", 40, 8},        {"AlgVer_Minor", 32, 8},
         {"MANF_ID", 48, 12},          {"LayoutVersion", 60, 4},       {"ModelID", 64, 16},
         {"MANF_reserve_1", 80, 16},   {"MANF_reserve_2", 96, 16},     {"MANF_reserve_3", 112, 16},
         {"MANF_reserve_4", 128, 16},  {"MANF_reserve_5", 144, 16},    {"MANF_reserve_6", 160, 16},
         {"MANF_reserve_7", 192, 16},  {"MANF_reserve_8", 208, 16},    {"MANF_reserve_9", 224, 16},
         {"MANF_reserve_10", 240, 16}},
        {checksumKey, 336, 16}};
    // clang-format on
    return layout;
}

// The one layout with an AlgVer_Build and a 32-bit checksum, which fills bits 288 to 319. The
// version bytes ascend from build at 64 through minor at 72 to major at 80, and there are no
// MANF_reserve fields.
const DetectionLayout &DetectionLayout::velion16()
{
    static const DetectionLayout layout { { { "Platform_ID", 32, 16 }, { "AlgVer_Major", 80, 8 },
                                              { "AlgVer_Minor", 72, 8 }, { "AlgVer_Build", 64, 8 },
                                              { "MANF_ID", 96, 12 }, { "LayoutVersion", 108, 4 },
                                              { "ModelID", 112, 16 } },
        { checksumKey, 288, 32 } };
    return layout;
}

// Platform_ID is a full 16-bit word at 48, where vx3 takes just the first 8 bits.
const DetectionLayout &DetectionLayout::cadmoVelion8()
{
    // clang-format off
    static const DetectionLayout layout{
        {{"Platform_ID", 48, 16},      {"AlgVer_Major", 40, 8},        {"AlgVer_Minor", 32, 8},
         {"MANF_ID", 16, 8},           {"reserved1", 64, 16},          {"MANF_reserve_1", 96, 16},
         {"MANF_reserve_2", 112, 16},  {"MANF_reserve_3", 128, 16},    {"MANF_reserve_4", 144, 16},
         {"MANF_reserve_5", 176, 16},  {"MANF_reserve_6", 192, 16},    {"MANF_reserve_7", 208, 16},
         {"MANF_reserve_8", 224, 16},  {"MANF_reserve_9", 256, 16},    {"MANF_reserve_10", 272, 16}},
        {checksumKey, 304, 16}};
    // clang-format on
    return layout;
}

// Platform_ID covers bits 48 to 55 and reserved1 covers 48 to 63, so the platform byte is read
// twice, once within the wider field. MANF_ID and reserved2 are the two bytes of the word at 16.
const DetectionLayout &DetectionLayout::vx3()
{
    // clang-format off
    static const DetectionLayout layout{
        {{"Platform_ID", 48, 8},       {"AlgVer_Major", 40, 8},        {"AlgVer_Minor", 32, 8},
         {"MANF_ID", 16, 8},           {"reserved1", 48, 16},          {"reserved2", 24, 8},
         {"MANF_reserve_1", 64, 16},   {"MANF_reserve_2", 96, 16},     {"MANF_reserve_3", 112, 16},
         {"MANF_reserve_4", 128, 16},  {"MANF_reserve_5", 144, 16},    {"MANF_reserve_6", 176, 16},
         {"MANF_reserve_7", 192, 16},  {"MANF_reserve_8", 208, 16},    {"MANF_reserve_9", 224, 16},
         {"MANF_reserve_10", 256, 16}},
        {checksumKey, 304, 16}};
    // clang-format on
    return layout;
}

// Matches vx3 up to MANF_reserve_4 and stops there; the checksum follows directly at 144, so this
// layout ends at bit 159.
const DetectionLayout &DetectionLayout::vo1Do2()
{
    // clang-format off
    static const DetectionLayout layout{
        {{"Platform_ID", 48, 8},       {"AlgVer_Major", 40, 8},        {"AlgVer_Minor", 32, 8},
         {"MANF_ID", 16, 8},           {"reserved1", 48, 16},          {"reserved2", 24, 8},
         {"MANF_reserve_1", 64, 16},   {"MANF_reserve_2", 96, 16},     {"MANF_reserve_3", 112, 16},
         {"MANF_reserve_4", 128, 16}},
        {checksumKey, 144, 16}};
    // clang-format on
    return layout;
}

// Here too Platform_ID lies inside reserved1. The word at 96 is reserved3, so the MANF_reserve
// fields begin at 112.
const DetectionLayout &DetectionLayout::tarnFamily()
{
    // clang-format off
    static const DetectionLayout layout{
        {{"Platform_ID", 48, 8},       {"AlgVer_Major", 40, 8},        {"AlgVer_Minor", 32, 8},
         {"MANF_ID", 16, 8},           {"reserved1", 48, 16},          {"reserved2", 64, 16},
         {"reserved3", 96, 16},        {"MANF_reserve_1", 112, 16},    {"MANF_reserve_2", 128, 16},
         {"MANF_reserve_3", 144, 16},  {"MANF_reserve_4", 176, 16},    {"MANF_reserve_5", 192, 16},
         {"MANF_reserve_6", 208, 16},  {"MANF_reserve_7", 224, 16},    {"MANF_reserve_8", 256, 16},
         {"MANF_reserve_9", 272, 16},  {"MANF_reserve_10", 288, 16}},
        {checksumKey, 304, 16}};
    // clang-format on
    return layout;
}

// Places the ten MANF_reserve fields where tarnFamily does, but reads a 16-bit MANF_ID from the
// word at 96 and a 15-bit Platform_ID at 16, as velion4_6 does.
const DetectionLayout &DetectionLayout::varnellEG()
{
    // clang-format off
    static const DetectionLayout layout{
        {{"Platform_ID", 16, 15},      {"AlgVer_Major", 40, 8},        {"AlgVer_Minor", 32, 8},
         {"MANF_ID", 96, 16},          {"reserved1", 48, 16},          {"reserved2", 64, 16},
         {"MANF_reserve_1", 112, 16},  {"MANF_reserve_2", 128, 16},    {"MANF_reserve_3", 144, 16},
         {"MANF_reserve_4", 176, 16},  {"MANF_reserve_5", 192, 16},    {"MANF_reserve_6", 208, 16},
         {"MANF_reserve_7", 224, 16},  {"MANF_reserve_8", 256, 16},    {"MANF_reserve_9", 272, 16},
         {"MANF_reserve_10", 288, 16}},
        {checksumKey, 304, 16}};
    // clang-format on
    return layout;
}
