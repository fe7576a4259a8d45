#ifndef DRIVERS_COMMON_PROXELTRANSPORT_H
#define DRIVERS_COMMON_PROXELTRANSPORT_H

#include <cstdint>

#include "drivers/common/transport.h"
#include "interfaces/pontix/pontix.h"
#include "platform/sharedlibrary.h"

namespace drivercommon
{

// The Proxel USB programmer through Pontix, loaded from the program folder when
// the interface opens and unloaded when it closes. The programmer measures its bit
// timing for the current side before every transfer.
class ProxelTransport : public Transport
{
public:
    int16_t open() override;
    int16_t close() override;
    int16_t setSide(int16_t) override { return 0; }
    // 0 while Pontix is loaded, else 4.
    int16_t lastError() const override;
    int16_t exchange(int16_t channel, const FrameExchange &frame) override;
    // 5 when Pontix is not loaded, 2 when the timing cannot be measured, else 0.
    int16_t checkChannel(int16_t channel);

private:
    bool resolveEntries();

    platform::SharedLibrary library_;
    PontixInitFn init_ = nullptr;
    PontixCloseFn close_ = nullptr;
    PontixReadWriteFn readWrite_ = nullptr;
    PontixGetTimingFn getTiming_ = nullptr;
    bool loaded_ = false;
    int lastStatus_ = 0;
};

} // namespace drivercommon

#endif
