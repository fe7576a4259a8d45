/*
 * Calls a COM member and adopts its result as an object; the null target is caught before the
 * call.
 */
#include "instrument/comobjectresult.h"

#include "platform/com/dispatch.h"

com::Ptr<com::Object> comObjectResult(
    QObject *target, const QString &member, const QVariantList &arguments)
{
    if (!target)
        return {};
    const com::Outcome outcome = com::invoke(target, member, arguments);
    return outcome.ok() ? com::adoptResult<com::Object>(outcome.value) : com::Ptr<com::Object>();
}
