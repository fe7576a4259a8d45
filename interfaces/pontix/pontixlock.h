#ifndef INTERFACES_PONTIX_PONTIXLOCK_H
#define INTERFACES_PONTIX_PONTIXLOCK_H

#include <mutex>
#include <string>

// Serialises the use of the programmer among all processes of the user: an
// exclusive flock on a lock file in the user's private runtime folder, which the
// kernel releases when the holder dies, plus a recursive mutex for the threads of
// this process. The same thread may take it again while it holds it.
class PontixLock
{
public:
    ~PontixLock();
    void lock();
    void unlock();

    // The lock file: "pontix.lock" in $XDG_RUNTIME_DIR, or in a folder of the
    // user's own under /tmp when that is not set.
    static std::string lockFilePath();

private:
    void openLockFile();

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
