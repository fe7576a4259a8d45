#ifndef DRIVERS_COMMON_NOAHLINKEXPORTS_H
#define DRIVERS_COMMON_NOAHLINKEXPORTS_H

// The NOAHlink callback exports of the libraries that drive NOAHlink: each
// clears the slot first, then gives it the caller's callback, and returns what
// the NOAHlink library stored. A library that has them builds
// noahlinkexports.cpp into its face.

#include "interfaces/kelpie/kelpie.h"
#include "platform/export.h"

extern "C" {

KRT_EXPORT NlSystemErrorCallback SetSystemErrorCallback(NlSystemErrorCallback callback);
KRT_EXPORT NlBatteryStatusCallback SetBatteryStatusCallback(NlBatteryStatusCallback callback);
KRT_EXPORT NlPowerOffCallback SetPowerOffCallback(NlPowerOffCallback callback);
KRT_EXPORT NlChannelErrorCallback SetChannelErrorCallback(NlChannelErrorCallback callback);
}

#endif
