#ifndef DRIVERS_COMMON_NOAHLINKCALLBACKS_H
#define DRIVERS_COMMON_NOAHLINKCALLBACKS_H

namespace drivercommon
{

// A driver's NOAHlink callback export: the slot is cleared first, then given the
// caller's callback; the result is what the NOAHlink library stored.
template <typename Callback>
Callback replaceNoahlinkCallback(Callback (*setter)(Callback), Callback callback)
{
    setter(nullptr);
    return setter(callback);
}

} // namespace drivercommon

#endif
