#include "drivers/common/familyhooks.h"

namespace drivercommon {

FamilyHooks::~FamilyHooks() = default;

} // namespace drivercommon
