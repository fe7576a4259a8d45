#ifndef INSTRUMENT_RECORDEXCHANGE_H
#define INSTRUMENT_RECORDEXCHANGE_H

#include <cstdint>

// One record between a zeroed buffer and a family wrapper: the wrapper's read
// entry fills it, or its write entry takes it (toDriver).
template <typename Wrapper, typename Record>
[[nodiscard]] short exchangeRecord(Wrapper &wrapper, short (Wrapper::*read)(int16_t, Record *),
    short (Wrapper::*write)(int16_t, Record *), void *buffer, bool toDriver)
{
    constexpr int16_t version = 1;
    Record *record = static_cast<Record *>(buffer);
    return toDriver ? (wrapper.*write)(version, record) : (wrapper.*read)(version, record);
}

#endif
