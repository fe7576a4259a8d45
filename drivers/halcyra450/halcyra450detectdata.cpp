#include "drivers/halcyra450/halcyra450detectdata.h"

#include <cstring>
#include <iterator>

#include "drivers/common/detectdecoders.h"
#include "drivers/common/detection.h"
#include "drivers/halcyra450/halcyra450ranges.h"

namespace halcyra450 {

namespace {

using namespace drivercommon;

constexpr DetectField mr(int n)
{
    return static_cast<DetectField>(detManfReserve1 + n - 1);
}

#define OWN_FIELDS                                                                                 \
    {0, 0, 0, 8, detManfId}, {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},          \
        {0, 2, 0, 16, detReserved1}, {0, 2, 0, 8, detPlatformId}, {0, 3, 0, 16, detReserved2},    \
        {1, 0, 0, 16, detReserved3}, {1, 1, 0, 16, mr(1)}, {1, 2, 0, 16, mr(2)},                  \
        {1, 3, 0, 16, mr(3)}, {2, 0, 0, 16, mr(4)}, {2, 1, 0, 16, mr(5)}, {2, 2, 0, 16, mr(6)},   \
        {2, 3, 0, 16, mr(7)}, {3, 0, 0, 16, mr(8)}, {3, 1, 0, 16, mr(9)}, {3, 2, 0, 16, mr(10)}

// The last word of frame 3 is the area checksum; platforms 9, 16 and 18 do not
// deliver it.
constexpr DetectLayoutField ownFields[] = {OWN_FIELDS, {3, 3, 0, 16, detReserved4}};
constexpr DetectLayoutField platform9Fields[] = {OWN_FIELDS};
#undef OWN_FIELDS

constexpr DetectLayout ownLayout = {ownPlatform, 87, 4, ownFields, std::size(ownFields), nullptr, 0};

DetectLayout platform9Layout(int16_t platformId, uint8_t codeByte)
{
    return {platformId, codeByte, 4, platform9Fields, std::size(platform9Fields), nullptr, 0};
}

const DetectLayout otherLayouts[] = {
    detectLayout(1, 90, 2, detectReplyShort),
    detectLayout(5, 85, 2, detectReplyShort),
    detectLayout(6, 89, 4, detectReplyLong),
    detectLayout(7, 88, 4, detectPlatform7),
    ownLayout,
    platform9Layout(9, 86),
    detectLayout(10, 84, 4, detectPlatform10),
    platform9Layout(16, 80),
    platform9Layout(18, 81),
};

static_assert(sizeof(Halcyra450_Detect_data) == sizeof(DetectRecord), "detect records share one layout");
static_assert(offsetof(Halcyra450_Detect_data, reserved4) == offsetof(DetectRecord, shorts) + 14, "reserved4");
static_assert(offsetof(Halcyra450_Detect_data, MANF_reserve_1) == offsetof(DetectRecord, manfReserve),
              "MANF_reserve_1");

} // namespace

const DetectLayout &ownDetectLayout()
{
    return ownLayout;
}

const DetectLayout *otherDetectLayout(int16_t platformId)
{
    for (const DetectLayout &layout : otherLayouts) {
        if (layout.platformId == platformId)
            return &layout;
    }
    return nullptr;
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
    const Halcyra450_Detect_data &d = ear.detect;
    Halcyra450_Config &c = ear.config;
    c.MANF_ID = d.MANF_ID;
    c.reserved1 = d.reserved1;
    c.reserved2 = d.reserved2;
    c.reserved3 = d.reserved3;
    const int32_t *from = &d.MANF_reserve_1;
    for (int i = 0; i < manfReserveCount; ++i)
        *manfReserve(c, i) = from[i];
}

} // namespace halcyra450
