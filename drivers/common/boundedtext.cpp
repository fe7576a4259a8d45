/*
 * Copies a text whole or not at all.
 */
#include "drivers/common/boundedtext.h"

#include <cstring>

namespace drivercommon
{

bool copyText(char *to, size_t size, const char *from)
{
    if (!to || !from || size == 0)
        return false;
    const size_t length = strnlen(from, size);
    // With size 4, "abc" fits beside its terminator; "abcd" gives length 4 and is refused.
    if (length == size)
        return false;
    std::memcpy(to, from, length + 1);
    return true;
}

} // namespace drivercommon
