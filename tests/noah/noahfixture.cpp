/*
 * Gives a test case private folders and puts the process-wide state it works with, such as the
 * current directory, an environment variable and glb_data, into a known start. SetUp must run
 * before a Noah object is made, and TearDown destroys that object before it undoes the
 * surroundings. In between, a case writes the module's input as settings and files, drives Noah,
 * and reads back the files left in the two folders. The record readers return only what is new
 * since their last call, so a case can look after each step.
 */
#include "tests/noah/noahfixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/support/qttestsupport.h"

namespace
{

void emptySlot(GenericAmp &amp, int side)
{
    amp.setAmpType(-1);
    amp.setSide(side);
    amp.setEarIndex(side);
    amp.noLiveInstrument = true;
    amp.fullSerialNumber.clear();
    amp.setModelId(-1);
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    amp.setDatabaseSync(false);
    amp.setDeviceSync(true);
}

} // namespace

void NoahTest::SetUp()
{
    ensureApplication();
    previousFolder = QDir::currentPath();
    workFolder = std::make_unique<QTemporaryDir>(QDir(previousFolder).filePath("case-XXXXXX"));
    QDir::setCurrent(workFolder->path());
    QFile("qqq").open(QIODevice::WriteOnly);
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write("<root><manf-id-noah>12</manf-id-noah><mod-id-noah>34</mod-id-noah></root>");
    conf.close();
    Log::resetSwitchForTest();
    // A short path: the module's control socket lives in this folder.
    noahFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zerlin-XXXXXX");
    // ModuleControl builds the path of the control socket from the same variable.
    qputenv("ZERLIN_FOLDER", noahFolder->path().toUtf8());
    screens = std::make_unique<RecordingScreens>();
    emptySlot(glb_data.ha1, 0);
    emptySlot(glb_data.ha2, 1);
    glb_data.autoDetect = 1;
    glb_data.autoLoad = 0;
    glb_data.autofitType = 0;
    glb_data.softwareVersion = "2.3.6375";
}

void NoahTest::TearDown()
{
    // Destroying Noah still calls into the module, so it goes first, while the screens and the
    // folder variable are in place.
    noah.reset();
    screens.reset();
    qunsetenv("ZERLIN_FOLDER");
    platform::setProgramFolder("");
    Log::resetSwitchForTest();
    // The temporary folders are deleted with the fixture object, after the process has left them.
    QDir::setCurrent(previousFolder);
}

Noah &NoahTest::makeNoah(const char *programFolder)
{
    platform::setProgramFolder(programFolder);
    // One Noah object at a time, as in the program.
    noah.reset();
    // Without the reset above, the new object would be constructed before the assignment destroyed
    // the old one.
    noah = std::make_unique<Noah>(nullptr, host);
    return *noah;
}

Noah &NoahTest::connectedNoah()
{
    setNoah("patient/name", "Jane Doe");
    setNoah("launch/info", 0);
    setNoah("launch/kind", 0);
    makeNoah();
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(noah->connectToNoah());
    return *noah;
}

void NoahTest::setNoah(const QString &key, const QVariant &value) const
{
    // The settings object writes its file when it goes out of scope, so the value is on disk on
    // return.
    QSettings settings(noahFolder->filePath("zerlin.ini"), QSettings::IniFormat);
    settings.setValue(key, value);
}

void NoahTest::writeNoahFile(const QString &name, const QString &text) const
{
    QFile file(noahFolder->filePath(name));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
}

QString NoahTest::noahFile(const QString &name) const
{
    // A file that does not exist yet reads as empty text, so takeCalls then finds no records.
    QFile file(noahFolder->filePath(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QStringList NoahTest::takeCalls(bool bare)
{
    QStringList lines = noahFile("calls.log").split('\n', Qt::SkipEmptyParts);
    // With 3 lines seen and 5 in the file, mid(3) leaves the last 2.
    QStringList fresh = lines.mid(callsSeen);
    callsSeen = lines.size();
    if (bare)
        for (QString &line : fresh)
            line = line.section(" = ", 0, 0);
    return fresh;
}

QString NoahTest::takeNoahRecords()
{
    QFile file("noah.log");
    file.open(QIODevice::ReadOnly);
    // Matches a line break, a bracketed stamp and one space: "\n[x] text" becomes "|text".
    static const QRegularExpression stamp("\\n\\[[^\\]]*\\] ");
    const QString records = QString::fromUtf8(file.readAll()).replace(stamp, "|");
    // Deleting the file makes the next look start empty; takeCalls keeps its file and counts
    // lines.
    file.remove();
    return records;
}

QString NoahTest::fixture(const char *name)
{
    QFile file(qEnvironmentVariable("KRT_TEST_DATA") + "/noah/" + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
