#ifndef INTERFACES_KELPIE_KELPIEWORKERTHREAD_H
#define INTERFACES_KELPIE_KELPIEWORKERTHREAD_H

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "interfaces/kelpie/kelpierecords.h"

class KelpieLink;

// The thread that owns every call into the three-wire server, with its message
// queue. A message is answered through the KelpieReply it carries.
class KelpieWorkerThread
{
public:
    enum Message : uint32_t {
        KELPIE_MSG_QUIT = 0,
        KELPIE_MSG_OPEN = 1025,
        KELPIE_MSG_CLOSE = 1026,
        KELPIE_MSG_READWRITE = 1027,
    };

    ~KelpieWorkerThread();

    // Starts the thread; it answers 0 through startup once its queue exists.
    void start(KelpieLink &link, KelpieReply &startup);
    void post(Message message, uintptr_t wParam, KelpieReply *reply);
    // Waits for the thread to end.
    void join();

private:
    struct Posted {
        Message message;
        uintptr_t wParam;
        KelpieReply *reply;
    };
    void run(KelpieLink &link, KelpieReply &startup);
    static int32_t handle(KelpieLink &link, const Posted &posted);
    Posted next();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Posted> queue_;
    std::thread thread_;
};

#endif
