#include "app/helpassistant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "platform/programfolder.h"

namespace
{

constexpr int startTimeoutMs = 30000;
constexpr int finishTimeoutMs = 3000;

const char *const defaultCollection = "documentation/quill.qhc";

// The viewer beside the program, else the one among the tools of the Qt the
// program runs on.
QString viewerProgram()
{
    const QString besideProgram
        = QDir(QString::fromStdString(platform::programFolder())).filePath("assistant");
    const QString ofQt
        = QDir(QLibraryInfo::location(QLibraryInfo::BinariesPath)).filePath("assistant");
    if (QFileInfo(besideProgram).isExecutable() || !QFileInfo(ofQt).isExecutable())
        return besideProgram;
    return ofQt;
}

// What the viewer said on its error output, less the toolkit's own warnings
// ("QStandardPaths: ..."), which name no reason of the viewer's.
QString viewerReason(QProcess &viewer)
{
    const QRegularExpression toolkitWarning("^Q[A-Za-z]+: ");
    const QStringList lines = QString::fromLocal8Bit(viewer.readAllStandardError()).split('\n');
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty() && !toolkitWarning.match(line).hasMatch())
            return line.trimmed();
    }
    return QCoreApplication::translate("QObject", "exit code %1").arg(viewer.exitCode());
}

// A viewer that ends with an error has shown nothing: the user is told why.
void reportEarlyExit(QProcess &viewer)
{
    if (viewer.exitStatus() != QProcess::NormalExit || viewer.exitCode() == 0)
        return;
    glb_data.screens().critical("Qt Assistant problem", glb_data.appTitle,
        QCoreApplication::translate("QObject", "Qt Assistant could not show the help (%1): %2")
            .arg(viewer.program(), viewerReason(viewer)),
        false);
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
        process->disconnect();
        process->terminate();
        process->waitForFinished(finishTimeoutMs);
    }
}

bool HelpAssistant::startAssistant(const QString &language)
{
    if (!process) {
        process = std::make_unique<QProcess>();
        QProcess *viewer = process.get();
        QObject::connect(viewer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            viewer, [viewer] { reportEarlyExit(*viewer); });
    }
    if (process->state() == QProcess::Running)
        return true;
    const QString program = viewerProgram();
    process->start(program, { "-collectionFile", collectionFor(language), "-enableRemoteControl" },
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
