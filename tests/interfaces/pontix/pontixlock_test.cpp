/*
 * Checks the lock that keeps processes from using the programmer at the same time: where its file
 * may lie, how long it is held, and what happens if something else has the file's name. Each test
 * works in its own temporary folder with the mode of /tmp. A second descriptor on the file plays
 * the other process, because flock() locks belong to the open file and conflict even within one
 * process.
 */
#include "interfaces/pontix/pontixlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace
{

// As another user's process would: a read-only descriptor is all it needs.
bool othersCanLock(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return locked;
}

class PontixLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(mkdtemp(folder), nullptr);
        // mkdtemp() creates the folder with mode 0700. The sticky bit matters: the first test
        // shows that a folder open to all without it is refused.
        ASSERT_EQ(chmod(folder, 01777), 0);
        path = std::string(folder) + "/pontix.lock";
    }
    void TearDown() override
    {
        // rmdir() removes only an empty folder, so both names go first; a name that was not used
        // does no harm.
        unlink(path.c_str());
        unlink((std::string(folder) + "/target").c_str());
        rmdir(folder);
    }

    char folder[32] = "/tmp/pontixlockXXXXXX";
    std::string path;
};

TEST_F(PontixLockTest, OneLockFileForTheWholeMachine)
{
    const std::string machine = PontixLock::lockFilePath();
    EXPECT_TRUE(machine == "/run/lock/pontix.lock" || machine == "/tmp/pontix.lock") << machine;
    EXPECT_EQ(PontixLock::lockFilePathIn(folder), path);
    ASSERT_EQ(chmod(folder, 0777), 0);
    EXPECT_EQ(PontixLock::lockFilePathIn(folder), "") << "a folder where files can be swapped";
    const std::string link = std::string(folder) + "/target";
    ASSERT_EQ(symlink("/tmp", link.c_str()), 0);
    // Refused although the link leads to /tmp.
    EXPECT_EQ(PontixLock::lockFilePathIn(link), "") << "a link to a folder";
}

TEST_F(PontixLockTest, HeldAcrossProcessesUntilTheOutermostUnlock)
{
    // This mask would cut the new file down to 0600, so 0644 shows that the lock sets the mode
    // itself. The mask applies to the whole process and is restored at once.
    const mode_t kept = umask(077);
    PontixLock lock(path);
    lock.lock();
    umask(kept);
    struct stat info {
    };
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u) << "every user can open it";
    EXPECT_FALSE(othersCanLock(path));
    lock.lock();
    lock.unlock();
    EXPECT_FALSE(othersCanLock(path)) << "still held by the outer lock";
    lock.unlock();
    EXPECT_TRUE(othersCanLock(path));
}

// A link or a pipe put where the lock file belongs is neither followed nor
// opened, and what it points to keeps its mode; the lock still serialises the
// process.
TEST_F(PontixLockTest, NoLinkOrPipeIsTakenForTheLockFile)
{
    const std::string target = std::string(folder) + "/target";
    for (const bool pipe : { false, true }) {
        SCOPED_TRACE(pipe ? "pipe" : "link");
        const int made = open(target.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(made, 0);
        close(made);
        if (pipe)
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        else
            ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
        PontixLock lock(path);
        lock.lock();
        // Asked while the lock is held: had the link been followed, the target would be locked
        // here and its mode changed from 0600.
        EXPECT_TRUE(othersCanLock(target)) << "the target is not locked";
        lock.unlock();
        struct stat info {
        };
        ASSERT_EQ(stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // Both names must be free, or the next round could not create its pipe.
        unlink(path.c_str());
        unlink(target.c_str());
    }
}

} // namespace
