#ifndef DRIVERS_COMMON_LIBRARYLOG_H
#define DRIVERS_COMMON_LIBRARYLOG_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace drivercommon
{

// The name and the folder of a library's log file, each a text shorter than 256
// characters. No operation of the libraries writes a record to it.
class LibraryLog
{
public:
    static constexpr size_t textSize = 256;

    // 0, or -1 for a missing text or one of 256 characters or more, which
    // changes nothing.
    int16_t setFile(const char *name);
    int16_t setDirectory(const char *folder);
    const std::string &file() const { return file_; }
    const std::string &directory() const { return directory_; }

private:
    std::string file_;
    std::string directory_;
};

} // namespace drivercommon

#endif
