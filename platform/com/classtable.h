#ifndef PLATFORM_COM_CLASSTABLE_H
#define PLATFORM_COM_CLASSTABLE_H

#include <QString>
#include <QUuid>

#include "platform/com/comerror.h"
#include "platform/export.h"

namespace com
{

class Object;
class TypeLibrary;

// The process's table of COM servers, in place of the system registry and its
// class creation. A server enters its type library while it is loaded; clients
// create its classes by class identifier. Used from one thread.
class KRT_EXPORT ClassTable
{
public:
    static void add(const TypeLibrary *library);
    static void remove(const TypeLibrary *library);
    // The entered type library of that name, or nullptr.
    static const TypeLibrary *typeLibrary(const QString &name);
    // On Ok *object is a new object whose one reference belongs to the caller;
    // otherwise it is nullptr. Without a place for the object: NullObject.
    static Status createInstance(const QUuid &classId, Object **object);
};

} // namespace com

#endif
