#ifndef TESTS_APP_APPTESTENVIRONMENT_H
#define TESTS_APP_APPTESTENVIRONMENT_H

#include <QString>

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

#endif
