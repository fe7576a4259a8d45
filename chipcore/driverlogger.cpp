/*
 * Opens, appends to and closes the log for each line, so no descriptor stays open between calls
 * and a name set by setFileName applies from the next write.
 */
#include "chipcore/driverlogger.h"

#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr char defaultFileName[] = "l-Chipcore.log";

// An embedded null is refused because c_str would end the name there at open.
bool isBareFileName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

// A write may take only part of the data, so the loop resumes after the bytes already accepted.
bool writeAll(int fd, const std::string &data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

DriverLogger::DriverLogger()
    : fileName_(defaultFileName)
{
}

int16_t DriverLogger::write(const std::string &text)
{
    // A link planted under the log's name is not followed.
    const int fd
        = ::open(fileName_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    writeAll(fd, text + "\n");
    ::close(fd);
    return 0;
}

int16_t DriverLogger::setFileName(const std::string &name)
{
    if (name.size() > maxNameLength || !isBareFileName(name))
        return -1;
    fileName_ = name;
    return 0;
}
