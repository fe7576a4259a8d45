#ifndef PLATFORM_USER_H
#define PLATFORM_USER_H

#include <string>

#include "platform/export.h"

namespace platform
{

// A text that tells the current user apart from the other users of the machine
// (the numeric user id), for names that must be per user.
KRT_EXPORT std::string userTag();

} // namespace platform

#endif
