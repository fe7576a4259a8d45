// Runs the single-instance guard under a given application name and reports on
// standard output: "first" when it became the first copy, "box" each time the
// "already running" box appears (the box is closed at once), "knock" per knock.
#include <QApplication>
#include <QMessageBox>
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
    SingleApplication app(argc, argv);
    say("first");
    // The probe has no main window: closing the box must not end it.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &SingleApplication::showUp, [] { say("knock"); });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (box->windowTitle() == "Software Running"
                && box->text() == "Fitting Software is already running.")
                say("box");
            box->accept();
        }
    });
    closer.start(20);
    QTimer::singleShot(lifeMs, &app, &QCoreApplication::quit);
    return app.exec();
}
