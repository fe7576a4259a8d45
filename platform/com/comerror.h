#ifndef PLATFORM_COM_COMERROR_H
#define PLATFORM_COM_COMERROR_H

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/export.h"

namespace com
{

// The status of a call through the COM layer. Anything but Ok is a failure of the
// call itself: the call has no result value.
enum class Status : int32_t {
    Ok = 0,
    Failed = -1,
    NoSuchMember = -2,
    WrongArgumentCount = -3,
    TypeMismatch = -4,
    NullObject = -5,
    ClassNotRegistered = -6,
    NotCreatable = -7,
};

// Thrown by a member to fail its call as a COM error; the dispatcher turns it into
// the status and the description of the call.
class KRT_EXPORT Error : public std::runtime_error
{
public:
    explicit Error(const std::string &description, Status status = Status::Failed);
    Status status() const { return status_; }

private:
    Status status_;
};

} // namespace com

#endif
