/*
 * Moves the test process into a uniquely named new folder and later back to its parent, deleting
 * the folder and its contents.
 */
#include "tests/ui/uiscratchfolder.h"

#include <QDir>
#include <QSettings>
#include <QUuid>

#include "app/quilldata.h"
#include "tests/ui/screenshot.h"

void UiScratchFolder::enter()
{
    folder = QDir::current().filePath("scratch-" + QUuid::createUuid().toString(QUuid::Id128));
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    copyProgramStyle();
    qputenv("XDG_CONFIG_HOME", folder.toUtf8() + "/config");
    // The settings take the configuration home once per run; each test moves it.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + "/config");
    glb_data.companyName = "Acme";
    glb_data.appTitle = "Fitting";
}

void UiScratchFolder::leave()
{
    // Steps out before deleting, and the next enter() builds its path from this directory.
    QDir::setCurrent(QDir(folder).filePath(".."));
    QDir(folder).removeRecursively();
}
