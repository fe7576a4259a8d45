#ifndef PLATFORM_VELION16COM_GENERICVELION16SERVER_H
#define PLATFORM_VELION16COM_GENERICVELION16SERVER_H

#include <QObject>
#include <QUuid>

#include "platform/com/typelibrary.h"
#include "platform/export.h"

// The GenericVelion16 type library, version 1.0: G_Velion16 and TargetFactory
// are created by class identifier, Target and TargetNl2 only by the factory. The
// library has no enumerations of its own.
namespace GenericVelion16
{
Q_NAMESPACE_EXPORT(KRT_EXPORT)

const QUuid velion16ClassId("{3d47f692-dca6-4a00-9431-57844ecc6b1e}");
const QUuid targetFactoryClassId("{8b12de65-24d2-4d8b-83a9-7fe7ac7c7d1c}");

KRT_EXPORT const com::TypeLibrary &typeLibrary();
// Enters the type library into the class table (as loading the library does) or
// takes it out, so that creating its classes fails as "class not registered".
KRT_EXPORT void setRegistered(bool registered);

} // namespace GenericVelion16

#endif
