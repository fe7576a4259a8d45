#ifndef TOOLS_ENROLLA_HRESULT_H
#define TOOLS_ENROLLA_HRESULT_H

#include <cstdint>
#include <string>

#include "platform/com/comerror.h"

// The result codes of COM calls as the installation server and the class table
// give them, and the system's text for each.
namespace hresult
{

constexpr int32_t ok = 0;
constexpr int32_t failed = int32_t(0x80004005u);
constexpr int32_t classNotRegistered = int32_t(0x80040154u);

int32_t fromStatus(com::Status status);
std::string meaning(int32_t code);

} // namespace hresult

#endif
