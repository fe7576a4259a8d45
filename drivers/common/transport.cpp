/*
 * Gives Transport's virtual destructor its one definition, which derived destructors call.
 */
#include "drivers/common/transport.h"

namespace drivercommon
{

Transport::~Transport() = default;

} // namespace drivercommon
