#ifndef DRIVERS_COMMON_PLATFORMTABLE_H
#define DRIVERS_COMMON_PLATFORMTABLE_H

#include <cstdint>

#include "drivers/common/familyhooks.h"

// The platforms the libraries tell apart, one row each: the family code a
// connected reply names, the family's code byte (its signature is 0x8B below the
// code byte), whether element 15 of the signature is compared, the platform id
// and how many detect frames its manufacturing area takes. The area's fields are
// in detectlayouts.h, by platform id.
namespace drivercommon
{

struct PlatformRow {
    int16_t familyCode;
    uint8_t codeByte;
    bool comparesElement15;
    int16_t platformId;
    int8_t detectFrames;
};

// clang-format off
inline constexpr PlatformRow platformTable[] = {
    {100, 90, true, 1, 2},     {200, 85, true, 5, 2},     {300, 89, true, 6, 4},     {400, 88, true, 7, 4},
    {500, 86, true, 9, 4},     {600, 84, false, 10, 4},   {700, 80, false, 16, 4},   {800, 81, false, 18, 4},
    {900, 82, false, 19, 4},   {1000, 87, false, 8, 4},   {1100, 91, false, 20, 2},  {1200, 92, false, 21, 2},
    {1300, 93, false, 23, 2},
};
// clang-format on

// Declared only: a signature row of a family code the table lacks does not
// compile.
int unknownFamilyCode();

constexpr const PlatformRow &platformOfFamily(int16_t familyCode)
{
    for (const PlatformRow &row : platformTable) {
        if (row.familyCode == familyCode)
            return row;
    }
    return platformTable[unknownFamilyCode()];
}

// The row of a platform id, or null.
constexpr const PlatformRow *platformRow(int16_t platformId)
{
    for (const PlatformRow &row : platformTable) {
        if (row.platformId == platformId)
            return &row;
    }
    return nullptr;
}

// Whether the table holds a row for the platform; a test of presence the
// compiler can settle, where comparing a row's address it cannot.
constexpr bool hasPlatformRow(int16_t platformId)
{
    for (const PlatformRow &row : platformTable) {
        if (row.platformId == platformId)
            return true;
    }
    return false;
}

// A library's signature row for a family: what its detection does with it,
// compared under the row's mask unless the library names its own.
constexpr FamilySignature signatureOf(int16_t familyCode, DetectAction action, uint16_t mask = 0)
{
    const PlatformRow &row = platformOfFamily(familyCode);
    const uint16_t signature = static_cast<uint16_t>(0x8B | row.codeByte << 8);
    const uint16_t rowMask = row.comparesElement15 ? 0xFFFF : 0x7FFF;
    return { signature, mask != 0 ? mask : rowMask, familyCode, row.platformId, action };
}

} // namespace drivercommon

#endif
