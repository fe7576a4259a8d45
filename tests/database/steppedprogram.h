#ifndef TESTS_DATABASE_STEPPEDPROGRAM_H
#define TESTS_DATABASE_STEPPEDPROGRAM_H

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// A program that writes to a database file, reports every step and waits for
// the test after each one (tests/database/stephooks.h), so that the test
// kills it exactly there.
class SteppedProgram
{
public:
    SteppedProgram(const QString &program, const QStringList &arguments);

    bool started();
    // The next step the program reports, which it has done and waits after;
    // empty when it reports none.
    QByteArray nextStep();
    void goOn();
    void kill();
    // Waits for the program to end by itself.
    bool ended();
    bool crashed() const;

private:
    QProcess process;
};

#endif
