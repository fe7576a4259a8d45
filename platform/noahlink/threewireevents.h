#ifndef PLATFORM_NOAHLINK_THREEWIREEVENTS_H
#define PLATFORM_NOAHLINK_THREEWIREEVENTS_H

#include <cstdint>
#include <string>

namespace platform
{
namespace noahlink
{

// The events a three-wire channel fires at the sink advised to it, on a thread of
// the server's choosing. Each handler answers 0.
class ThreeWireEvents
{
public:
    virtual ~ThreeWireEvents() = default;
    virtual int32_t systemError(int32_t code, int32_t detail, const std::string &text) = 0;
    virtual int32_t batteryStatus(int32_t a, int32_t b, int32_t c, const std::string &text) = 0;
    virtual int32_t powerOff(int32_t reason) = 0;
    virtual int32_t channelError(int32_t code, const std::string &text) = 0;
};

} // namespace noahlink
} // namespace platform

#endif
