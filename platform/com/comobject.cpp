/*
 * Counts references and deletes the object at zero.
 */
#include "platform/com/comobject.h"

namespace com
{

Object::Object() = default;

Object::~Object() = default;

int Object::addRef()
{
    return ++references_;
}

int Object::release()
{
    // A local copy, since references_ no longer exists after the delete.
    const int left = --references_;
    if (left == 0)
        delete this;
    return left;
}

} // namespace com
