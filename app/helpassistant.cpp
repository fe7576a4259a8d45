#include "app/helpassistant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "app/quilldata.h"
#include "platform/programfolder.h"

namespace {

constexpr int startTimeoutMs = 30000;
constexpr int finishTimeoutMs = 3000;

// The viewer of the system's Qt 5 tools, used when none is installed beside the
// program.
const char *const systemViewer = "/usr/lib/qt5/bin/assistant";

const char *const defaultCollection = "documentation/quill.qhc";

QString viewerProgram()
{
    const QString besideProgram =
        QDir(QString::fromStdString(platform::programFolder())).filePath("assistant");
    if (QFileInfo(besideProgram).isExecutable() || !QFileInfo(systemViewer).isExecutable())
        return besideProgram;
    return systemViewer;
}

// Collections are found in the working folder, which is the program folder.
QString collectionFor(const QString &language)
{
    if (language.isEmpty() || language == "en")
        return defaultCollection;
    const QString own = QString("documentation/%1/quill.qhc").arg(language);
    return QFileInfo::exists(own) ? own : QString(defaultCollection);
}

} // namespace

HelpAssistant::HelpAssistant() = default;

HelpAssistant::~HelpAssistant()
{
    if (process && process->state() == QProcess::Running) {
        process->terminate();
        process->waitForFinished(finishTimeoutMs);
    }
}

bool HelpAssistant::startAssistant(const QString &language)
{
    if (!process)
        process = std::make_unique<QProcess>();
    if (process->state() == QProcess::Running)
        return true;
    const QString program = viewerProgram();
    process->start(program,
                   {"-collectionFile", collectionFor(language), "-enableRemoteControl"},
                   QIODevice::ReadWrite);
    if (!process->waitForStarted(startTimeoutMs)) {
        glb_data.screens().critical("Qt Assistant problem", glb_data.appTitle,
                                    QCoreApplication::translate("QObject", "Unable to launch Qt Assistant (%1)")
                                        .arg(program),
                                    false);
        return false;
    }
    return true;
}

void HelpAssistant::showDocumentation(const QString &page, const QString &language)
{
    if (!startAssistant(language))
        return;
    // The viewer takes a command up to a zero byte.
    QByteArray command("SetSource qthelp://com.wq/doc/");
    command.append(page.toLocal8Bit());
    command.append('\0');
    process->write(command);
}
