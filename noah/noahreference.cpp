// The process-wide reference and the program's exports that the NOAH module
// calls through it on its own thread. The exports only record codes in the Noah
// object; its timers act on them on the GUI thread.
#include "noah/noahreference.h"

#include <condition_variable>
#include <mutex>
#include <type_traits>

#include "noah/noah.h"
#include "platform/export.h"

namespace
{

std::mutex lock;
std::condition_variable released;
Noah *current = nullptr;
int holders = 0;

} // namespace

NoahReference::NoahReference()
{
    std::lock_guard<std::mutex> hold(lock);
    held = current;
    if (held)
        ++holders;
}

NoahReference::~NoahReference()
{
    if (!held)
        return;
    std::lock_guard<std::mutex> hold(lock);
    if (--holders == 0)
        released.notify_all();
}

void NoahReference::set(Noah *noah)
{
    std::lock_guard<std::mutex> hold(lock);
    current = noah;
}

void NoahReference::withdraw()
{
    set(nullptr);
}

void NoahReference::awaitReleased()
{
    std::unique_lock<std::mutex> hold(lock);
    released.wait(hold, [] { return holders == 0; });
}

extern "C" KRT_EXPORT void EventHandler(int code, int arg)
{
    NoahReference noah;
    if (!noah)
        return;
    switch (code) {
    case 1:
    case 13:
    case 17:
    case 18:
    case 25:
        noah->setLastEvent(code);
        break;
    case 6:
        if (noah->audiogramId.load() == arg)
            noah->setLastEvent(code);
        break;
    default:
        break;
    }
}

extern "C" KRT_EXPORT int CallBackHandler(int code)
{
    if (code != 1 && code != 2)
        return 0;
    NoahReference noah;
    return noah ? noah->serveCallBack(code) : 0;
}

static_assert(std::is_same<decltype(&EventHandler), zerlin::EventHandler>::value,
    "the module's view of EventHandler");
static_assert(std::is_same<decltype(&CallBackHandler), zerlin::CallBackHandler>::value,
    "and of CallBackHandler");
