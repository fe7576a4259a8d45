#ifndef INTERFACES_KELPIE_CRARUDUVUDEVENTHANDLER_H
#define INTERFACES_KELPIE_CRARUDUVUDEVENTHANDLER_H

#include <atomic>
#include <cstdint>

#include "interfaces/kelpie/kelpie.h"
#include "platform/noahlink/threewireevents.h"

// The sink of the server's events, advised to the channel 0 object. The server
// calls it on its own threads, so the callbacks are atomics that the setters
// replace at once.
class CRarudUvudEventHandler : public platform::noahlink::ThreeWireEvents
{
public:
    static constexpr uint32_t notConnected = 0xFFFFFFFFu;

    int32_t systemError(int32_t code, int32_t detail, const std::string &text) override;
    int32_t batteryStatus(int32_t a, int32_t b, int32_t c, const std::string &text) override;
    int32_t powerOff(int32_t reason) override;
    int32_t channelError(int32_t code, const std::string &text) override;

    NlSystemErrorCallback setSystemError(NlSystemErrorCallback callback);
    NlBatteryStatusCallback setBatteryStatus(NlBatteryStatusCallback callback);
    NlPowerOffCallback setPowerOff(NlPowerOffCallback callback);
    NlChannelErrorCallback setChannelError(NlChannelErrorCallback callback);

    uint32_t cookie = notConnected;

private:
    std::atomic<NlSystemErrorCallback> systemError_ { nullptr };
    std::atomic<NlBatteryStatusCallback> batteryStatus_ { nullptr };
    std::atomic<NlPowerOffCallback> powerOff_ { nullptr };
    std::atomic<NlChannelErrorCallback> channelError_ { nullptr };
};

#endif
