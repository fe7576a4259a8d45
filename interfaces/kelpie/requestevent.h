#ifndef INTERFACES_KELPIE_REQUESTEVENT_H
#define INTERFACES_KELPIE_REQUESTEVENT_H

#include <condition_variable>
#include <mutex>

// An auto-reset event: set lets exactly one wait through, then the event is
// unsignalled again.
class RequestEvent
{
public:
    void set();
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable signalled_;
    bool set_ = false;
};

#endif
