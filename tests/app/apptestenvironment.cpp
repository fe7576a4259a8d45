/*
 * Gives a test a private home and configuration folder, and caps the size of files the process may
 * write.
 */
#include "apptestenvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>

#include "tests/support/qttestsupport.h"

ScratchFolder::ScratchFolder()
    : folder(QString::fromStdString(work.path()))
{
    useConfigurationHome(folder + "/config");
    qputenv("HOME", folder.toUtf8());
}

QString ScratchFolder::read(const QString &name) const
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void ScratchFolder::write(const QString &name, const QByteArray &contents) const
{
    QFile file(QDir(folder).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(contents);
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, the
    // write fails with EFBIG.
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The hard limit stays, so the destructor can raise the soft one again unprivileged.
    small.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
}
