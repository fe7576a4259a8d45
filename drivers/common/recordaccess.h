#ifndef DRIVERS_COMMON_RECORDACCESS_H
#define DRIVERS_COMMON_RECORDACCESS_H

#include <cstdint>

#include "drivers/common/driverresults.h"

// How the exports hand values and caller-owned records across the library face:
// a missing pointer is refused with 3, a record version other than 1 with 7.
namespace drivercommon
{

constexpr int16_t recordVersion = 1;

inline int16_t writeOut(int16_t value, int16_t *out)
{
    if (!out)
        return vxBadArgument;
    *out = value;
    return vxOK;
}

template <typename Record> int16_t copyOut(const Record &from, Record *to)
{
    if (!to)
        return vxBadArgument;
    *to = from;
    return vxOK;
}

template <typename Record> int16_t copyIn(const Record *from, Record &to)
{
    if (!from)
        return vxBadArgument;
    to = *from;
    return vxOK;
}

template <typename Record> int16_t copyVersionedOut(int16_t version, const Record &from, Record *to)
{
    return version != recordVersion ? vxInvalidVersion : copyOut(from, to);
}

template <typename Record> int16_t copyVersionedIn(int16_t version, const Record *from, Record &to)
{
    return version != recordVersion ? vxInvalidVersion : copyIn(from, to);
}

// A versioned record the library checks before it keeps it: one that check
// refuses is refused with 3 and the kept record stays as it was; store(to, from)
// keeps an accepted one.
template <typename Record, typename Check, typename Store>
int16_t storeCheckedVersionedIn(
    int16_t version, const Record *from, Record &to, Check check, Store store)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    if (!from || check(*from) != vxOK)
        return vxBadArgument;
    store(to, *from);
    return vxOK;
}

template <typename Record, typename Check>
int16_t copyCheckedVersionedIn(int16_t version, const Record *from, Record &to, Check check)
{
    return storeCheckedVersionedIn(
        version, from, to, check, [](Record &kept, const Record &taken) { kept = taken; });
}

// The autofit's matrix-gain ceiling: 0 to 47.
int16_t storeGainCeiling(int16_t ceiling, int16_t &to);
// The receiver saturation in microvolts: the models take its logarithm, so only a
// positive finite level is taken.
int16_t storeSaturation(float level, float &to);

} // namespace drivercommon

#endif
