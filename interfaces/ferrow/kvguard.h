#ifndef INTERFACES_FERROW_KVGUARD_H
#define INTERFACES_FERROW_KVGUARD_H

#include <cstddef>
#include <cstdint>
#include <exception>

#include "interfaces/ferrow/kvrecords.h"

namespace ferrow
{

// No exception may leave the library. The only ones its calls can meet are the
// standard library's allocation failures.
template <typename Call> int32_t guarded(Call call) noexcept
{
    try {
        return call();
    } catch (...) {
        return errKVOutOfMemory;
    }
}

// A pointer the call reads or fills; a buffer of count bytes may be null only
// when count is 0.
inline bool given(const void *pointer, size_t count = 1)
{
    return pointer || count == 0;
}

// A call whose pointers are missing is refused before anything is sent.
template <typename Call> int32_t guarded(bool argumentsGiven, Call call) noexcept
{
    return argumentsGiven ? guarded(call) : errKVParam;
}

} // namespace ferrow

#endif
