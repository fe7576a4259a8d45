/*
 * Gives the hook interface's virtual destructor its one out-of-line definition.
 */
#include "drivers/common/commandhooks.h"

namespace drivercommon
{

CommandHooks::~CommandHooks() = default;

} // namespace drivercommon
