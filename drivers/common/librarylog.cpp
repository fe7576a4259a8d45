/*
 * Keeps the name and folder of a log file, both stored through one shared length check.
 */
#include "drivers/common/librarylog.h"

#include <cstring>

namespace drivercommon
{

namespace
{

int16_t store(std::string &text, const char *value)
{
    // The scan stops at 256, so 255 characters still pass.
    if (!value || strnlen(value, LibraryLog::textSize) == LibraryLog::textSize)
        return -1;
    text = value;
    return 0;
}

} // namespace

int16_t LibraryLog::setFile(const char *name)
{
    return store(file_, name);
}

int16_t LibraryLog::setDirectory(const char *folder)
{
    return store(directory_, folder);
}

} // namespace drivercommon
