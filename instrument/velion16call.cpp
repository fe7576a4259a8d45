/*
 * Calls a COM object's members by name and reduces the answers to plain numbers, with a fixed
 * fallback for failures.
 */
#include "instrument/velion16call.h"

#include "instrument/comobjectresult.h"
#include "platform/com/dispatch.h"

short velion16Result(QObject *device, const char *member, const QVariantList &arguments)
{
    if (!device)
        return -2;
    const com::Outcome outcome = com::invoke(device, member, arguments);
    return outcome.ok() ? short(outcome.value.toInt()) : short(-2);
}

int velion16Item(QObject *device, const char *member, const QString &key)
{
    const com::Ptr<com::Object> dictionary = comObjectResult(device, member);
    if (!dictionary)
        return 0;
    const com::Outcome item = com::invoke(dictionary.get(), "Item", { key });
    // A stored 0 and a failed lookup look the same to the caller.
    return item.ok() ? item.value.toInt() : 0;
}
