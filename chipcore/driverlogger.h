#ifndef CHIPCORE_DRIVERLOGGER_H
#define CHIPCORE_DRIVERLOGGER_H

#include <cstdint>
#include <string>

#include "platform/export.h"

// Appends single lines to the driver's log file in the working folder. Both
// ears' drivers append to the same name.
class KRT_EXPORT DriverLogger
{
public:
    static constexpr std::size_t maxNameLength = 60;

    DriverLogger();

    // 0 when the line was written, -1 when the file cannot be opened.
    int16_t write(const std::string &text);
    // Takes a bare file name of at most 60 characters (0); refuses anything else,
    // a name with a folder in it among them, and keeps the old name (-1).
    int16_t setFileName(const std::string &name);
    const std::string &fileName() const { return fileName_; }

private:
    std::string fileName_;
};

#endif
