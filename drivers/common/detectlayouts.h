#ifndef DRIVERS_COMMON_DETECTLAYOUTS_H
#define DRIVERS_COMMON_DETECTLAYOUTS_H

#include <cstddef>
#include <cstdint>

#include "drivers/common/familyhooks.h"

// The manufacturing areas of the platforms, one row each: every field each detect
// frame delivers, the frames' code byte and count being the platform table's.
// A library reads a platform's area as its row gives it, leaving out
// the fields its own reading of that platform does not take.
namespace drivercommon
{

constexpr uint32_t fieldBit(DetectField field)
{
    return 1u << field;
}

// The platform's area without the fields in skipped (fieldBit bits), which are
// neither read nor cleared. A platform without a row gives a layout of no
// frames.
DetectLayout areaLayout(int16_t platformId, uint32_t skipped = 0);

// The layout of platformId among count layouts, or null.
const DetectLayout *layoutOf(const DetectLayout *layouts, int count, int16_t platformId);

template <std::size_t N>
const DetectLayout *layoutOf(const DetectLayout (&layouts)[N], int16_t platformId)
{
    return layoutOf(layouts, static_cast<int>(N), platformId);
}

} // namespace drivercommon

#endif
