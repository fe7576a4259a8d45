/*
 * Describes a server's classes and enumerations by reading names from Qt meta-objects, which are
 * referenced, not copied, and must outlive the library. The enumerations' meta-object must not be
 * null, as the lookups use it unchecked.
 */
#include "platform/com/typelibrary.h"

namespace com
{

QString ClassDescription::name() const
{
    return QString::fromLatin1(metaObject->className());
}

QString ClassDescription::interfaceName() const
{
    return QLatin1Char('_') + name();
}

TypeLibrary::TypeLibrary(const QString &name, int majorVersion, int minorVersion,
    const QVector<ClassDescription> &classes, const QMetaObject *enumerations)
    : name_(name)
    , majorVersion_(majorVersion)
    , minorVersion_(minorVersion)
    , classes_(classes)
    , enumerations_(enumerations)
{
}

// The pointer leads into classes_, so it is valid only while the library exists.
const ClassDescription *TypeLibrary::findClass(const QUuid &classId) const
{
    for (const ClassDescription &description : classes_) {
        if (description.classId == classId)
            return &description;
    }
    return nullptr;
}

QStringList TypeLibrary::enumerationNames() const
{
    QStringList names;
    // Starting at the offset leaves out enumerations inherited from a base meta-object, whereas
    // enumeration() finds those too.
    for (int i = enumerations_->enumeratorOffset(); i < enumerations_->enumeratorCount(); ++i)
        names << QString::fromLatin1(enumerations_->enumerator(i).name());
    return names;
}

QMetaEnum TypeLibrary::enumeration(const QString &enumerationName) const
{
    const int index = enumerations_->indexOfEnumerator(enumerationName.toLatin1().constData());
    return index < 0 ? QMetaEnum() : enumerations_->enumerator(index);
}

} // namespace com
