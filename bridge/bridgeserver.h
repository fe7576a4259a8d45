#ifndef BRIDGE_BRIDGESERVER_H
#define BRIDGE_BRIDGESERVER_H

#include "platform/com/typelibrary.h"
#include "platform/export.h"

// The Bridgeware type library, version 1.0: its classes with their fixed class
// identifiers and its four enumerations. The library enters it into the class
// table while it is loaded.
KRT_EXPORT const com::TypeLibrary &bridgewareTypeLibrary();

#endif
