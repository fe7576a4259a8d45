#include "app/settingsfile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSettings>

#include "app/usersettings.h"
#include "apptestenvironment.h"
#include "tests/support/recordingscreens.h"

namespace
{

// The settings of a user who has used the program for a while: the window's
// geometry, the language, the preferences, the silenced messages and the
// filters of the data-log pages, some 9 kB.
QVariantMap usedSettings()
{
    QVariantMap values { { "Language", "de" }, { "Theme/name", "Red Velvet" },
        { "MainWindow/geometry", QByteArray(66, '\x01') }, { "Test/Existence", true },
        { "DisabledMsgBoxList", "Driver library problem,Instrument selection" } };
    for (int k = 0; k < 600; ++k)
        values.insert(QString("Datalog/filter%1").arg(k, 3, 10, QChar('0')), k % 2 == 0);
    return values;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class SettingsFileTest : public ::testing::Test
{
protected:
    QString path() const { return scratch.path() + "/settings/Fitting.ini"; }
    QStringList filesBeside() const
    {
        return QDir(scratch.path() + "/settings").entryList(QDir::Files | QDir::Hidden);
    }
    ScratchFolder scratch;
};

// What the program stores, each kind of value at its edges, reads back as it
// was stored, and storing it again writes nothing.
TEST_F(SettingsFileTest, EveryKindOfValueComesBackAndIsNotWrittenAgain)
{
    const QVariantMap values { { "Language", "fr" }, { "DisabledMsgBoxList", QString("") },
        { "Text/marks", QString(" a=b; c, \"d\" [e] Größe\n\t@x ") },
        { "Text/longest", QString(4000, 'w') }, { "Preferences/AutoLoad", 0 },
        { "Preferences/AutoReserveGain", -2147483647 - 1 }, { "Preferences/Big", 2147483647 },
        { "Test/Existence", true }, { "Datalog/filter", false },
        { "MainWindow/geometry", QByteArray("\x00\x01\xff=\n,\\", 7) },
        { "UndoStackDisplay/geometry", QPoint(-32768, 70000) } };
    const SettingsFile file(path());
    ASSERT_EQ(file.store(values), "");
    const QSettings stored(path(), QSettings::IniFormat);
    EXPECT_EQ(stored.allKeys().size(), values.size());
    for (auto it = values.begin(); it != values.end(); ++it)
        EXPECT_EQ(stored.value(it.key()), it.value()) << qPrintable(it.key());
    EXPECT_EQ(filesBeside(), QStringList { "Fitting.ini" });

    // A file that cannot grow at all takes no write.
    const QByteArray before = bytesOf(path());
    {
        const FileSizeLimit none(0);
        EXPECT_EQ(file.store(values), "");
    }
    EXPECT_EQ(bytesOf(path()), before);
}

// A value changed keeps all others; a key of the file that the store does not
// name stays as it was.
TEST_F(SettingsFileTest, AChangedValueKeepsTheOthers)
{
    const SettingsFile file(path());
    ASSERT_EQ(file.store(usedSettings()), "");
    ASSERT_EQ(file.store({ { "Language", "fr" } }), "");
    QVariantMap expected = usedSettings();
    expected.insert("Language", "fr");
    const QSettings stored(path(), QSettings::IniFormat);
    EXPECT_EQ(stored.allKeys().size(), expected.size());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(stored.value(it.key()), it.value()) << qPrintable(it.key());
}

// Each value in turn, written faster than the file system's clock ticks, is
// read back through the toolkit, which rereads a file only when its size or
// time changed.
TEST_F(SettingsFileTest, AValueOfTheSameSizeIsReadBackAtOnce)
{
    const SettingsFile file(path());
    for (int k = 0; k < 40; ++k) {
        const QString value = k % 2 == 0 ? "de" : "fr";
        ASSERT_EQ(file.store({ { "Language", value } }), "");
        ASSERT_EQ(QSettings(path(), QSettings::IniFormat).value("Language").toString(), value)
            << "write " << k;
    }
}

// A disk that takes only part of the new file: the file keeps every byte it
// held, nothing is left beside it, and the reason is given. The toolkit writes a
// small file at once and a larger one in pieces; it notices the failure of a
// piece, not that of a file written at once.
TEST_F(SettingsFileTest, AWriteTheDiskCannotHoldLeavesTheFileAsItWas)
{
    struct Case {
        const char *name;
        int extraKeys;
        const char *reason;
    };
    const Case cases[] = {
        { "written at once", 0, "the disk took only part of the file; it may be full" },
        { "written in pieces", 400, "the file cannot be written" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        QVariantMap values = usedSettings();
        for (int k = 0; k < c.extraKeys; ++k)
            values.insert(QString("Extra/key%1").arg(k), QString(40, 'x'));
        const SettingsFile file(path());
        ASSERT_EQ(file.store(values), "");
        const QByteArray before = bytesOf(path());
        ASSERT_GT(before.size(), 8192);
        QString problem;
        {
            const FileSizeLimit limit(4096);
            problem = file.store({ { "Language", "fr" } });
        }
        EXPECT_EQ(problem, QString(c.reason));
        EXPECT_EQ(bytesOf(path()).size(), before.size());
        EXPECT_EQ(bytesOf(path()), before);
        EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("Language").toString(), "de");
        EXPECT_EQ(filesBeside(), QStringList { "Fitting.ini" });
    }
}

// The user is told of the first failed write, not of every one after it, and
// again of a failure after a write that succeeded.
TEST_F(SettingsFileTest, AFailedWriteIsToldOnce)
{
    RecordingScreens screens;
    storeSettings(path(), usedSettings());
    const auto storeUnder = [this](const QString &language) {
        const FileSizeLimit limit(4096);
        storeSettings(path(), { { "Language", language } });
    };
    storeUnder("fr");
    storeUnder("en");
    const QString told = "Settings not saved | The settings cannot be saved in " + path()
        + ": the disk took only part of the file; it may be full.\n\nThe file keeps the settings "
          "saved before; the changes made now are not kept.";
    EXPECT_EQ(screens.messageTexts(), QStringList { told });
    ASSERT_EQ(screens.messages.size(), 1);
    EXPECT_EQ(screens.messages[0].kind, "warning");
    EXPECT_EQ(screens.messages[0].key, "Settings not saved");
    EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("Language").toString(), "de");

    storeSettings(path(), { { "Language", "en" } });
    storeUnder("fr");
    EXPECT_EQ(screens.messageTexts(), QStringList({ told, told }));
    EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("Language").toString(), "en");
}

// A folder that takes no file at all fails every write with the system's
// reason; the check of the data folder at start tells that, so the store does
// not tell it again.
TEST_F(SettingsFileTest, AFolderThatTakesNoFileIsLeftToTheStartCheck)
{
    RecordingScreens screens;
    scratch.write("plain", "");
    const QString below = scratch.path() + "/plain/Acme/Fitting.ini";
    EXPECT_EQ(SettingsFile(below).store({ { "Language", "de" } }), "Not a directory");
    storeSettings(below, { { "Language", "de" } });
    EXPECT_TRUE(screens.messages.isEmpty());
}

} // namespace
