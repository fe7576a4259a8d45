/*
 * Lists serial ports by walking the tty class folder below a selectable root, and gives each a
 * number, a friendly name and a device path. scan first maps kernel names to by-id link names,
 * then keeps the entries that have a device and an acceptable node name. Numbers follow the sorted
 * order of one scan, so devicePath answers from the latest scan and a port's number can change
 * when devices come or go. The root is shared by all lists and guarded by a mutex.
 */
#include "platform/serial/serialportlist.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <dirent.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

std::mutex rootMutex;
std::string chosenRoot;

std::vector<std::string> folderEntries(const std::string &folder)
{
    std::vector<std::string> names;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order; sorting keeps the numbers repeatable for the same devices. It
    // goes by text, so ttyUSB10 comes before ttyUSB2.
    std::sort(names.begin(), names.end());
    return names;
}

bool exists(const std::string &path)
{
    struct stat info {
    };
    // stat follows links, so a dangling one counts as absent.
    return stat(path.c_str(), &info) == 0;
}

// A node name of the kernel's own: plain characters, relative, no step upwards.
bool isNodeName(const std::string &name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    // The name is appended to /dev/, so a step upwards would lead out of it; inner slashes remain
    // allowed for nodes in subfolders.
    if (name.find("..") != std::string::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'
            || c == '/';
    });
}

std::string deviceNode(const std::string &ttyFolder)
{
    std::ifstream uevent(ttyFolder + "/uevent");
    std::string line;
    while (std::getline(uevent, line)) {
        if (line.rfind("DEVNAME=", 0) == 0) {
            const std::string node = line.substr(8);
            return isNodeName(node) ? node : std::string();
        }
    }
    return {};
}

// Descriptive names come from the device itself; only plain characters are kept
// so that nothing in them can pass for the "(COM" part of a friendly name.
std::string plainText(std::string text)
{
    for (char &c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            c = '_';
    }
    return text;
}

// Kernel name of the device that each /dev/serial/by-id link points to.
std::map<std::string, std::string> byIdNames(const std::string &rootFolder)
{
    std::map<std::string, std::string> names;
    const std::string folder = rootFolder + "/dev/serial/by-id";
    for (const std::string &link : folderEntries(folder)) {
        char target[PATH_MAX];
        const ssize_t n = readlink((folder + "/" + link).c_str(), target, sizeof(target) - 1);
        if (n <= 0)
            continue;
        const std::string path(target, static_cast<size_t>(n));
        // A target ../../ttyUSB0 gives ttyUSB0; without a slash, npos + 1 is 0 and the whole
        // target is kept.
        const std::string kernelName = path.substr(path.rfind('/') + 1);
        // emplace keeps the first link when two lead to the same device.
        names.emplace(kernelName, plainText(link));
    }
    return names;
}

} // namespace

bool SerialPortList::scan()
{
    // Cleared first, so a failed scan leaves an empty list rather than an old one.
    ports_.clear();
    const std::string rootFolder = root();
    const std::string ttyClass = rootFolder + "/sys/class/tty";
    if (!exists(ttyClass))
        return false;
    const std::map<std::string, std::string> descriptions = byIdNames(rootFolder);
    int number = 0;
    for (const std::string &name : folderEntries(ttyClass)) {
        const std::string folder = ttyClass + "/" + name;
        // Terminals without a device behind them (consoles, virtual terminals) are not ports.
        if (!exists(folder + "/device"))
            continue;
        const std::string node = deviceNode(folder);
        if (node.empty())
            continue;
        // Counted after the checks, so skipped entries leave no gaps.
        ++number;
        const auto found = descriptions.find(name);
        const std::string description
            = found != descriptions.end() ? found->second : plainText(name);
        // A first port ttyUSB0 without a by-id link becomes "ttyUSB0 (COM1)".
        ports_.push_back({ number, description + " (COM" + std::to_string(number) + ")",
            rootFolder + "/dev/" + node });
    }
    return true;
}

std::string SerialPortList::devicePath(int number) const
{
    for (const SerialPortEntry &port : ports_) {
        if (port.number == number)
            return port.devicePath;
    }
    return {};
}

void SerialPortList::setRoot(const std::string &newRoot)
{
    std::lock_guard<std::mutex> lock(rootMutex);
    chosenRoot = newRoot;
}

std::string SerialPortList::root()
{
    std::lock_guard<std::mutex> lock(rootMutex);
    return chosenRoot;
}

} // namespace platform
