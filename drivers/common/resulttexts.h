#ifndef DRIVERS_COMMON_RESULTTEXTS_H
#define DRIVERS_COMMON_RESULTTEXTS_H

#include <cstdint>

namespace drivercommon
{

// The text of a result code of the Velion libraries; the codes of the Velion4
// parameter checks and passcode only when withVelion4Codes is set.
const char *resultText(int16_t code, bool withVelion4Codes);

} // namespace drivercommon

#endif
