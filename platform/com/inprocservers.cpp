/*
 * Finds the library registered for a class in the user's settings file and loads it if its
 * resolved path lies in an accepted folder. After Ok, the class can be looked up in the
 * ClassTable.
 */
#include "platform/com/inprocservers.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <list>

#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

namespace com
{

namespace
{

// Where the system's package manager puts shared libraries.
const char *const systemLibraryFolders[]
    = { "/lib", "/lib64", "/usr/lib", "/usr/lib64", "/usr/local/lib" };

// path must already be canonical. The added slash keeps "/usr/libexec/a.so" from counting as
// within "/usr/lib"; a folder that does not exist contains nothing.
bool isWithin(const QString &path, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && path.startsWith(root == "/" ? root : root + '/');
}

} // namespace

QString InprocServers::registrationFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + "/krt-com-classes.ini";
}

bool InprocServers::isTrustedLocation(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return false;
    if (isWithin(real, QString::fromStdString(platform::programFolder())))
        return true;
    for (const char *folder : systemLibraryFolders) {
        if (isWithin(real, folder))
            return true;
    }
    return false;
}

Status InprocServers::load(const QUuid &classId)
{
    // Holds the libraries open after the call returns; a list never moves its elements as it
    // grows.
    static std::list<platform::SharedLibrary> loaded;
    const QSettings registrations(registrationFile(), QSettings::IniFormat);
    // The group name is the identifier in capitals with braces. Without an entry the path is empty
    // and is refused below as not absolute.
    const QString path
        = registrations.value(classId.toString(QUuid::WithBraces).toUpper() + "/InprocServer")
              .toString();
    if (!isTrustedLocation(path))
        return Status::ClassNotRegistered;
    loaded.emplace_back();
    if (!loaded.back().open(QFileInfo(path).canonicalFilePath().toStdString())) {
        loaded.pop_back();
        return Status::ClassNotRegistered;
    }
    return Status::Ok;
}

} // namespace com
