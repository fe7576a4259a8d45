#include "platform/noahinstaller/moduleinstallationserver.h"

#include <QDir>
#include <QFile>

#include <condition_variable>
#include <mutex>

#include "platform/com/classtable.h"
#include "platform/com/comerror.h"
#include "platform/com/typelibrary.h"

namespace
{

constexpr int ok = 0;
constexpr int failed = int(0x80004005u);
constexpr int unexpected = int(0x8000FFFFu);

QString fault()
{
    return qEnvironmentVariable("KRT_NOAH_INSTALLER_FAULT");
}

QString noahFolder()
{
    const QString folder = qEnvironmentVariable("KRT_NOAH_FOLDER");
    return folder.isEmpty() ? QString("noah") : folder;
}

bool isCompoundFile(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"));
}

[[noreturn]] void hangForever()
{
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;)
        never.wait(lock);
}

com::Object *create()
{
    return new ModuleInstallationServer;
}

const com::TypeLibrary &installerTypeLibrary()
{
    static const com::TypeLibrary library("NoahModuleInstaller", 1, 0,
        { { &ModuleInstallationServer::staticMetaObject,
            QUuid("{DB58AAF5-5511-11D1-A4BD-00C04FC2A4C0}"), create } },
        &ModuleInstallationServer::staticMetaObject);
    return library;
}

// Enters the class while the library is loaded.
struct ServerRegistration {
    ServerRegistration() { com::ClassTable::add(&installerTypeLibrary()); }
    ~ServerRegistration() { com::ClassTable::remove(&installerTypeLibrary()); }
};

const ServerRegistration registration;

} // namespace

int ModuleInstallationServer::Initialize()
{
    initialized = fault() != "initialize";
    return initialized ? ok : failed;
}

int ModuleInstallationServer::PutNewStorage(const QString &path)
{
    if (fault() == "throw")
        throw com::Error("The storage cannot be taken now.");
    if (fault() == "hang")
        hangForever();
    if (!initialized || fault() == "store")
        return initialized ? failed : unexpected;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed;
    const QByteArray storage = file.readAll();
    if (!isCompoundFile(storage) || !QDir().mkpath(noahFolder()))
        return failed;
    QFile target(noahFolder() + "/GlobalStorage.stg");
    const bool stored = target.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && target.write(storage) == storage.size() && target.flush();
    return stored ? ok : failed;
}
