#include "drivers/varnelleg/varnellegmda.h"

#include <cstring>
#include <iterator>

#include "drivers/common/detectdecoders.h"
#include "drivers/common/detection.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg {

namespace {

using namespace drivercommon;

constexpr DetectField mr(int n)
{
    return static_cast<DetectField>(detManfReserve1 + n - 1);
}

constexpr DetectLayoutField ownFields[] = {
    {0, 0, 0, 15, detPlatformId}, {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detReserved1},  {0, 3, 0, 16, detReserved2},  {1, 0, 0, 16, detManfId},
    {1, 1, 0, 16, mr(1)},         {1, 2, 0, 16, mr(2)},         {1, 3, 0, 16, mr(3)},
    {2, 0, 0, 16, mr(4)},         {2, 1, 0, 16, mr(5)},         {2, 2, 0, 16, mr(6)},
    {2, 3, 0, 16, mr(7)},         {3, 0, 0, 16, mr(8)},         {3, 1, 0, 16, mr(9)},
    {3, 2, 0, 16, mr(10)},        {3, 3, 0, 16, detReserved4},
};

constexpr DetectLayout ownLayout = {ownPlatform, 82, 4, ownFields, static_cast<int>(std::size(ownFields)),
                                    nullptr, 0};

const DetectLayout otherLayouts[] = {
    detectLayout(1, 90, 2, detectReplyShort),  detectLayout(5, 85, 2, detectReplyShort),
    detectLayout(6, 89, 4, detectReplyLong),   detectLayout(7, 88, 4, detectPlatform7),
    detectLayout(9, 86, 4, detectPlatform9),   detectLayout(10, 84, 4, detectPlatform10),
    detectLayout(16, 80, 4, detectPlatform9),  detectLayout(18, 81, 4, detectPlatform9),
};

static_assert(sizeof(EG_MDA) == sizeof(DetectRecord), "the area and the detect record share one layout");
static_assert(offsetof(EG_MDA, test) == offsetof(DetectRecord, shorts) + 2 * detReserved3, "test");
static_assert(offsetof(EG_MDA, MANF_reserve_1) == offsetof(DetectRecord, manfReserve), "MANF_reserve_1");

} // namespace

const DetectLayout &ownMdaLayout()
{
    return ownLayout;
}

const DetectLayout *otherMdaLayout(int16_t platformId)
{
    for (const DetectLayout &layout : otherLayouts) {
        if (layout.platformId == platformId)
            return &layout;
    }
    return nullptr;
}

void decodeMdaFrame(const DetectLayout &layout, int frame, EG_MDA &mda)
{
    LibraryState &s = state();
    DetectRecord record;
    std::memcpy(&record, &mda, sizeof record);
    record.set(detReserved4, s.areaChecksum);
    decodeDetectFrame(layout, frame, s.frame, record);
    s.areaChecksum = static_cast<uint16_t>(record.get(detReserved4));
    record.set(detReserved4, 0);
    std::memcpy(&mda, &record, sizeof record);
}

} // namespace varnelleg
