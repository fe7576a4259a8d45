#ifndef PLATFORM_CLOCKTIMER_H
#define PLATFORM_CLOCKTIMER_H

#include <functional>

#include <QObject>
#include <QTimer>

namespace platform
{

class Clock;

// A single-shot timer on the clock in use: on the system clock it runs in the
// event loop, on a clock that a test steps it runs as that clock's time passes.
// A timer stopped or destroyed after its clock was put out of use leaves that
// clock alone, which may be gone by then.
class ClockTimer : public QObject
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    // Starts anew: timeout follows once ms have passed.
    void start(int ms);
    void stop();
    bool isActive() const;

    // Calls action once after ms, unless context is gone by then.
    static void singleShot(int ms, QObject *context, std::function<void()> action);

signals:
    void timeout();

private:
    void fire();

    QTimer timer;
    // The clock that runs the timer, when not the event loop.
    Clock *scheduledOn = nullptr;
};

} // namespace platform

#endif
