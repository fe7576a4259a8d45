/*
 * Keeps one process-wide server pointer and forwards channel creation to it; a mutex guards both,
 * so a swap waits until a creation in progress has returned.
 */
#include "platform/noahlink/threewireserver.h"

#include <mutex>

namespace platform
{
namespace noahlink
{

namespace
{

std::mutex serverMutex;
ThreeWireServer *installed = nullptr;

} // namespace

ThreeWireServer::~ThreeWireServer() = default;

void installThreeWireServer(ThreeWireServer *server)
{
    std::lock_guard<std::mutex> lock(serverMutex);
    installed = server;
}

std::unique_ptr<ThreeWireChannel> createThreeWireChannel()
{
    std::lock_guard<std::mutex> lock(serverMutex);
    return installed ? installed->createChannel() : nullptr;
}

} // namespace noahlink
} // namespace platform
