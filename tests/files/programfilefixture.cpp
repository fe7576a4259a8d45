/*
 * Sets up the working folder and program state in which the program file tests run, and gives them
 * helpers to write files and look into the slot. programOf and config look up the slot's maps by
 * its own amp type, so makeSlot has to run first; for a type without an entry they return an empty
 * map. records deletes the log it reads, so a second call sees only what was logged in between.
 */
#include "tests/files/programfilefixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "app/log.h"
#include "app/quilldata.h"
#include "platform/programfolder.h"

void ProgramFileTest::SetUp()
{
    QFile("qqq").open(QIODevice::WriteOnly);
    writeFile("krt-conf.xml", "<root><HA-library/></root>");
    Log::resetSwitchForTest();
    platform::setProgramFolder(folder.toStdString());
    glb_data.currentRLChannel = 4;
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
}

void ProgramFileTest::TearDown()
{
    amp.reset();
    platform::setProgramFolder("");
    Log::resetSwitchForTest();
}

void ProgramFileTest::makeSlot(int ampType)
{
    amp = std::make_unique<GenericAmp>();
    amp->currentAmpType = ampType;
}

void ProgramFileTest::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ProgramFileTest::crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QString ProgramFileTest::records(const QString &file)
{
    QFile log(file);
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    // The time differs from run to run, so the newline, bracketed stamp and space before each
    // record shrink to one bar, which leaves text that a test can compare exactly.
    static const QRegularExpression stamp(
        "\\n\\[\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ");
    const QString text = QString::fromUtf8(log.readAll()).replace(stamp, "|");
    log.remove();
    return text;
}

QMap<QString, int> ProgramFileTest::programOf(int program) const
{
    return amp->programMaps[size_t(program)].value(amp->ampType());
}

QMap<QString, int> ProgramFileTest::config() const
{
    return amp->configMap.value(amp->ampType());
}
