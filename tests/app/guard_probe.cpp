// Runs the single-instance guard under a given application name and reports on
// standard output: "first" when it became the first copy, "knock" per knock,
// "box" each time an "already running" box appears and "closed" once it is gone
// and a knock would open a new one. It takes its orders from
// standard input, one a line: "close" closes the open box, "quit" ends it, as
// does the end of its input. Arguments: the name, and "hold" to keep each box
// open until it is told to close it (else it is closed as soon as it is seen).
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "app/singleapplication.h"

namespace
{

void say(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

QMessageBox *openBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// The box, once it is up inside its own event loop; a knock while a box is
// open finds the same box again.
void onceTheBoxIsOpen(bool hold)
{
    QTimer::singleShot(0, [hold] {
        static QPointer<QMessageBox> seen;
        QMessageBox *box = openBox();
        if (!box || box == seen)
            return;
        seen = box;
        QObject::connect(box, &QObject::destroyed, [] { say("closed"); });
        if (box->windowTitle() == "Software Running"
            && box->text() == "Fitting Software is already running.")
            say("box");
        if (!hold)
            box->accept();
    });
}

void obey(const char *order)
{
    if (std::strcmp(order, "close") == 0) {
        if (QMessageBox *box = openBox())
            box->accept();
        return;
    }
    if (QMessageBox *box = openBox())
        box->accept();
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(argv[1]);
    const bool hold = argc > 2 && std::strcmp(argv[2], "hold") == 0;
    SingleApplication app(argc, argv);
    say("first");
    // The probe has no main window: closing the box must not end it.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &SingleApplication::showUp, [hold] {
        say("knock");
        onceTheBoxIsOpen(hold);
    });
    QSocketNotifier orders(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&orders, &QSocketNotifier::activated, [] {
        char line[32];
        const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            obey("quit");
            return;
        }
        line[got] = 0;
        for (char *order = std::strtok(line, "\n"); order; order = std::strtok(nullptr, "\n"))
            obey(order);
    });
    return app.exec();
}
