#ifndef PLATFORM_VELION16COM_TARGETFACTORY_H
#define PLATFORM_VELION16COM_TARGETFACTORY_H

#include "platform/com/comobject.h"
#include "platform/velion16com/target.h"
#include "platform/velion16com/targetnl2.h"

// Makes the empty target objects of the family's fits.
class KRT_EXPORT TargetFactory : public com::Object
{
    Q_OBJECT
public:
    Q_INVOKABLE Target *createTarget() const { return new Target; }
    Q_INVOKABLE TargetNl2 *createTargetNl2() const { return new TargetNl2; }
};

#endif
