#include "files/programfilepath.h"

#include <QDir>
#include <QFileInfo>

QString ProgramFilePath::fromNative(const QString &name)
{
    return QString(name).replace('\\', '/');
}

QString ProgramFilePath::inFolder(const QString &folder, const QString &name)
{
    const QString relative = fromNative(name);
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(root + '/' + relative);
    if (!path.startsWith(root + '/'))
        return QString();
    // A link is followed to where it leads; a file that does not exist is refused
    // by the reader that tries to open it.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString realPath = QFileInfo(path).canonicalFilePath();
    if (!realPath.isEmpty() && !realPath.startsWith(realRoot + '/'))
        return QString();
    return path;
}
