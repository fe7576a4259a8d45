#ifndef PLATFORM_COM_DISPATCH_H
#define PLATFORM_COM_DISPATCH_H

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/com/comerror.h"
#include "platform/export.h"

namespace com
{

// The outcome of a call by name: a status and, on Ok, the member's result (an
// object in it carries one reference for the caller).
struct KRT_EXPORT Outcome {
    Status status = Status::Ok;
    QVariant value;
    QString description;

    bool ok() const { return status == Status::Ok; }
};

// Calls a member by name, as a client does through the dispatch interface: a
// Q_INVOKABLE method with as many parameters as arguments are given (overloads
// differ by their count, such as Item get and Item put), or, without arguments,
// a readable property. An empty name calls the class's default member (class
// info "DefaultMember"). Arguments are coerced to the parameter types; an
// invalid variant stands for a null object. Enumeration types must have their
// meta-type registered (qRegisterMetaType) by their server. A member fails its
// call by throwing com::Error.
KRT_EXPORT Outcome invoke(
    QObject *target, const QString &member, const QVariantList &arguments = {});
// The same, with reference parameters: what the member leaves in them is put
// back into arguments.
KRT_EXPORT Outcome invokeByReference(
    QObject *target, const QString &member, QVariantList &arguments);

} // namespace com

Q_DECLARE_METATYPE(QVector<float>)

#endif
