/*
 * Starts a child program and takes it step by step, reading a line for each step and sending one
 * to let it go on.
 */
#include "tests/database/steppedprogram.h"

SteppedProgram::SteppedProgram(const QString &program, const QStringList &arguments)
{
    process.start(program, arguments);
}

bool SteppedProgram::started()
{
    return process.waitForStarted(5000);
}

QByteArray SteppedProgram::nextStep()
{
    // Empty means no full line came: the program ended or was silent for 10 seconds.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(10000))
            return QByteArray();
    return process.readLine().trimmed();
}

void SteppedProgram::goOn()
{
    process.write("\n");
    process.waitForBytesWritten(5000);
}

void SteppedProgram::kill()
{
    process.kill();
    process.waitForFinished(5000);
}

bool SteppedProgram::crashed() const
{
    // Meaningful only once the process has finished, which kill waits for.
    return process.exitStatus() == QProcess::CrashExit;
}

bool SteppedProgram::ended()
{
    return process.waitForFinished(5000);
}
