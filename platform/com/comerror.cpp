/*
 * Pairs the description returned by what() with a call status.
 */
#include "platform/com/comerror.h"

namespace com
{

Error::Error(const std::string &description, Status status)
    : std::runtime_error(description)
    , status_(status)
{
}

} // namespace com
