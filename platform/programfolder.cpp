/*
 * Resolves the program folder anew on each call, from a folder set by the caller or else from the
 * running executable, and builds library paths on it.
 */
#include "platform/programfolder.h"

#include <climits>
#include <mutex>
#include <unistd.h>

namespace platform
{

namespace
{

std::mutex folderMutex;
std::string chosenFolder;

std::string runningProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return ".";
    // readlink writes no terminating null, so n gives the length.
    std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    // For /app the slash is at 0 and must be kept.
    return slash == 0 ? "/" : exe.substr(0, slash);
}

} // namespace

std::string programFolder()
{
    std::lock_guard<std::mutex> lock(folderMutex);
    return chosenFolder.empty() ? runningProgramFolder() : chosenFolder;
}

void setProgramFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(folderMutex);
    chosenFolder = folder;
}

std::string libraryPath(const std::string &baseName)
{
    return programFolder() + "/lib" + baseName + ".so";
}

} // namespace platform
