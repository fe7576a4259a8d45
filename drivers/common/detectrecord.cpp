/*
 * Stores detect fields by enum position and sums them for the area check.
 */
#include "drivers/common/detectrecord.h"

#include <initializer_list>

namespace drivercommon
{

void DetectRecord::set(DetectField field, uint16_t value)
{
    // detManfReserve1 equals shortCount, so subtracting shortCount gives the index into
    // manfReserve.
    if (field < shortCount)
        shorts[field] = static_cast<int16_t>(value);
    else
        manfReserve[field - shortCount] = value;
}

int32_t DetectRecord::get(DetectField field) const
{
    return field < shortCount ? shorts[field] : manfReserve[field - shortCount];
}

uint16_t manufacturingChecksum(const DetectRecord &record)
{
    uint16_t sum = 0;
    // Platform_ID and reserved4, the stored sum itself, stay out. Negative shorts do no harm,
    // since the sum wraps: 5 + (-1) gives 4, as 5 + 0xFFFF does in 16 bits.
    for (DetectField field : { detManfId, detReserved1, detReserved2, detReserved3 })
        sum = static_cast<uint16_t>(sum + record.get(field));
    for (int32_t value : record.manfReserve)
        sum = static_cast<uint16_t>(sum + value);
    const uint16_t versions = static_cast<uint16_t>(
        (record.get(detAlgVerMinor) & 0xFF) | (record.get(detAlgVerMajor) & 0xFF) << 8);
    return static_cast<uint16_t>(sum + versions);
}

} // namespace drivercommon
