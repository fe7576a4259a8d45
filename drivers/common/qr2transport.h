#ifndef DRIVERS_COMMON_QR2TRANSPORT_H
#define DRIVERS_COMMON_QR2TRANSPORT_H

#include <cstdint>

#include "drivers/common/transport.h"
#include "drivers/common/transportprofile.h"

namespace drivercommon
{

// The QR2 (ZO-301) box through Ferrow. Its bit-serial read clocks out the frame's
// 16 header elements and samples the instrument for the rest of the frame, so
// only commands whose reply carries data come back; the others get an empty
// reply.
class Qr2Transport : public Transport
{
public:
    explicit Qr2Transport(uint32_t dataCommands = TransportProfile().qr2DataCommands)
        : dataCommands_(dataCommands)
    {
    }

    int16_t open() override;
    int16_t close() override;
    int16_t setSide(int16_t channel) override;
    // The low 16 bits of the Ferrow status of the last open or side selection.
    int16_t lastError() const override { return static_cast<int16_t>(lastStatus_); }
    int16_t exchange(int16_t channel, const FrameExchange &frame) override;

private:
    uint32_t dataCommands_;
    int32_t lastStatus_ = 0;
};

} // namespace drivercommon

#endif
