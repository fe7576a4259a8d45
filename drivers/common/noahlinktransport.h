#ifndef DRIVERS_COMMON_NOAHLINKTRANSPORT_H
#define DRIVERS_COMMON_NOAHLINKTRANSPORT_H

#include "drivers/common/transport.h"

namespace drivercommon
{

// The NOAHlink through kelpie, which keeps the link's state itself. Frames go out
// and come back least significant bit first.
class NoahlinkTransport : public Transport
{
public:
    int16_t open() override;
    int16_t close() override;
    int16_t setSide(int16_t) override { return 0; }
    int16_t lastError() const override { return 0; }
    int16_t exchange(int16_t channel, const FrameExchange &frame) override;
};

} // namespace drivercommon

#endif
