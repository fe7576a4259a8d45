#ifndef PLATFORM_SERIAL_DEVICEACCESS_H
#define PLATFORM_SERIAL_DEVICEACCESS_H

#include <string>

#include "platform/export.h"

namespace platform
{

// A programmer that the system shows but that this user may not open.
struct DeviceProblem {
    std::string device; // the device node; empty when there is no such problem
    int error = 0; // the system's error number of the open
};

// Looks for the programmers in the system's device tree (below the search root of
// SerialPortList) and tries to open the ones it finds, so that "no permission" is
// told apart from "no programmer".
class KRT_EXPORT DeviceAccess
{
public:
    // The ZO-301 box's serial port.
    static DeviceProblem serialBox();
    // The Proxel USB programmer, behind its FTDI converter or as a HID device.
    static DeviceProblem usbProgrammer();
};

} // namespace platform

#endif
