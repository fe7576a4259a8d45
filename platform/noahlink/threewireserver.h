#ifndef PLATFORM_NOAHLINK_THREEWIRESERVER_H
#define PLATFORM_NOAHLINK_THREEWIRESERVER_H

#include <memory>

#include "platform/export.h"
#include "platform/noahlink/threewirechannel.h"

namespace platform
{
namespace noahlink
{

// The installed NOAHlink three-wire server, which creates channel objects. No
// such server exists on this machine: tests install one.
class KRT_EXPORT ThreeWireServer
{
public:
    virtual ~ThreeWireServer();
    // A new channel object, or nullptr when the server cannot create one.
    virtual std::unique_ptr<ThreeWireChannel> createChannel() = 0;
};

// nullptr uninstalls; the caller keeps the server alive while it is installed.
KRT_EXPORT void installThreeWireServer(ThreeWireServer *server);

// A channel object of the installed server, or nullptr when none is installed.
KRT_EXPORT std::unique_ptr<ThreeWireChannel> createThreeWireChannel();

} // namespace noahlink
} // namespace platform

#endif
