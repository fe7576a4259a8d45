#include "app/helpcollections.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QVersionNumber>

#include "app/log.h"
#include "platform/shellfolders.h"

namespace
{

// The Qt 5 help viewer keeps its cache under the data folder, in
// "QtProject/Assistant": the program's collection as copied at its first start,
// the viewer's own collection and its own manual, named after the Qt version.
const char *const cacheSubfolder = "QtProject/Assistant";

QStringList cachedFiles()
{
    const QVersionNumber qt = QLibraryInfo::version();
    return { "quill.qhc", QString("qthelpcollection_%1.qhc").arg(qt.toString()),
        QString("assistant.qch.%1.%2").arg(qt.majorVersion()).arg(qt.minorVersion()) };
}

} // namespace

QString localAppDataFolder()
{
    return platform::localAppDataFolder();
}

void removeStaleHelpCollections()
{
    const QString folder = localAppDataFolder();
    Log("localAppDataFolder.log", 4) << folder;
    // Without a data folder the cache names would point into the working folder.
    if (folder.isEmpty())
        return;
    QDir cache(QDir(folder).filePath(cacheSubfolder));
    for (const QString &name : cachedFiles())
        cache.remove(name);
}
