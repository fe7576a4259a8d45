#include "interfaces/pontix/pontixlock.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

bool othersCanLock(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDWR);
    if (fd < 0)
        return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return locked;
}

TEST(PontixLock, HeldAcrossProcessesUntilTheOutermostUnlock)
{
    char folder[] = "/tmp/pontixlockXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("XDG_RUNTIME_DIR", folder, 1);
    const std::string path = PontixLock::lockFilePath();
    EXPECT_EQ(path, std::string(folder) + "/pontix.lock");

    PontixLock lock;
    lock.lock();
    struct stat info {
    };
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(othersCanLock(path));
    lock.lock();
    lock.unlock();
    EXPECT_FALSE(othersCanLock(path)) << "still held by the outer lock";
    lock.unlock();
    EXPECT_TRUE(othersCanLock(path));

    chmod(folder, 0755);
    EXPECT_EQ(PontixLock::lockFilePath(), "") << "a folder open to others is refused";
    unlink(path.c_str());
    rmdir(folder);
    unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
