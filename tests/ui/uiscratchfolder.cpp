#include "uiscratchfolder.h"

#include <QDir>
#include <QUuid>

#include "app/quilldata.h"

void UiScratchFolder::enter()
{
    folder = QDir::current().filePath("scratch-" + QUuid::createUuid().toString(QUuid::Id128));
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    qputenv("XDG_CONFIG_HOME", folder.toUtf8() + "/config");
    glb_data.companyName = "Acme";
    glb_data.appTitle = "Fitting";
}

void UiScratchFolder::leave()
{
    QDir::setCurrent(QDir(folder).filePath(".."));
    QDir(folder).removeRecursively();
}
