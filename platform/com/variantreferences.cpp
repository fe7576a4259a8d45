/*
 * Walks a variant, down through nested lists, and takes or gives back one reference per object
 * found. An object listed twice counts twice, so a value must not change between retainObjects and
 * releaseObjects.
 */
#include "platform/com/variantreferences.h"

#include "platform/com/comobject.h"

namespace com
{

namespace
{

template <typename Action> void forEachObject(const QVariant &value, Action action)
{
    if (value.userType() == QMetaType::QVariantList) {
        for (const QVariant &item : value.toList())
            forEachObject(item, action);
        return;
    }
    if (Object *object = objectOf(value))
        action(object);
}

} // namespace

Object *objectOf(const QVariant &value)
{
    const int type = value.userType();
    // The cast below reads the variant's storage as a QObject pointer, which holds only for these
    // types.
    if (type != QMetaType::QObjectStar
        && !(QMetaType::typeFlags(type) & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<Object *>(*static_cast<QObject *const *>(value.constData()));
}

void retainObjects(const QVariant &value)
{
    forEachObject(value, [](Object *object) { object->addRef(); });
}

void releaseObjects(const QVariant &value)
{
    forEachObject(value, [](Object *object) { object->release(); });
}

} // namespace com
