#ifndef PLATFORM_COM_DISPOSABLE_H
#define PLATFORM_COM_DISPOSABLE_H

#include <QtPlugin>

namespace com
{

// The disposable interface: the client ends an object's use before it lets go of
// the object. Reached with qobject_cast<com::Disposable *>.
class Disposable
{
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

} // namespace com

Q_DECLARE_INTERFACE(com::Disposable, "krt.com.Disposable")

#endif
