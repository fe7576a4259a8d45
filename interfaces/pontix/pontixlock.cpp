#include "interfaces/pontix/pontixlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/debugoutput.h"

namespace
{

bool sharedFolder(const std::string &folder)
{
    struct stat info {
    };
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
        && (info.st_uid == 0 || info.st_uid == geteuid()) && (info.st_mode & S_ISVTX) != 0;
}

// Only a regular file is locked: a link is never followed, and a device or a
// pipe put in its place is refused.
int keepRegular(int fd)
{
    struct stat info {
    };
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A lock needs no more than a read-only descriptor, so every user can take it
// on a file readable by all. Only a file this call created is made so: an
// existing one, perhaps a link to a file of the user's, is never changed.
int openShared(const std::string &path)
{
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int created = keepRegular(::open(path.c_str(), flags | O_CREAT | O_EXCL, 0644));
    if (created >= 0) {
        fchmod(created, 0644);
        return created;
    }
    return errno == EEXIST ? keepRegular(::open(path.c_str(), flags)) : -1;
}

} // namespace

PontixLock::PontixLock(std::string path)
    : path_(std::move(path))
{
}

PontixLock::~PontixLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string PontixLock::lockFilePath()
{
    const std::string machine = lockFilePathIn("/run/lock");
    return machine.empty() ? lockFilePathIn("/tmp") : machine;
}

std::string PontixLock::lockFilePathIn(const std::string &folder)
{
    return sharedFolder(folder) ? folder + "/pontix.lock" : std::string();
}

void PontixLock::openLockFile()
{
    if (!path_.empty())
        fd_ = openShared(path_);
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
