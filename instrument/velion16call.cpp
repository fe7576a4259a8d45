#include "instrument/velion16call.h"

#include "platform/com/dispatch.h"

short velion16Result(QObject *device, const char *member, const QVariantList &arguments)
{
    if (!device)
        return -2;
    const com::Outcome outcome = com::invoke(device, member, arguments);
    return outcome.ok() ? short(outcome.value.toInt()) : short(-2);
}
