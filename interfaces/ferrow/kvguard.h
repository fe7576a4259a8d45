#ifndef INTERFACES_FERROW_KVGUARD_H
#define INTERFACES_FERROW_KVGUARD_H

#include <cstdint>
#include <exception>

#include "interfaces/ferrow/kvrecords.h"

namespace ferrow {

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

} // namespace ferrow

#endif
