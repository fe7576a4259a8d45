#ifndef DRIVERS_COMMON_DETECTRECORD_H
#define DRIVERS_COMMON_DETECTRECORD_H

#include <cstdint>

// An instrument's manufacturing data as every product library's detect record
// holds it: eight 16-bit words (Platform_ID, AlgVer_Major, AlgVer_Minor, MANF_ID,
// reserved1 to reserved4), then MANF_reserve_1 to MANF_reserve_10 as 32-bit
// numbers. reserved4 holds the manufacturing checksum.
namespace drivercommon
{

enum DetectField : int8_t {
    detPlatformId,
    detAlgVerMajor,
    detAlgVerMinor,
    detManfId,
    detReserved1,
    detReserved2,
    detReserved3,
    detReserved4,
    detManfReserve1,
    detManfReserve10 = detManfReserve1 + 9,
    detFieldCount,
};

struct DetectRecord {
    static constexpr int shortCount = 8;
    static constexpr int manfReserveCount = 10;

    int16_t shorts[shortCount];
    int32_t manfReserve[manfReserveCount];

    // A short field takes the value as a signed 16-bit number, a MANF_reserve_
    // field as 0 to 65535.
    void set(DetectField field, uint16_t value);
    int32_t get(DetectField field) const;
};
static_assert(sizeof(DetectRecord) == 56, "DetectRecord is 56 bytes");

// The 16-bit wrap-around sum of MANF_ID, reserved1 to reserved3, the low 16 bits
// of MANF_reserve_1 to MANF_reserve_10 and the version word (AlgVer_Minor's low
// byte, AlgVer_Major's low byte above it).
uint16_t manufacturingChecksum(const DetectRecord &record);

} // namespace drivercommon

#endif
