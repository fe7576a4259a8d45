#include "app/outsideprogram.h"

#include <QDir>
#include <QProcess>

QStringList outsideProgramArguments(
    const QString &version, const QString &company, const QString &title, bool noahMode)
{
    return { "/KRT", "/" + version, "/" + company, "/" + title,
        QString("/") + (noahMode ? "true" : "false") };
}

void startOutsideProgram(
    const QString &version, const QString &company, const QString &title, bool noahMode)
{
    // By absolute path and with a list of arguments: the names from the
    // configuration stay one argument each and no search path is consulted.
    // Detached: nothing waits for it, and no process object is left behind.
    QProcess::startDetached(QDir::current().absoluteFilePath("rvq.exe"),
        outsideProgramArguments(version, company, title, noahMode));
}
