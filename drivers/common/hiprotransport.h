#ifndef DRIVERS_COMMON_HIPROTRANSPORT_H
#define DRIVERS_COMMON_HIPROTRANSPORT_H

#include "drivers/common/transport.h"
#include "drivers/common/transportprofile.h"

namespace drivercommon
{

// The HI-PRO box through its interface library. The box keeps its set-up and
// learned sequences across openings; it is set up again only when its user
// identifier is not the suite's tag.
class HiproTransport : public Transport
{
public:
    explicit HiproTransport(
        const char *userTag = hiprosetup::userIdTag, bool noReplyOnFailedSequence = false)
        : userTag_(userTag)
        , noReplyOnFailedSequence_(noReplyOnFailedSequence)
    {
    }

    int16_t open() override;
    int16_t close() override;
    int16_t setSide(int16_t channel) override;
    // The cause of a failed opening, or the status of the last exchange.
    int16_t lastError() const override { return lastError_; }
    int16_t exchange(int16_t channel, const FrameExchange &frame) override;
    // 1 when the box sees a powered instrument on its line, else 0.
    int16_t instrumentOnLine() const { return hiprosetup::instrumentOnLine(); }

private:
    const char *userTag_;
    bool noReplyOnFailedSequence_;
    int16_t lastError_ = 0;
};

} // namespace drivercommon

#endif
