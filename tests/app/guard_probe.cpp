// Runs the single-instance guard under a given application name and reports on
// standard output: "first" when it became the first copy, "box" each time an
// "already running" box appears, "knock" per knock. Arguments: the name, the
// life in ms, and how long each box stays open before it is closed (default 0).
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

#include "app/singleapplication.h"

namespace {

void say(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(argv[1]);
    const int lifeMs = argc > 2 ? atoi(argv[2]) : 3000;
    const int holdMs = argc > 3 ? atoi(argv[3]) : 0;
    SingleApplication app(argc, argv);
    say("first");
    // The probe has no main window: closing the box must not end it.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &SingleApplication::showUp, [] { say("knock"); });
    QTimer closer;
    QPointer<QMessageBox> seen;
    QElapsedTimer open;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != seen) {
            seen = box;
            open.start();
            if (box->windowTitle() == "Software Running"
                && box->text() == "Fitting Software is already running.")
                say("box");
        }
        if (open.elapsed() >= holdMs)
            box->accept();
    });
    closer.start(20);
    QTimer::singleShot(lifeMs, &app, &QCoreApplication::quit);
    return app.exec();
}
