/*
 * Turns the COM layer's statuses into signed HRESULT values, and such values into text for the
 * log. The failure codes have their top bit set and so are negative, which lets callers test a
 * result with < 0.
 */
#include "tools/enrolla/hresult.h"

#include <cstdio>

namespace hresult
{

int32_t fromStatus(com::Status status)
{
    switch (status) {
    case com::Status::Ok:
        return ok;
    case com::Status::ClassNotRegistered:
        return classNotRegistered;
    case com::Status::NoSuchMember:
        return int32_t(0x80020003u);
    case com::Status::WrongArgumentCount:
        return int32_t(0x8002000Eu);
    case com::Status::TypeMismatch:
        return int32_t(0x80020005u);
    case com::Status::NullObject:
        return int32_t(0x80004003u);
    case com::Status::NotCreatable:
        return int32_t(0x80040110u);
    // Failed shares the return below with a value that matches no case.
    case com::Status::Failed:
        break;
    }
    return failed;
}

std::string meaning(int32_t code)
{
    // The switch is on the unsigned value, since labels such as 0x80004005 do not fit int32_t.
    switch (uint32_t(code)) {
    case 0x00000000u:
        return "The operation completed successfully.";
    case 0x80004005u:
        return "Unspecified error";
    case 0x80040154u:
        return "Class not registered";
    case 0x8000FFFFu:
        return "Catastrophic failure";
    case 0x80020003u:
        return "Member not found.";
    case 0x8002000Eu:
        return "Invalid number of parameters.";
    case 0x80020005u:
        return "Type mismatch.";
    case 0x80004003u:
        return "Invalid pointer";
    case 0x80040110u:
        return "Class does not support aggregation (or class object is remote)";
    default:
        break;
    }
    // The prefix and eight hex digits take 24 characters, so 40 hold them.
    char text[40];
    std::snprintf(text, sizeof text, "Unknown error 0x%08X", unsigned(uint32_t(code)));
    return text;
}

} // namespace hresult
