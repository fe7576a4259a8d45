#ifndef DRIVERS_COMMON_DRIVERCONTEXT_H
#define DRIVERS_COMMON_DRIVERCONTEXT_H

#include <cstdint>

namespace drivercommon
{

class CommandFrame;
class FamilyHooks;
class InterfaceDispatch;

// The library-wide state the shared command code works on; the library owns it.
struct DriverContext {
    FamilyHooks &family;
    InterfaceDispatch &interfaces;
    CommandFrame &frame;
    const int16_t &selectedInterface;
    const int16_t &currentChannel;
};

} // namespace drivercommon

#endif
