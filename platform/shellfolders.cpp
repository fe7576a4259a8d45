/*
 * Asks QStandardPaths for two per-user folders and puts both answers into the same notation.
 */
#include "platform/shellfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform
{

namespace
{

QString nativeWithoutTrailingSeparator(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // cleanPath() works with forward slashes and drops a trailing one, so the change to native
    // separators comes last.
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

QString documentsFolder()
{
    return nativeWithoutTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString localAppDataFolder()
{
    return nativeWithoutTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace platform
