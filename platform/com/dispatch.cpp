/*
 * Calls members of a QObject by name through its meta-object. invokeByReference() picks a public
 * method by name and argument count, or else a readable property. call() first coerces the
 * arguments into values of its own, then runs the method on them and copies reference parameters
 * back. guarded() wraps both ways of calling, so an Error or other standard exception becomes a
 * failed Outcome instead of reaching the client.
 */
#include "platform/com/dispatch.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <cmath>
#include <vector>

namespace com
{

namespace
{

// How a parameter or result crosses: by value of a meta-type, or as an object
// pointer (held as QObject *, checked against the class name).
struct Parameter {
    int type;
    // Set only for object pointers: the class the object must inherit.
    QByteArray className;
    bool byReference;
};

Outcome failure(Status status, const QString &description)
{
    Outcome outcome;
    outcome.status = status;
    outcome.description = description;
    return outcome;
}

// Without a default member the name stays empty, which matches nothing and ends as NoSuchMember.
QByteArray memberName(const QMetaObject *meta, const QString &member)
{
    if (!member.isEmpty())
        return member.toLatin1();
    const int index = meta->indexOfClassInfo("DefaultMember");
    return index < 0 ? QByteArray() : QByteArray(meta->classInfo(index).value());
}

// Object pointers need no registered meta-type: COM classes derive from QObject
// first, so every object pointer is held as QObject *.
Parameter parameterOf(const QByteArray &typeName)
{
    QByteArray plain = typeName;
    // Meta-method signatures are normalized: a const reference appears as the plain type, so a
    // remaining '&' marks a parameter the member can write to.
    const bool byReference = plain.endsWith('&');
    if (byReference)
        plain.chop(1);
    const int type = QMetaType::type(plain.constData());
    if (type == QMetaType::QObjectStar
        || (QMetaType::typeFlags(type) & QMetaType::PointerToQObject))
        return { QMetaType::QObjectStar, QMetaType::metaObjectForType(type)->className(),
            byReference };
    // An unregistered pointer type is taken for an object: "com::Enumerator*" gives the class name
    // "com::Enumerator", which inherits() later compares.
    if (type == QMetaType::UnknownType && plain.endsWith('*'))
        return { QMetaType::QObjectStar, plain.left(plain.size() - 1), byReference };
    // The type may still be unknown here. As a parameter it then accepts no argument; as a result
    // it makes call() fail.
    return { type, QByteArray(), byReference };
}

bool holdsObject(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::QObjectStar
        || (QMetaType::typeFlags(type) & QMetaType::PointerToQObject);
}

bool isInteger(int type)
{
    switch (type) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A number that the parameter's type cannot hold is refused, as the dispatch
// interface refuses it with an overflow, instead of being cut to its low bits:
// 65536 must not reach a 16-bit parameter as 0. Reals round to the nearest
// integer.
bool keepsNumber(const QVariant &argument, const QVariant &value)
{
    bool isNumber = false;
    const double wanted = argument.toDouble(&isNumber);
    if (!isNumber)
        return true;
    // 2.5 arrives as an integer at a distance of 0.5 and passes. NaN fails, since comparing with
    // it is false.
    if (isInteger(value.userType()))
        return std::fabs(wanted - value.toDouble()) <= 0.5;
    // A finite number such as 1e300 must not become infinite as a float; an argument that was
    // infinite already may stay so.
    if (value.userType() == QMetaType::Float)
        return !std::isfinite(wanted) || std::isfinite(value.toFloat());
    return true;
}

// The argument as a value of the parameter's type, or an invalid variant when it
// cannot be one. An invalid argument stands for a null object.
QVariant coerced(const QVariant &argument, const Parameter &parameter)
{
    if (parameter.type == QMetaType::QObjectStar) {
        if (argument.isValid() && !holdsObject(argument))
            return QVariant();
        QObject *object
            = argument.isValid() ? *static_cast<QObject *const *>(argument.constData()) : nullptr;
        // A null object fits a parameter of any class.
        if (object && !object->inherits(parameter.className.constData()))
            return QVariant();
        // Even a null pointer gives a valid variant here, which is how call() tells a null object
        // from a mismatch.
        return QVariant::fromValue(object);
    }
    QVariant value = argument;
    if (value.userType() == parameter.type)
        return value;
    // The check needs the original argument, because the converted value no longer shows what was
    // lost.
    if (!value.convert(parameter.type) || !keepsNumber(argument, value))
        return QVariant();
    return value;
}

// Runs the member through the meta-object; what it throws fails the call.
template <typename MetaCall> Outcome guarded(MetaCall metaCall, const QVariant &result)
{
    try {
        metaCall();
    } catch (const Error &error) {
        // Caught ahead of std::exception, its base class, so that the status chosen by the member
        // survives.
        return failure(error.status(), QString::fromStdString(error.what()));
    } catch (const std::exception &error) {
        return failure(Status::Failed, QString::fromStdString(error.what()));
    }
    Outcome outcome;
    // result refers to the caller's variant, into whose storage the member has just written; it
    // must be copied after the call, not before.
    outcome.value = result;
    return outcome;
}

// arguments must hold exactly as many elements as the method has parameters; invokeByReference()
// checks this. All are coerced before the method runs, so a mismatch has no side effects.
Outcome call(QObject *target, const QMetaMethod &method, QVariantList &arguments)
{
    std::vector<QVariant> values;
    std::vector<Parameter> parameters;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const Parameter parameter = parameterOf(method.parameterTypes().at(i));
        QVariant value = coerced(arguments.at(i), parameter);
        if (!value.isValid())
            return failure(Status::TypeMismatch,
                QStringLiteral("argument %1 of %2 has the wrong type")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(method.name())));
        values.push_back(value);
        parameters.push_back(parameter);
    }
    const int returnType = parameterOf(method.typeName()).type;
    if (returnType == QMetaType::UnknownType)
        return failure(Status::Failed,
            QStringLiteral("%1 returns a type without a meta-type")
                .arg(QString::fromLatin1(method.name())));
    QVariant result = returnType == QMetaType::Void ? QVariant() : QVariant(returnType, nullptr);
    // Slot 0 receives the result and the parameters follow from slot 1. The pointers lead into
    // result and values, so neither may be reassigned or resized until the call is over.
    std::vector<void *> argv { returnType == QMetaType::Void ? nullptr : result.data() };
    for (QVariant &value : values)
        argv.push_back(value.data());
    const Outcome outcome = guarded(
        [&] {
            target->qt_metacall(QMetaObject::InvokeMetaMethod, method.methodIndex(), argv.data());
        },
        result);
    // Only a successful call changes the caller's list. For parameters (int, QString&) just
    // arguments[1] is replaced.
    for (size_t i = 0; outcome.ok() && i < parameters.size(); ++i) {
        if (parameters[i].byReference)
            arguments[int(i)] = values[i];
    }
    return outcome;
}

Outcome readProperty(QObject *target, const QMetaProperty &property)
{
    QVariant result(property.userType(), nullptr);
    int status = -1;
    int flags = 0;
    // The getter writes its value to slot 0, the storage of result.
    void *argv[] = { result.data(), nullptr, &status, &flags };
    return guarded(
        [&] { target->qt_metacall(QMetaObject::ReadProperty, property.propertyIndex(), argv); },
        result);
}

} // namespace

