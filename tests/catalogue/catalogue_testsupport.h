#ifndef TESTS_CATALOGUE_CATALOGUE_TESTSUPPORT_H
#define TESTS_CATALOGUE_CATALOGUE_TESTSUPPORT_H

#include <ostream>

#include <QApplication>
#include <QDir>
#include <QStringList>

// One application object for the whole test run (translators, the status bar).
// Settings and data files stay in the test's work folder. It is never destroyed:
// at exit it would outlive the toolkit's own static objects.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "catalogue_test";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("XDG_CONFIG_HOME", QDir::current().filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", QDir::current().filePath("data").toUtf8());
    new QApplication(argc, argv);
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
