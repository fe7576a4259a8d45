/*
 * Starts the desktop's handler as a child process and returns at once. The outcome arrives later
 * through the process's signals, so an event loop has to run for it to be noticed. A failed start,
 * a crash or a nonzero exit code ends in a warning that carries the handler's own reason.
 */
#include "app/desktoplink.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

#include "app/quilldata.h"
#include "app/screenservices.h"

namespace
{

const char *const desktopHandler = "xdg-open";

void reportUnopenedLink(const QUrl &link, const QString &reason)
{
    glb_data.screens().warning("Link problem", glb_data.appTitle,
        QCoreApplication::translate("QObject",
            "No program opened %1 (%2: %3). A web browser and the "
            "package xdg-utils are needed for links.")
            .arg(link.toString(), desktopHandler, reason),
        false);
}

// The handler's last words on its error output, else its exit code.
QString handlerReason(QProcess &handler)
{
    const QStringList lines
        = QString::fromLocal8Bit(handler.readAllStandardError()).trimmed().split('\n');
    // Splitting an empty text still gives one empty item, so last() is valid even when the handler
    // wrote nothing.
    if (!lines.last().trimmed().isEmpty())
        return lines.last().trimmed();
    return QCoreApplication::translate("QObject", "exit code %1").arg(handler.exitCode());
}

} // namespace

void openDesktopLink(const QUrl &link)
{
    // Lives until the handler has ended. Ending the program ends a handler that
    // still runs, not the browser it started.
    auto *handler = new QProcess(QCoreApplication::instance());
    handler->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(handler, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
        handler, [handler, link](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0)
                reportUnopenedLink(link, handlerReason(*handler));
            handler->deleteLater();
        });
    QObject::connect(
        handler, &QProcess::errorOccurred, handler, [handler, link](QProcess::ProcessError error) {
            // A crash also raises finished, which reports it there; a failed start never does.
            // Returning for the other errors avoids a second warning for the same link.
            if (error != QProcess::FailedToStart)
                return;
            reportUnopenedLink(link, handler->errorString());
            handler->deleteLater();
        });
    handler->start(desktopHandler, { link.toString() });
}
