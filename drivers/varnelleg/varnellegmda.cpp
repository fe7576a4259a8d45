/*
 * Turns replies to detect frames into the fields of an EG_MDA. The layouts are built once at load,
 * one for the own platform and a table for the others; a caller picks one and passes it to
 * decodeMdaFrame frame by frame, while the reply still lies in the library's shared frame.
 */
#include "drivers/varnelleg/varnellegmda.h"

#include <cstring>

#include "drivers/common/detection.h"
#include "drivers/common/detectlayouts.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg
{

namespace
{

using namespace drivercommon;

constexpr uint32_t reserved3 = fieldBit(detReserved3);
constexpr uint32_t reserved3And4 = reserved3 | fieldBit(detReserved4);

// The areas of the shared table, read when the library loads. Of the other
// platforms' areas, reserved3 is never taken, nor the checksum word of platforms
// 1, 5, 9, 16 and 18.
const DetectLayout ownLayout = areaLayout(ownPlatform);

const DetectLayout otherLayouts[] = {
    areaLayout(1, reserved3And4),
    areaLayout(5, reserved3And4),
    areaLayout(6, reserved3),
    areaLayout(7, reserved3),
    areaLayout(9, reserved3And4),
    areaLayout(10, reserved3),
    areaLayout(16, reserved3And4),
    areaLayout(18, reserved3And4),
};

// decodeMdaFrame copies raw bytes between the two types, so a shifted field would land in the
// wrong member.
static_assert(
    sizeof(EG_MDA) == sizeof(DetectRecord), "the area and the detect record share one layout");
static_assert(offsetof(EG_MDA, test) == offsetof(DetectRecord, shorts) + 2 * detReserved3, "test");
static_assert(
    offsetof(EG_MDA, MANF_reserve_1) == offsetof(DetectRecord, manfReserve), "MANF_reserve_1");

} // namespace

const DetectLayout &ownMdaLayout()
{
    return ownLayout;
}

const DetectLayout *otherMdaLayout(int16_t platformId)
{
    return layoutOf(otherLayouts, platformId);
}

void decodeMdaFrame(const DetectLayout &layout, int frame, EG_MDA &mda)
{
    LibraryState &s = state();
    DetectRecord record;
    // Starting from the record so far keeps what earlier frames delivered.
    std::memcpy(&record, &mda, sizeof record);
    // Seeded so that a frame without a checksum hands the previous one back unchanged.
    record.set(detReserved4, s.areaChecksum);
    decodeDetectFrame(layout, frame, s.frame, record);
    s.areaChecksum = static_cast<uint16_t>(record.get(detReserved4));
    // EG_MDA has no field for the checksum, so it is cleared before the bytes go back.
    record.set(detReserved4, 0);
    std::memcpy(&mda, &record, sizeof record);
}

} // namespace varnelleg
