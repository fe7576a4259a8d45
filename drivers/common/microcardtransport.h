#ifndef DRIVERS_COMMON_MICROCARDTRANSPORT_H
#define DRIVERS_COMMON_MICROCARDTRANSPORT_H

#include "drivers/common/transport.h"
#include "drivers/common/transportprofile.h"

namespace drivercommon
{

// The PCMCIA programming card through MCARD32. The card takes and gives single
// bits; replies are packed most significant bit first.
class MicrocardTransport : public Transport
{
public:
    explicit MicrocardTransport(const TransportProfile &profile = TransportProfile())
        : sideEveryFrame_(profile.microcardSideEveryFrame)
        , bitRate_(profile.microcardBitRate)
        , settingsFile_(profile.microcardSettingsFile)
    {
    }

    int16_t open() override;
    int16_t close() override;
    int16_t setSide(int16_t channel) override;
    // The last code of the card library in an open or a side selection.
    int16_t lastError() const override { return lastStatus_; }
    int16_t exchange(int16_t channel, const FrameExchange &frame) override;

private:
    bool sideEveryFrame_;
    uint16_t bitRate_;
    bool settingsFile_;
    int16_t lastStatus_ = 0;
    int16_t cardState_ = 0;
};

} // namespace drivercommon

#endif
