#ifndef INTERFACES_PONTIX_PONTIXLOCK_H
#define INTERFACES_PONTIX_PONTIXLOCK_H

#include <mutex>
#include <string>

// Serialises the use of the programmer among all processes of the machine,
// whichever user runs them: an exclusive flock on a lock file in a folder every
// user may create files in, which the kernel releases when the holder dies, plus
// a recursive mutex for the threads of this process. The same thread may take it
// again while it holds it. Without a lock file it serialises this process only.
class PontixLock
{
public:
    explicit PontixLock(std::string path = lockFilePath());
    ~PontixLock();
    PontixLock(const PontixLock &) = delete;
    PontixLock &operator=(const PontixLock &) = delete;
    void lock();
    void unlock();

    // The machine's lock file: "pontix.lock" in /run/lock, or in /tmp where
    // that folder is missing or unsafe.
    static std::string lockFilePath();
    // "pontix.lock" in the folder when the folder is safe to share: a folder,
    // not a link, of root or of this user, sticky, so that no user can remove
    // or swap another's file; empty otherwise.
    static std::string lockFilePathIn(const std::string &folder);

private:
    void openLockFile();

    const std::string path_;
    std::recursive_mutex mutex_;
    int depth_ = 0;
    int fd_ = -1;
};

// Holds the lock for a scope.
class PontixLockGuard
{
public:
    explicit PontixLockGuard(PontixLock &lock)
        : lock_(lock)
    {
        lock_.lock();
    }
    ~PontixLockGuard() { lock_.unlock(); }
    PontixLockGuard(const PontixLockGuard &) = delete;
    PontixLockGuard &operator=(const PontixLockGuard &) = delete;

private:
    PontixLock &lock_;
};

#endif
