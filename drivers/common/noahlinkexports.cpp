/*
 * Exports that register the four NOAHlink callbacks, each handing its own library setter to one
 * shared template that calls it twice.
 */
#include "drivers/common/noahlinkexports.h"

namespace
{

template <typename Callback>
Callback replaceNoahlinkCallback(Callback (*setter)(Callback), Callback callback)
{
    // The result of this clearing call is dropped; the caller gets what the second call returns,
    // made once the slot was cleared.
    setter(nullptr);
    return setter(callback);
}

} // namespace

extern "C" {

NlSystemErrorCallback SetSystemErrorCallback(NlSystemErrorCallback callback)
{
    return replaceNoahlinkCallback(nl_setSystemErrorCallback, callback);
}

NlBatteryStatusCallback SetBatteryStatusCallback(NlBatteryStatusCallback callback)
{
    return replaceNoahlinkCallback(nl_setBatteryStatusCallback, callback);
}

NlPowerOffCallback SetPowerOffCallback(NlPowerOffCallback callback)
{
    return replaceNoahlinkCallback(nl_setPowerOffCallback, callback);
}

NlChannelErrorCallback SetChannelErrorCallback(NlChannelErrorCallback callback)
{
    return replaceNoahlinkCallback(nl_setChannelErrorCallback, callback);
}

} // extern "C"
