#ifndef DRIVERS_COMMON_EXTENSIONTRANSPORT_H
#define DRIVERS_COMMON_EXTENSIONTRANSPORT_H

#include "drivers/common/extensionlibrary.h"
#include "drivers/common/transport.h"

namespace drivercommon
{

// The plug-in programmer as one interface of the dispatch. Frames go to it as
// elements, all of the frame's bits.
class ExtensionTransport : public Transport
{
public:
    int16_t open() override { return Extension_open(state_); }
    int16_t close() override { return Extension_close(state_); }
    int16_t setSide(int16_t channel) override { return Extension_set_side(state_, channel); }
    int16_t lastError() const override { return Extension_last_error(state_); }
    int16_t exchange(int16_t channel, const FrameExchange &frame) override;

    ExtensionState &state() { return state_; }

private:
    // Asking the plug-in for its last error may find the entry missing and unload it.
    mutable ExtensionState state_;
};

} // namespace drivercommon

#endif
