#include "interfaces/pontix/pontixlock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/debugoutput.h"

namespace
{

// A folder of our own: created 0700 when missing, refused when it is a link, or
// another user's, or open to others.
bool privateFolder(const std::string &folder)
{
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {
    };
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()
        && (info.st_mode & 077) == 0;
}

} // namespace

PontixLock::~PontixLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string PontixLock::lockFilePath()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && *runtime == '/' ? std::string(runtime)
                                                    : "/tmp/pontix-" + std::to_string(getuid());
    return privateFolder(folder) ? folder + "/pontix.lock" : std::string();
}

void PontixLock::openLockFile()
{
    const std::string path = lockFilePath();
    if (!path.empty())
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        platform::debugOutput("Pontix: no lock file, serialising within this process only");
}

void PontixLock::lock()
{
    mutex_.lock();
    if (depth_++ > 0)
        return;
    if (fd_ < 0)
        openLockFile();
    if (fd_ >= 0) {
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) { }
    }
}

void PontixLock::unlock()
{
    if (--depth_ == 0 && fd_ >= 0)
        flock(fd_, LOCK_UN);
    mutex_.unlock();
}
