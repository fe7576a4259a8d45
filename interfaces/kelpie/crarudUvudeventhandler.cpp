/*
 * Forwards server events to callbacks that the owner can install, replace or clear with null at
 * run time. Each event method takes its callback from an atomic, calls it if one is set and
 * answers 0 either way. Codes and texts that the callback types have no room for are dropped here.
 */
#include "interfaces/kelpie/crarudUvudeventhandler.h"

int32_t CRarudUvudEventHandler::systemError(int32_t, int32_t, const std::string &)
{
    // Loaded once into a local, so a setter storing null between the test and the call cannot make
    // this call null.
    if (NlSystemErrorCallback callback = systemError_.load())
        callback();
    return 0;
}

int32_t CRarudUvudEventHandler::batteryStatus(int32_t a, int32_t b, int32_t c, const std::string &)
{
    if (NlBatteryStatusCallback callback = batteryStatus_.load())
        callback(a, b, c);
    return 0;
}

int32_t CRarudUvudEventHandler::powerOff(int32_t reason)
{
    if (NlPowerOffCallback callback = powerOff_.load())
        callback(reason);
    return 0;
}

int32_t CRarudUvudEventHandler::channelError(int32_t, const std::string &)
{
    if (NlChannelErrorCallback callback = channelError_.load())
        callback();
    return 0;
}

NlSystemErrorCallback CRarudUvudEventHandler::setSystemError(NlSystemErrorCallback callback)
{
    systemError_.store(callback);
    return callback;
}

NlBatteryStatusCallback CRarudUvudEventHandler::setBatteryStatus(NlBatteryStatusCallback callback)
{
    batteryStatus_.store(callback);
    return callback;
}

NlPowerOffCallback CRarudUvudEventHandler::setPowerOff(NlPowerOffCallback callback)
{
    powerOff_.store(callback);
    return callback;
}

NlChannelErrorCallback CRarudUvudEventHandler::setChannelError(NlChannelErrorCallback callback)
{
    channelError_.store(callback);
    return callback;
}
