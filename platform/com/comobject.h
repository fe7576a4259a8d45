#ifndef PLATFORM_COM_COMOBJECT_H
#define PLATFORM_COM_COMOBJECT_H

#include <QObject>

#include "platform/export.h"

namespace com
{

// A reference-counted COM object. It is born with one reference, held by whoever
// created it; the last release deletes it. An object handed out as a result
// carries one reference that belongs to the receiver.
class KRT_EXPORT Object : public QObject
{
    Q_OBJECT
public:
    Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    int addRef();
    int release();
    int referenceCount() const { return references_; }

protected:
    ~Object() override;

private:
    int references_ = 1;
};

} // namespace com

#endif
