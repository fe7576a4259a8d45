#ifndef DRIVERS_COMMON_WRITEGUARD_H
#define DRIVERS_COMMON_WRITEGUARD_H

#include <cstdint>

namespace drivercommon
{

// The value a caller puts in the test field of a configuration or manufacturing
// record to let Set_config take the manufacturer-only fields. An interlock
// against writing manufacturing data by accident, not a secret: it travels in
// every caller that writes those fields, and test is never stored or logged.
constexpr int16_t manufacturingWriteGuard = 0x5A3C;

} // namespace drivercommon

#endif
