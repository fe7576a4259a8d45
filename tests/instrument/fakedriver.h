#ifndef TESTS_INSTRUMENT_FAKEDRIVER_H
#define TESTS_INSTRUMENT_FAKEDRIVER_H

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "tests/instrument/fakecalls.h"

// The state of one fake driver library: every entry records its call, writes
// the chosen value into each 16-bit out value, copies the chosen bytes into
// each record and answers the chosen result.
namespace fakedriver
{

struct State {
    int16_t result = 0;
    int16_t out = 0;
    std::string calls;
    std::string fill;
    // The bytes of the last record passed in, as many as fill holds.
    std::string received;
    // The one entry that answers failedResult instead of result; empty: none.
    std::string failedEntry;
    int16_t failedResult = 0;
};

State &state();

template <typename T> void touch(T value)
{
    if constexpr (std::is_same_v<T, int16_t *>)
        *value = state().out;
    else if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, const char *>) {
        // Calls that pass no record get nothing written.
        if (value && !state().fill.empty()) {
            state().received.assign(reinterpret_cast<const char *>(value), state().fill.size());
            std::memcpy(static_cast<void *>(value), state().fill.data(), state().fill.size());
        }
    }
}

template <typename Result> Result answer();
template <> inline int16_t answer<int16_t>()
{
    return state().result;
}
template <> inline const char *answer<const char *>()
{
    return "Stufe \xe2\x80\x93 3";
}

template <typename Result> auto answered(const char *entry)
{
    return [entry](auto... args) {
        state().calls += fakecalls::call(entry, args...);
        (touch(args), ...);
        if constexpr (std::is_same_v<Result, int16_t>) {
            if (state().failedEntry == entry)
                return state().failedResult;
        }
        return answer<Result>();
    };
}

} // namespace fakedriver

#endif
