/*
 * Finds programmers in sysfs and reports one whose device node refuses to open for want of rights.
 * Each search matches a port name or an id and passes the node to tryOpen, which closes it again
 * at once. An empty result covers several cases: nothing found, everything opened, or an open that
 * failed for another reason.
 */
#include "platform/serial/deviceaccess.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "platform/serial/serialportlist.h"

namespace platform
{

namespace
{

// The programmer's USB ids: its FTDI converter (default and own ids) and its HID variant.
struct UsbId {
    // Compared as text with the sysfs files, so the ids must be four digits in lower case.
    const char *vendor;
    const char *product;
};
constexpr UsbId programmerIds[] = { { "0403", "6001" }, { "fd59", "0001" }, { "2047", "0884" } };
// How the HID variant appears in a hidraw device's uevent.
constexpr const char *hidId = "HID_ID=0003:00002047:00000884";

std::vector<std::string> entries(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(folder.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

// A file that cannot be read gives an empty line, which matches no id; this drops entries such as
// USB interfaces that have no idVendor.
std::string firstLine(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

bool hasLine(const std::string &path, const std::string &wanted)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line == wanted)
            return true;
    }
    return false;
}

// Only a refusal for want of rights is this problem; a busy or vanished device is not.
DeviceProblem tryOpen(const std::string &node)
{
    // Non-blocking so that a serial port without carrier cannot hold the open, and O_NOCTTY so
    // that it does not become the controlling terminal.
    const int fd = ::open(node.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    if (error != EACCES && error != EPERM)
        return {};
    return { node, error };
}

bool isProgrammer(const std::string &device)
{
    const std::string vendor = firstLine(device + "/idVendor");
    const std::string product = firstLine(device + "/idProduct");
    for (const UsbId &id : programmerIds) {
        if (vendor == id.vendor && product == id.product)
            return true;
    }
    return false;
}

std::string usbNode(const std::string &root, const std::string &device)
{
    // Bus 1 and device 12 give /dev/bus/usb/001/012.
    char node[32];
    std::snprintf(node, sizeof node, "/dev/bus/usb/%03d/%03d",
        std::atoi(firstLine(device + "/busnum").c_str()),
        std::atoi(firstLine(device + "/devnum").c_str()));
    return root + node;
}

} // namespace

DeviceProblem DeviceAccess::serialBox()
{
    SerialPortList ports;
    if (!ports.scan())
        return {};
    for (const SerialPortEntry &port : ports.ports()) {
        // Only the first matching port is tried.
        if (port.friendlyName.find("ZO-301") != std::string::npos)
            return tryOpen(port.devicePath);
    }
    return {};
}

DeviceProblem DeviceAccess::usbProgrammer()
{
    const std::string root = SerialPortList::root();
    const std::string devices = root + "/sys/bus/usb/devices";
    for (const std::string &name : entries(devices)) {
        const std::string device = devices + "/" + name;
        if (!isProgrammer(device))
            continue;
        const DeviceProblem problem = tryOpen(usbNode(root, device));
        // A node that opens does not end the search, because a second programmer may still be
        // refused.
        if (!problem.device.empty())
            return problem;
    }
    // The HID variant also has a hidraw node, whose access rights are separate from those of its
    // USB node.
    const std::string hidraw = root + "/sys/class/hidraw";
    for (const std::string &name : entries(hidraw)) {
        if (!hasLine(hidraw + "/" + name + "/device/uevent", hidId))
            continue;
        const DeviceProblem problem = tryOpen(root + "/dev/" + name);
        if (!problem.device.empty())
            return problem;
    }
    return {};
}

} // namespace platform
