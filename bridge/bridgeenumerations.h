/*
 * Gives Chipcore's error codes, interface types, amplifier families and ear sides a second set of
 * names inside the Bridgeware namespace and registers them with Qt's meta-object system. Values
 * are taken from the global enumerators, so converting between the two sets is a plain integer
 * cast. The enums are unscoped, so all four put their names straight into the namespace and no
 * name may occur twice among them.
 */
#ifndef BRIDGE_BRIDGEENUMERATIONS_H
#define BRIDGE_BRIDGEENUMERATIONS_H

#include <QObject>

#include "chipcore/drivertypes.h"
#include "chipcore/errorcode.h"
#include "platform/export.h"

// The enumerations of the Bridgeware type library: names for Chipcore's numbers,
// which cross the interfaces unchanged. Members stand in the type library's
// declaration order, which is not Chipcore's.
namespace Bridgeware
{
// Gives the namespace a meta-object, which Q_ENUM_NS needs, and exports it so that other modules
// can link to it.
Q_NAMESPACE_EXPORT(KRT_EXPORT)

enum errorCode {
    // No number is written out here: a value changed in Chipcore follows at the next build, and a
    // name removed there stops the build.
    vxOK = ::vxOK,
    vxNoProgrammer = ::vxNoProgrammer,
    vxNoInstrument = ::vxNoInstrument,
    vxBadArgument = ::vxBadArgument,
    vxNotInitialized = ::vxNotInitialized,
    vxNotRead = ::vxNotRead,
    vxChecksumError = ::vxChecksumError,
    vxInvalidVersion = ::vxInvalidVersion,
    vxProgrammerError = ::vxProgrammerError,
    vxCMFError = ::vxCMFError,
    vxWrongInstrument = ::vxWrongInstrument,
    vxBootError = ::vxBootError,
    vxNoNLDriver = ::vxNoNLDriver,
    vxNLInUse = ::vxNLInUse,
    vxNLNo_Programmer = ::vxNLNo_Programmer,
    vxNL_Write_Error = ::vxNL_Write_Error,
    vxNL_Read_Error = ::vxNL_Read_Error,
    vxNL_Alive_Failed = ::vxNL_Alive_Failed,
    vxNL_LLCOM_Failed = ::vxNL_LLCOM_Failed,
    vxLoadExtension = ::vxLoadExtension,
    vxCallExtension = ::vxCallExtension,
    vxBufferOverrun = ::vxBufferOverrun,
    vxWrongVCMode = ::vxWrongVCMode,
    vxWrongPasscode = ::vxWrongPasscode,
    vxMemoryAllocationError = ::vxMemoryAllocationError,
    vxWrongInstrumentObject = ::vxWrongInstrumentObject,
    vxProxelDriverError = ::vxProxelDriverError,
    vxProxelNotInitialized = ::vxProxelNotInitialized,
    vxWrongProgrammer = ::vxWrongProgrammer,
    vxParamsFromOtherParamsMode = ::vxParamsFromOtherParamsMode,
    vxProgramParameterOutOfRange = ::vxProgramParameterOutOfRange,
    vxConfigParameterOutOfRange = ::vxConfigParameterOutOfRange,
    vxMdaConfigParameterOutOfRange = ::vxMdaConfigParameterOutOfRange,
    vxInvalidParameterName = ::vxInvalidParameterName,
    vxMissingParameterName = ::vxMissingParameterName,
    vxMdaParameterOutOfRange = ::vxMdaParameterOutOfRange,
    vxExpTkSetOverCompTkError = ::vxExpTkSetOverCompTkError,
    vxTrimmerMappedMoreThanOnce = ::vxTrimmerMappedMoreThanOnce,
    vxswIncompleteMethod = ::vxswIncompleteMethod,
    vxswMethodNotSupported = ::vxswMethodNotSupported,
    vxswAmpNotSupported = ::vxswAmpNotSupported,
    vxswProgrammerNotSupported = ::vxswProgrammerNotSupported,
};
// Has to follow the enum in the same namespace. It lets QMetaEnum turn values into these names and
// back.
Q_ENUM_NS(errorCode)

// There is no programming interface 1 or 4.
enum interface_type {
    // These names share the type prefix and the scope with ampType below, so a new entry in either
    // must not repeat one from the other.
    typeNone = ::typeNone,
    typeHipro = ::typeHipro,
    typeSimulation = ::typeSimulation,
    typeNoahlink = ::typeNoahlink,
    typeProxel = ::typeProxel,
};
Q_ENUM_NS(interface_type)

// Chipcore's family numbers, not the fitting program's family codes.
enum ampType {
    // The one family whose name differs from Chipcore's; its value is still that of typeUnknown.
    typeNoAmp = ::typeUnknown,
    typeBrisko = ::typeBrisko,
    typeCadmo = ::typeCadmo,
    typeHalcyra = ::typeHalcyra,
    typeVelion4 = ::typeVelion4,
    typeVelion6 = ::typeVelion6,
    typeVelion8 = ::typeVelion8,
    typeVelion16 = ::typeVelion16,
    typeTarn = ::typeTarn,
    typeTarnNr = ::typeTarnNr,
    typeVarnellEg = ::typeVarnellEg,
    typeVO1 = ::typeVO1,
    typeDO2 = ::typeDO2,
    typeDO2_Special = ::typeDO2_Special,
    typeVX3 = ::typeVX3,
    typeMiravo = ::typeMiravo,
};
Q_ENUM_NS(ampType)

enum side {
    // Both sides are renamed, but the numbers stay those of sideLeft and sideRight.
    EarLeft = ::sideLeft,
    EarRight = ::sideRight,
};
Q_ENUM_NS(side)

} // namespace Bridgeware

#endif
