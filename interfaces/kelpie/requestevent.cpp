/*
 * The flag remembers a signal, so a set that comes before the wait is not lost.
 */
#include "interfaces/kelpie/requestevent.h"

void RequestEvent::set()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
    }
    signalled_.notify_one();
}

void RequestEvent::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    signalled_.wait(lock, [this] { return set_; });
    set_ = false;
}
