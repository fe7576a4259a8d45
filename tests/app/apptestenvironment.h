#ifndef TESTS_APP_APPTESTENVIRONMENT_H
#define TESTS_APP_APPTESTENVIRONMENT_H

#include <QString>

#include <sys/resource.h>

#include "tests/support/caseworkfolder.h"

// Each test of the application core runs in a fresh folder of its own, which is
// also the user's configuration home, so settings files stay inside it.
class ScratchFolder
{
public:
    ScratchFolder();
    QString path() const { return folder; }
    QString read(const QString &name) const;
    void write(const QString &name, const QByteArray &contents) const;

private:
    CaseWorkFolder work;
    QString folder;
};

// While it lives no file of the process grows beyond the given size: a write
// beyond it fails as on a full disk, with "File too large".
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved {};
    void (*savedHandler)(int) = nullptr;
};

#endif
