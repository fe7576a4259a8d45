/*
 * Turns the process's real user id into decimal text.
 */
#include "platform/user.h"

#include <unistd.h>

namespace platform
{

std::string userTag()
{
    return std::to_string(static_cast<unsigned long>(getuid()));
}

} // namespace platform
