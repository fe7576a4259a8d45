#ifndef APP_OUTSIDEPROGRAM_H
#define APP_OUTSIDEPROGRAM_H

#include <QString>
#include <QStringList>

// The arguments of the outside program "rvq.exe": "/KRT", then the version,
// the company name, the title and the mode, each with a slash in front.
QStringList outsideProgramArguments(
    const QString &version, const QString &company, const QString &title, bool noahMode);

// Starts "rvq.exe" from the working folder and does not wait for it; its absence
// is not noticed.
void startOutsideProgram(
    const QString &version, const QString &company, const QString &title, bool noahMode);

#endif
