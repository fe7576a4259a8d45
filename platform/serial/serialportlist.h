#ifndef PLATFORM_SERIAL_SERIALPORTLIST_H
#define PLATFORM_SERIAL_SERIALPORTLIST_H

#include <string>
#include <vector>

#include "platform/export.h"

namespace platform
{

struct SerialPortEntry {
    int number;
    // "<description> (COM<number>)": the description is the device's name under
    // /dev/serial/by-id, or its kernel name when it has none.
    std::string friendlyName;
    std::string devicePath;
};

// The serial devices the system has now, numbered from 1 in the order of their
// kernel names. A device path is built only from the node name the kernel gives
// the device (DEVNAME in sysfs), never from a descriptive name.
class KRT_EXPORT SerialPortList
{
public:
    // False when the tty class cannot be listed.
    bool scan();
    const std::vector<SerialPortEntry> &ports() const { return ports_; }
    // Empty when the number is not in the list.
    std::string devicePath(int number) const;

    // The folder that stands for "/" in the search; tests give a tree of their own.
    // An empty text goes back to the system's root.
    static void setRoot(const std::string &root);
    static std::string root();

private:
    std::vector<SerialPortEntry> ports_;
};

} // namespace platform

#endif
