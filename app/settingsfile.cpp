#include "app/settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

// Puts the file in place of another in one step, replacing it; the system's
// reason when it cannot, empty when it did.
QString renameOver(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The toolkit reads a settings file again only when its size or its time has
// changed: a new file of the old size, written within the same tick of the
// file system's clock, would go unseen, so it is dated after the old one.
void dateAfter(const QString &file, const QDateTime &before)
{
    if (!before.isValid() || QFileInfo(file).lastModified() > before)
        return;
    QFile dated(file);
    if (dated.open(QIODevice::ReadOnly))
        dated.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
}

} // namespace

SettingsFile::SettingsFile(const QString &path)
    : path(path)
{
}

QString SettingsFile::store(const QVariantMap &values) const
{
    QVariantMap all = storedValues();
    bool changed = false;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (all.contains(it.key()) && all.value(it.key()) == it.value())
            continue;
        all.insert(it.key(), it.value());
        changed = true;
    }
    return changed ? replaceWith(all) : QString();
}

QVariantMap SettingsFile::storedValues() const
{
    const QSettings stored(path, QSettings::IniFormat);
    QVariantMap values;
    for (const QString &key : stored.allKeys())
        values.insert(key, stored.value(key));
    return values;
}

// The new file is read back under a name of its own, as the toolkit would
// answer for a file it has written from what it wrote, not from the disk. A
// folder that cannot be made fails the first file with the system's reason.
QString SettingsFile::replaceWith(const QVariantMap &values) const
{
    const QFileInfo old(path);
    QDir().mkpath(old.absolutePath());
    QTemporaryFile written(old.absolutePath() + "/.settings-XXXXXX");
    QTemporaryFile readBack(old.absolutePath() + "/.settings-XXXXXX");
    if (!written.open())
        return written.errorString();
    if (!readBack.open())
        return readBack.errorString();
    written.close();
    readBack.close();
    QString problem = write(written.fileName(), values);
    if (problem.isEmpty())
        problem = renameOver(written.fileName(), readBack.fileName());
    if (!problem.isEmpty())
        return problem;
    if (!holdsWhole(readBack.fileName(), values.keys()))
        return tr("the disk took only part of the file; it may be full");
    if (old.exists())
        readBack.setPermissions(old.permissions());
    dateAfter(readBack.fileName(), old.lastModified());
    problem = renameOver(readBack.fileName(), path);
    if (problem.isEmpty())
        readBack.setAutoRemove(false);
    return problem;
}

QString SettingsFile::write(const QString &file, const QVariantMap &values)
{
    QSettings settings(file, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    settings.sync();
    return settings.status() == QSettings::NoError ? QString() : tr("the file cannot be written");
}

// The toolkit ends every line and gives each key a line of its own: a file the
// disk cut short ends inside a line or lacks keys.
bool SettingsFile::holdsWhole(const QString &file, QStringList keys)
{
    QFile text(file);
    if (!text.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = text.readAll();
    if (!contents.isEmpty() && !contents.endsWith('\n'))
        return false;
    QStringList read = QSettings(file, QSettings::IniFormat).allKeys();
    read.sort();
    keys.sort();
    return read == keys;
}