Outcome invoke(QObject *target, const QString &member, const QVariantList &arguments)
{
    // Reference parameters are written back to this copy and dropped, so the caller's list stays
    // as it was.
    QVariantList copy = arguments;
    return invokeByReference(target, member, copy);
}

Outcome invokeByReference(QObject *target, const QString &member, QVariantList &arguments)
{
    // parameterOf() looks types up by name and would not find this one unregistered. Repeating the
    // registration does no harm.
    qRegisterMetaType<QVector<float>>();
    if (!target)
        return failure(Status::NullObject, QStringLiteral("call on a null object"));
    const QMetaObject *meta = target->metaObject();
    const QByteArray name = memberName(meta, member);
    bool named = false;
    // Indexes start with the base classes, so an inherited method comes before one of the same
    // name and count in a derived class. The argument types play no part in the choice.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.access() != QMetaMethod::Public)
            continue;
        named = true;
        if (method.parameterCount() == arguments.size())
            return call(target, method, arguments);
    }
    const int propertyIndex = meta->indexOfProperty(name.constData());
    if (propertyIndex >= 0 && arguments.isEmpty() && meta->property(propertyIndex).isReadable())
        return readProperty(target, meta->property(propertyIndex));
    // The member exists, but no overload has this count, or the property was given arguments or is
    // not readable.
    if (named || propertyIndex >= 0)
        return failure(Status::WrongArgumentCount,
            QStringLiteral("%1 takes another number of arguments").arg(QString::fromLatin1(name)));
    return failure(Status::NoSuchMember,
        QStringLiteral("%1 has no member %2")
            .arg(QString::fromLatin1(meta->className()), QString::fromLatin1(name)));
}

} // namespace com
