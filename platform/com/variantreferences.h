#ifndef PLATFORM_COM_VARIANTREFERENCES_H
#define PLATFORM_COM_VARIANTREFERENCES_H

#include <QVariant>

#include "platform/export.h"

namespace com
{

class Object;

// The COM object a variant holds, or nullptr.
KRT_EXPORT Object *objectOf(const QVariant &value);
// Takes or gives back one reference to every object in the variant, also to
// those inside (nested) variant lists.
KRT_EXPORT void retainObjects(const QVariant &value);
KRT_EXPORT void releaseObjects(const QVariant &value);

} // namespace com

#endif
