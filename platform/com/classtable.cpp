/*
 * Keeps the list of type libraries through which classes are found by identifier and created. It
 * stores bare pointers, so a library must be removed before it is destroyed.
 */
#include "platform/com/classtable.h"

#include <QVector>

#include "platform/com/typelibrary.h"

namespace com
{

namespace
{

QVector<const TypeLibrary *> &libraries()
{
    // Built on first use, so a library can be added during static initialization, whatever the
    // order.
    static QVector<const TypeLibrary *> entered;
    return entered;
}

} // namespace

void ClassTable::add(const TypeLibrary *library)
{
    if (!libraries().contains(library))
        libraries().append(library);
}

void ClassTable::remove(const TypeLibrary *library)
{
    libraries().removeAll(library);
}

const TypeLibrary *ClassTable::typeLibrary(const QString &name)
{
    for (const TypeLibrary *library : libraries()) {
        if (library->name() == name)
            return library;
    }
    return nullptr;
}

Status ClassTable::createInstance(const QUuid &classId, Object **object)
{
    if (!object)
        return Status::NullObject;
    *object = nullptr;
    // The first library that knows the class decides; a class without a factory ends the search
    // with NotCreatable.
    for (const TypeLibrary *library : libraries()) {
        if (const ClassDescription *description = library->findClass(classId)) {
            if (!description->creatable())
                return Status::NotCreatable;
            *object = description->create();
            return Status::Ok;
        }
    }
    return Status::ClassNotRegistered;
}

} // namespace com
