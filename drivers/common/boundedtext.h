#ifndef DRIVERS_COMMON_BOUNDEDTEXT_H
#define DRIVERS_COMMON_BOUNDEDTEXT_H

#include <cstddef>

namespace drivercommon
{

// Copies a text with its terminator into a buffer of size bytes. A missing text
// or one that does not fit is refused, and the buffer keeps what it held.
bool copyText(char *to, size_t size, const char *from);

} // namespace drivercommon

#endif
