/*
 * Runs link operations one at a time on a single thread, in the order they were posted. Callers
 * append messages to a queue under the mutex; the loop takes them from the front, handles them and
 * signals the reply. A close or quit message ends the loop, after which the thread must be joined
 * before start is called again.
 */
#include "interfaces/kelpie/kelpieworkerthread.h"

#include "interfaces/kelpie/kelpie.h"
#include "interfaces/kelpie/kelpielink.h"
#include "interfaces/kelpie/requestevent.h"

KelpieWorkerThread::~KelpieWorkerThread()
{
    // A library unloaded without nl_close: end the loop so that the thread does
    // not outlive the code it runs.
    if (thread_.joinable()) {
        post(KELPIE_MSG_QUIT, 0, nullptr);
        thread_.join();
    }
}

void KelpieWorkerThread::start(KelpieLink &link, KelpieReply &startup)
{
    {
        // Drops messages left from an earlier run, so the new thread does not act on them.
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.clear();
    }
    thread_ = std::thread(&KelpieWorkerThread::run, this, std::ref(link), std::ref(startup));
}

// Only a quit message may carry a null reply, as the loop writes through the reply of every other
// one.
void KelpieWorkerThread::post(Message message, uintptr_t wParam, KelpieReply *reply)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(Posted { message, wParam, reply });
    }
    posted_.notify_one();
}

void KelpieWorkerThread::join()
{
    if (thread_.joinable())
        thread_.join();
}

KelpieWorkerThread::Posted KelpieWorkerThread::next()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate also catches a message posted before the wait began.
    posted_.wait(lock, [this] { return !queue_.empty(); });
    Posted posted = queue_.front();
    queue_.pop_front();
    return posted;
}

int32_t KelpieWorkerThread::handle(KelpieLink &link, const Posted &posted)
{
    try {
        switch (posted.message) {
        case KELPIE_MSG_OPEN:
            return link.openChannels(static_cast<int>(posted.wParam));
        case KELPIE_MSG_CLOSE:
            return link.closeChannels();
        case KELPIE_MSG_READWRITE:
            return link.transfer(*reinterpret_cast<const KelpieTransfer *>(posted.wParam));
        case KELPIE_MSG_QUIT:
            break;
        }
    } catch (...) {
        // Nothing may leave the worker; the request fails.
    }
    return NL_FAILURE;
}

void KelpieWorkerThread::run(KelpieLink &link, KelpieReply &startup)
{
    startup.result = 0;
    startup.event->set();
    for (bool more = true; more;) {
        const Posted posted = next();
        if (posted.message == KELPIE_MSG_QUIT)
            return;
        if (posted.message == KELPIE_MSG_CLOSE)
            more = false;
        // The result must be written before the signal: once the event is set, the requester may
        // return and its reply is gone.
        posted.reply->result = handle(link, posted);
        posted.reply->event->set();
    }
}
