// The exported functions of kelpie: argument checks, then one request to the
// worker, which owns the channels.

#include "interfaces/kelpie/kelpie.h"

#include <atomic>

#include "interfaces/kelpie/crarudUvudeventhandler.h"
#include "interfaces/kelpie/kelpielink.h"

namespace
{

// Declared before link, which keeps a reference to it: it is constructed first and destroyed last.
CRarudUvudEventHandler eventSink;
KelpieLink link(eventSink);
std::atomic<bool> initialised { false };

// The reply lives on this stack, which holds because wait returns only after the worker has filled
// it in and signalled. All requests share one event, so two must not overlap.
int32_t request(KelpieWorkerThread::Message message, uintptr_t wParam)
{
    KelpieReply reply { &link.requestEvent(), NL_FAILURE };
    link.worker().post(message, wParam, &reply);
    reply.event->wait();
    return reply.result;
}

int32_t startWorker()
{
    // The thread gets this record by reference, so the function must not return before the wait is
    // over.
    KelpieReply startup { &link.requestEvent(), NL_FAILURE };
    link.worker().start(link, startup);
    startup.event->wait();
    if (startup.result != NL_OK)
        link.worker().join();
    return startup.result;
}

// Closes whatever is open and lets the worker end; its loop ends after the close
// whatever the close gave.
int32_t stopWorker()
{
    // The close message also ends the worker's loop; without it the join would never return.
    const int32_t result = request(KelpieWorkerThread::KELPIE_MSG_CLOSE, 0);
    link.worker().join();
    return result;
}

int init(int mode)
{
    if (initialised)
        return NL_ALREADY_INITIALIZED;
    if (mode != 0 && mode != 1)
        return NL_BAD_ARGUMENT;
    const int32_t started = startWorker();
    if (started != NL_OK)
        return started;
    const int32_t opened
        = request(KelpieWorkerThread::KELPIE_MSG_OPEN, static_cast<uintptr_t>(mode));
    if (opened != NL_OK) {
        // Ends the worker so that a later init can start a fresh one; the caller gets the open's
        // error, not the close's result.
        stopWorker();
        return opened;
    }
    initialised = true;
    return NL_OK;
}

int close()
{
    if (!initialised)
        return NL_NOT_INITIALIZED;
    // Cleared before the close, so the library counts as closed even when the close reports a
    // failure, and init may be called again.
    initialised = false;
    return stopWorker();
}

int readWrite(
    int channel, int bitCount, const unsigned char *send, unsigned char *receive, int *receivedBits)
{
    if (!initialised)
        return NL_NOT_INITIALIZED;
    // A missing buffer is refused as a bad argument rather than written through.
    if ((channel != 0 && channel != 1) || bitCount <= 0 || !send || !receive)
        return NL_BAD_ARGUMENT;
    // Only the address of this record travels in the message; it stays valid because request
    // blocks until the answer is there.
    KelpieTransfer transfer { channel, bitCount, send, receive, receivedBits };
    return request(
        KelpieWorkerThread::KELPIE_MSG_READWRITE, reinterpret_cast<uintptr_t>(&transfer));
}

// Turns any exception into NL_FAILURE, since none may cross the C interface.
template <typename F> int guarded(F f)
{
    try {
        return f();
    } catch (...) {
        return NL_FAILURE;
    }
}

} // namespace

extern "C" {

int nl_init(int mode)
{
    return guarded([&] { return init(mode); });
}

int nl_close()
{
    return guarded([] { return close(); });
}

int nl_is_initialized()
{
    return initialised ? NL_OK : NL_NOT_INITIALIZED;
}

int nl_readwrite(
    int channel, int bitCount, const unsigned char *send, unsigned char *receive, int *receivedBits)
{
    return guarded([&] { return readWrite(channel, bitCount, send, receive, receivedBits); });
}

NlBatteryStatusCallback nl_setBatteryStatusCallback(NlBatteryStatusCallback callback)
{
    return eventSink.setBatteryStatus(callback);
}

NlChannelErrorCallback nl_setChannelErrorCallback(NlChannelErrorCallback callback)
{
    return eventSink.setChannelError(callback);
}

NlPowerOffCallback nl_setPowerOffCallback(NlPowerOffCallback callback)
{
    return eventSink.setPowerOff(callback);
}

NlSystemErrorCallback nl_setSystemErrorCallback(NlSystemErrorCallback callback)
{
    return eventSink.setSystemError(callback);
}

} // extern "C"
