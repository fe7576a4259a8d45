/*
 * Gives the module its files and settings from one folder, which path works out afresh on each
 * access and the other methods build on. Nothing is cached here, so a changed environment variable
 * takes effect at the next call.
 */
#include "platform/noah/zerlinfolder.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace zerlin
{

namespace
{

QString libraryFolder()
{
    Dl_info info {};
    // Asks the loader which binary holds this very function, which gives the library's own place
    // and not that of the program that loaded it.
    if (dladdr(reinterpret_cast<void *>(&libraryFolder), &info) == 0 || !info.dli_fname)
        return QDir::currentPath();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

QString ZerlinFolder::path() const
{
    const QString named = qEnvironmentVariable("ZERLIN_FOLDER");
    const QString folder = named.isEmpty() ? libraryFolder() + "/zerlin" : named;
    // Creates the folder when it is missing, so even a plain read or exists check can make it.
    QDir().mkpath(folder);
    return folder;
}

QString ZerlinFolder::filePath(const QString &name) const
{
    return path() + "/" + name;
}

QVariant ZerlinFolder::setting(const QString &key, const QVariant &fallback) const
{
    return QSettings(filePath("zerlin.ini"), QSettings::IniFormat).value(key, fallback);
}

int ZerlinFolder::forcedResult(const char *entry) const
{
    bool number = false;
    const int code = setting(QString("results/") + entry).toInt(&number);
    // -1000 means that no usable number is set, which keeps 0 free as a result that can be forced.
    return number ? code : -1000;
}

std::string ZerlinFolder::readText(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

bool ZerlinFolder::exists(const QString &name) const
{
    return QFile::exists(filePath(name));
}

void ZerlinFolder::writeText(const QString &name, const std::string &text) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.data(), qint64(text.size()));
}

void ZerlinFolder::appendLine(const QString &name, const std::string &line)
{
    // Lets threads append through this object one at a time, so their lines do not mix.
    std::lock_guard<std::mutex> hold(appendLock);
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((line + "\n").c_str());
}

} // namespace zerlin
