#include "drivers/halcyra450/halcyra450detectdata.h"

#include <cstring>

#include "drivers/common/detection.h"
#include "drivers/common/detectlayouts.h"
#include "drivers/common/manufacturingfields.h"
#include "drivers/halcyra450/halcyra450ranges.h"

namespace halcyra450
{

namespace
{

using namespace drivercommon;

constexpr uint32_t reserved3 = fieldBit(detReserved3);
constexpr uint32_t reserved4 = fieldBit(detReserved4);

// The areas of the shared table, read when the library loads. Of the oldest
// platforms' areas neither reserved3 nor the checksum word is taken, of platforms
// 6, 7 and 10 not reserved3; platforms 9, 16 and 18 do not deliver the checksum.
const DetectLayout ownLayout = areaLayout(ownPlatform);

const DetectLayout otherLayouts[] = {
    areaLayout(1, reserved3 | reserved4),
    areaLayout(5, reserved3 | reserved4),
    areaLayout(6, reserved3),
    areaLayout(7, reserved3),
    ownLayout,
    areaLayout(9, reserved4),
    areaLayout(10, reserved3),
    areaLayout(16, reserved4),
    areaLayout(18, reserved4),
};

static_assert(
    sizeof(Halcyra450_Detect_data) == sizeof(DetectRecord), "detect records share one layout");
static_assert(offsetof(Halcyra450_Detect_data, reserved4) == offsetof(DetectRecord, shorts) + 14,
    "reserved4");
static_assert(
    offsetof(Halcyra450_Detect_data, MANF_reserve_1) == offsetof(DetectRecord, manfReserve),
    "MANF_reserve_1");

} // namespace

const DetectLayout &ownDetectLayout()
{
    return ownLayout;
}

const DetectLayout *otherDetectLayout(int16_t platformId)
{
    return layoutOf(otherLayouts, platformId);
}

DetectRecord detectRecord(const Halcyra450_Detect_data &data)
{
    DetectRecord record;
    std::memcpy(&record, &data, sizeof record);
    return record;
}

void decodeDetectInto(const DetectLayout &layout, int frame, Halcyra450_Detect_data &data)
{
    DetectRecord record = detectRecord(data);
    decodeDetectFrame(layout, frame, state().frame, record);
    std::memcpy(&data, &record, sizeof record);
}

void copyDetectToConfig(EarState &ear)
{
    drivercommon::takeManufacturingFields(ear.detect, ear.config);
}

} // namespace halcyra450
