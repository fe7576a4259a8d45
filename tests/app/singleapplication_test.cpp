#include "app/singleapplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSharedMemory>
#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/user.h"

namespace
{

QString uniqueName()
{
    return "probe" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// A copy of the guard probe under a name, read word by word as it reports.
class Probe
{
public:
    explicit Probe(const QString &name, const QStringList &options = {})
    {
        process.start(GUARD_PROBE, QStringList { name } + options);
        process.waitForStarted();
    }
    ~Probe()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        tell("quit");
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }

    // Reads what the probe reports up to the word; false when it never comes.
    bool waitFor(const QByteArray &word)
    {
        for (;;) {
            while (!process.canReadLine())
                if (!process.waitForReadyRead(10000))
                    return false;
            said << process.readLine().trimmed();
            if (said.back() == word)
                return true;
        }
    }
    void tell(const char *order)
    {
        process.write(QByteArray(order) + "\n");
        process.waitForBytesWritten(5000);
    }
    // Tells the probe to end and reads the rest of what it reports.
    int quit()
    {
        tell("quit");
        process.waitForFinished(5000);
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                said << line;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QByteArrayList said;

private:
    QProcess process;
};

// A later copy under the name: it knocks and ends at once with exit code 0.
void knock(const QString &name)
{
    QProcess later;
    later.start(GUARD_PROBE, { name });
    // Were it the first copy, the end of its input ends it.
    later.closeWriteChannel();
    ASSERT_TRUE(later.waitForFinished(5000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_FALSE(later.readAllStandardOutput().contains("first"));
}

TEST(SingleApplication, KeyKeepsOnlyAllowedCharactersAndIsPerUser)
{
    struct Case {
        const char *organisation;
        const char *application;
        const char *key;
    };
    const Case cases[] = {
        { "", "krt", "krt" },
        { "Ac/me", "k:r*t.exe v2_b-c", "Acmekrt.exe v2_b-c" },
        // Letters, digits and combining marks of other scripts are kept.
        { "", "krt\u00fc\u0394\u0663", "krt\u00fc\u0394\u0663" },
        { "", "e\u0301@", "e\u0301" },
        { "", "k\u00a7r\u2022t", "krt" },
    };
    for (const Case &c : cases) {
        QCoreApplication::setOrganizationName(QString::fromUtf8(c.organisation));
        QCoreApplication::setApplicationName(QString::fromUtf8(c.application));
        EXPECT_EQ(SingleApplication::instanceKey(),
            QString::fromUtf8(c.key) + "-" + QString::fromStdString(platform::userTag()))
            << c.application;
    }
    QCoreApplication::setOrganizationName(QString());
}

TEST(SingleApplication, SecondCopyKnocksAndEndsWithZero)
{
    const QString name = uniqueName();
    Probe first(name);
    ASSERT_TRUE(first.waitFor("first"));
    for (int i = 0; i < 2; ++i) {
        knock(name);
        EXPECT_TRUE(first.waitFor("box")) << "knock " << i;
        EXPECT_TRUE(first.waitFor("closed")) << "knock " << i;
    }
    EXPECT_EQ(first.quit(), 0);
    EXPECT_EQ(first.said.count("knock"), 2);
}

TEST(SingleApplication, EachKnockWhileABoxIsOpenRaisesAFurtherBox)
{
    const QString name = uniqueName();
    // Each box stays open until the probe is told to close it.
    Probe first(name, { "hold" });
    ASSERT_TRUE(first.waitFor("first"));
    knock(name);
    ASSERT_TRUE(first.waitFor("box"));
    for (int i = 0; i < 3; ++i) {
        knock(name);
        EXPECT_TRUE(first.waitFor("box")) << "later knock " << i;
    }
    for (int i = 0; i < 4; ++i) {
        first.tell("close");
        EXPECT_TRUE(first.waitFor("closed")) << "box " << i;
    }
    EXPECT_EQ(first.quit(), 0);
    EXPECT_EQ(first.said.count("knock"), 4) << first.said.join(' ').toStdString();
    EXPECT_EQ(first.said.count("box"), 4) << first.said.join(' ').toStdString();
}

TEST(SingleApplication, DifferentNamesDoNotSeeEachOther)
{
    Probe a(uniqueName());
    Probe b(uniqueName());
    EXPECT_TRUE(a.waitFor("first"));
    EXPECT_TRUE(b.waitFor("first"));
}

TEST(SingleApplication, SegmentLeftByACrashedCopyDoesNotBlockTheNextStart)
{
    const QString name = uniqueName();
    const QString key = name + "-" + QString::fromStdString(platform::userTag());
    const pid_t child = fork();
    if (child == 0) {
        auto *segment = new QSharedMemory(key);
        segment->create(1, QSharedMemory::ReadOnly);
        _exit(0); // no clean-up, as in a crash
    }
    int status = 0;
    waitpid(child, &status, 0);
    {
        QSharedMemory probe(key);
        ASSERT_FALSE(probe.create(1)) << "the crashed copy's segment should still be there";
    }
    Probe next(name);
    EXPECT_TRUE(next.waitFor("first"));
    EXPECT_EQ(next.quit(), 0);
}

} // namespace
