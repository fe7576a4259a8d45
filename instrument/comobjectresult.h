#ifndef INSTRUMENT_COMOBJECTRESULT_H
#define INSTRUMENT_COMOBJECTRESULT_H

#include <QString>
#include <QVariantList>

#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

class QObject;

// A COM member's result as an object of the caller's own; empty when there is
// no target, the call fails or it answers no object.
com::Ptr<com::Object> comObjectResult(
    QObject *target, const QString &member, const QVariantList &arguments = {});

#endif
