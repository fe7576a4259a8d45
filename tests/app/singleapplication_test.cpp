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
    QCoreApplication::setOrganizationName("Ac/me");
    QCoreApplication::setApplicationName("k:r*t.exe v2_b-c");
    EXPECT_EQ(SingleApplication::instanceKey(),
              "Acmekrt.exe v2_b-c-" + QString::fromStdString(platform::userTag()));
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
