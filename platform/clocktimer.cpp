/*
 * Offers one timer interface over two sources: the clock's own schedule when it accepts the timer,
 * otherwise a QTimer. Both end in fire.
 */
#include "platform/clocktimer.h"

#include "platform/clock.h"

namespace platform
{

ClockTimer::ClockTimer(QObject *parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ClockTimer::fire);
}

ClockTimer::~ClockTimer()
{
    stop();
}

void ClockTimer::start(int ms)
{
    stop();
    Clock &current = clock();
    if (current.schedule(this, current.nowMs() + uint64_t(qMax(ms, 0)), [this] { fire(); }))
        scheduledOn = &current;
    else
        timer.start(ms);
}

void ClockTimer::stop()
{
    timer.stop();
    // The pointer is compared but not followed unless it is the clock in use.
    if (scheduledOn && scheduledOn == &clock())
        scheduledOn->cancel(this);
    scheduledOn = nullptr;
}

bool ClockTimer::isActive() const
{
    return timer.isActive() || scheduledOn;
}

void ClockTimer::fire()
{
    // Cleared first, so that a slot sees the timer inactive and may start it again.
    scheduledOn = nullptr;
    emit timeout();
}

void ClockTimer::singleShot(int ms, QObject *context, std::function<void()> action)
{
    auto *shot = new ClockTimer(context);
    connect(shot, &ClockTimer::timeout, context, [shot, action] {
        // Deletion is deferred because the timer is still emitting its signal.
        shot->deleteLater();
        action();
    });
    shot->start(ms);
}

} // namespace platform
