#ifndef TESTS_SUPPORT_QTTESTSUPPORT_H
#define TESTS_SUPPORT_QTTESTSUPPORT_H

#include <functional>
#include <ostream>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QStringList>

// One application object for the whole test run (translators, the status bar,
// child processes, message boxes). It is never destroyed: at exit it would
// outlive the toolkit's own static objects. Settings and the user's data folder
// stay in the test's work folder.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "krt_test";
    static char *argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    qputenv("XDG_CONFIG_HOME", QDir::current().filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", QDir::current().filePath("data").toUtf8());
    new QApplication(argc, argv);
}

// The user's configuration home becomes folder, also for the settings of this
// process: Qt reads the environment's once per process, so the cases of a run
// that share a process see each their own only when told so.
inline void useConfigurationHome(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// Runs the event loop until the condition holds or five seconds have passed.
inline bool processEventsUntil(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (int i = 0; i < texts.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(texts[i], out);
    }
    *out << '}';
}

#endif
