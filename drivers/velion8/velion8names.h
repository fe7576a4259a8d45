#ifndef DRIVERS_VELION8_VELION8NAMES_H
#define DRIVERS_VELION8_VELION8NAMES_H

#include <cstdint>

namespace velion8
{

// The name of a command code, "unknown" for codes without one.
const char *commandName(int16_t code);
// The text of a result code, "unknown error number" for codes without one.
const char *errorText(int16_t code);

} // namespace velion8

#endif
