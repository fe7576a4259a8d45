#include "app/singleapplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSharedMemory>
#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/user.h"

namespace {

QString uniqueName()
{
    return "probe" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QProcess *startProbe(const QString &name, int lifeMs)
{
    auto *p = new QProcess;
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(GUARD_PROBE, {name, QString::number(lifeMs)});
    p->waitForStarted();
    return p;
}

bool waitForLine(QProcess *p, const QByteArray &line, int ms)
{
    QByteArray seen;
    for (int waited = 0; waited < ms; waited += 50) {
        p->waitForReadyRead(50);
        seen += p->readAllStandardOutput();
        if (seen.split('\n').contains(line))
            return true;
    }
    return false;
}

TEST(SingleApplication, KeyKeepsOnlyAllowedCharactersAndIsPerUser)
{
    struct Case {
        const char *organisation;
        const char *application;
        const char *key;
    };
    const Case cases[] = {
        {"", "krt", "krt"},
        {"Ac/me", "k:r*t.exe v2_b-c", "Acmekrt.exe v2_b-c"},
        // Letters, digits and combining marks of other scripts are kept.
        {"", "krt\u00fc\u0394\u0663", "krt\u00fc\u0394\u0663"},
        {"", "e\u0301@", "e\u0301"},
        {"", "k\u00a7r\u2022t", "krt"},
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
    QProcess *first = startProbe(name, 8000);
    ASSERT_TRUE(waitForLine(first, "first", 5000));

    for (int i = 0; i < 2; ++i) {
        QProcess second;
        second.start(GUARD_PROBE, {name, "3000"});
        ASSERT_TRUE(second.waitForFinished(5000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_FALSE(second.readAllStandardOutput().contains("first"));
        EXPECT_TRUE(waitForLine(first, "box", 3000)) << "knock " << i;
    }
    first->kill();
    first->waitForFinished();
    delete first;
}

TEST(SingleApplication, KnocksWhileTheBoxIsOpenAddNoSecondBox)
{
    const QString name = uniqueName();
    auto *first = new QProcess;
    // Each box stays open 5 s, longer than the three knocks take.
    first->start(GUARD_PROBE, {name, "8000", "5000"});
    ASSERT_TRUE(waitForLine(first, "first", 5000));

    for (int i = 0; i < 3; ++i) {
        QProcess later;
        later.start(GUARD_PROBE, {name, "3000"});
        ASSERT_TRUE(later.waitForFinished(5000));
        EXPECT_EQ(later.exitCode(), 0);
    }
    QByteArray seen;
    for (int waited = 0; waited < 3000 && seen.count("knock\n") < 3; waited += 50) {
        first->waitForReadyRead(50);
        seen += first->readAllStandardOutput();
    }
    EXPECT_EQ(seen.count("knock\n"), 3) << seen.toStdString();
    EXPECT_EQ(seen.count("box\n"), 1) << seen.toStdString();
    first->kill();
    first->waitForFinished();
    delete first;
}

TEST(SingleApplication, DifferentNamesDoNotSeeEachOther)
{
    QProcess *a = startProbe(uniqueName(), 3000);
    QProcess *b = startProbe(uniqueName(), 3000);
    EXPECT_TRUE(waitForLine(a, "first", 5000));
    EXPECT_TRUE(waitForLine(b, "first", 5000));
    for (QProcess *p : {a, b}) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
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
    QProcess *next = startProbe(name, 1500);
    EXPECT_TRUE(waitForLine(next, "first", 5000));
    next->waitForFinished(5000);
    EXPECT_EQ(next->exitCode(), 0);
    delete next;
}

} // namespace
