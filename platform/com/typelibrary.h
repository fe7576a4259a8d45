#ifndef PLATFORM_COM_TYPELIBRARY_H
#define PLATFORM_COM_TYPELIBRARY_H

#include <QMetaEnum>
#include <QString>
#include <QUuid>
#include <QVector>

#include "platform/export.h"

namespace com
{

class Object;

// One COM class of a server: its meta-object gives its members (by name), its
// class identifier its identity. Without a factory the class cannot be created
// through the class table (an abstract base).
struct KRT_EXPORT ClassDescription {
    const QMetaObject *metaObject;
    QUuid classId;
    Object *(*create)();

    QString name() const;
    // The class interface carries the class name with a leading underscore.
    QString interfaceName() const;
    bool creatable() const { return create != nullptr; }
};

// What a server tells its clients: its classes and, from the meta-object of its
// enumerations (declared with Q_ENUM_NS), the named values that cross its
// interfaces, members in declaration order.
class KRT_EXPORT TypeLibrary
{
public:
    TypeLibrary(const QString &name, int majorVersion, int minorVersion,
        const QVector<ClassDescription> &classes, const QMetaObject *enumerations);

    const QString &name() const { return name_; }
    int majorVersion() const { return majorVersion_; }
    int minorVersion() const { return minorVersion_; }
    const QVector<ClassDescription> &classes() const { return classes_; }
    const ClassDescription *findClass(const QUuid &classId) const;
    // Names of the enumerations in declaration order.
    QStringList enumerationNames() const;
    // An invalid QMetaEnum when the library has no enumeration of that name.
    QMetaEnum enumeration(const QString &enumerationName) const;

private:
    QString name_;
    int majorVersion_;
    int minorVersion_;
    QVector<ClassDescription> classes_;
    const QMetaObject *enumerations_;
};

} // namespace com

#endif
