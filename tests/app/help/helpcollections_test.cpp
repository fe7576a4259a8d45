/*
 * Runs the removal of stale help collections against a throwaway folder and looks at which files
 * survive and what was logged. The fixture points the data home into the case's folder, creates
 * the file that turns logging on, and only then works out the cache path, so the cases never touch
 * the user's real data. The cases plant empty files with a helper, call the removal once and
 * compare the disk and the newest log record.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QVersionNumber>

#include "app/helpcollections.h"
#include "app/log.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/qttestsupport.h"

namespace
{

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile(path).open(QIODevice::WriteOnly);
}

QString lastRecord(const QString &fileName)
{
    // A record begins with a line break, so the last piece of the split is the newest record, and
    // section() drops the time stamp before the first "] ". A file that cannot be opened gives a
    // null string.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).split('\n').last().section("] ", 1);
}

// Each case in a folder of its own, with logging on and its own data folder.
class StaleHelpCollections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QDir::current().filePath("data").toUtf8());
        QFile("qqq").open(QIODevice::WriteOnly);
        // The switch is remembered, so it is reset once qqq exists; the next record then finds
        // logging on.
        Log::resetSwitchForTest();
        cache = QDir(localAppDataFolder()).filePath("QtProject/Assistant");
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", previousDataHome);
        Log::resetSwitchForTest();
    }

    CaseWorkFolder folder;
    QByteArray previousDataHome;
    QString cache;
};

TEST_F(StaleHelpCollections, DeletesTheViewersCachedCollectionsOnly)
{
    const QVersionNumber qt = QLibraryInfo::version();
    const QStringList stale = { "quill.qhc", "qthelpcollection_" + qt.toString() + ".qhc",
        QString("assistant.qch.%1.%2").arg(qt.majorVersion()).arg(qt.minorVersion()) };
    for (const QString &name : stale)
        touch(QDir(cache).filePath(name));
    touch(QDir(cache).filePath("other.qhc"));
    // The same name as a stale collection, but in the working folder, must survive.
    touch("quill.qhc");

    removeStaleHelpCollections();

    for (const QString &name : stale)
        EXPECT_FALSE(QFile::exists(QDir(cache).filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(cache).filePath("other.qhc")));
    EXPECT_TRUE(QFile::exists("quill.qhc"));
    EXPECT_EQ(lastRecord("localAppDataFolder.log"), localAppDataFolder());
}

TEST_F(StaleHelpCollections, WithNothingCachedOnlyTheLogRecordIsWritten)
{
    EXPECT_EQ(localAppDataFolder(), QDir::current().filePath("data"));
    removeStaleHelpCollections();
    EXPECT_FALSE(QFileInfo::exists(cache));
    EXPECT_EQ(lastRecord("localAppDataFolder.log"), localAppDataFolder());
}

} // namespace
