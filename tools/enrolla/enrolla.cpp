#include "tools/enrolla/enrolla.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>
#include <QVariant>

#include "platform/clock.h"
#include "platform/com/classtable.h"
#include "platform/com/comobject.h"
#include "platform/com/dispatch.h"
#include "platform/com/inprocservers.h"
#include "platform/debugoutput.h"
#include "tools/enrolla/hresult.h"

namespace
{

const QUuid installationServer("{DB58AAF5-5511-11D1-A4BD-00C04FC2A4C0}");

// A call the server failed as a call, with what the COM layer tells of it.
struct ComCallError {
    int32_t code;
    std::string source;
    std::string description;
};

void logResult(int32_t code)
{
    Enrolla::debugLog(
        "hr = %ld (0x%08lx)\n", long(code), static_cast<unsigned long>(uint32_t(code)));
}

int32_t createServer(com::Object **server)
{
    const com::Status loaded = com::InprocServers::load(installationServer);
    if (loaded != com::Status::Ok)
        return hresult::fromStatus(loaded);
    return hresult::fromStatus(com::ClassTable::createInstance(installationServer, server));
}

// The member's HRESULT; a failed call throws as a COM error.
int32_t call(com::Object *server, const char *member, const QVariantList &arguments)
{
    const com::Outcome outcome = com::invoke(server, member, arguments);
    if (!outcome.ok())
        throw ComCallError { hresult::fromStatus(outcome.status), server->metaObject()->className(),
            outcome.description.toStdString() };
    return int32_t(outcome.value.toInt());
}

void logComError(const ComCallError &error)
{
    Enrolla::debugLog("Enrolla: _com_error caught...");
    Enrolla::debugLog("Code = 0x%08lx\n", static_cast<unsigned long>(uint32_t(error.code)));
    Enrolla::debugLog("\tCode meaning = %s\n", hresult::meaning(error.code).c_str());
    Enrolla::debugLog("\tSource = %s\n", error.source.c_str());
    Enrolla::debugLog("\tDescription = %s\n", error.description.c_str());
}

} // namespace

Enrolla::~Enrolla()
{
    endWatchdog();
}

int Enrolla::run()
{
    Q_INIT_RESOURCE(enrolla);
    int result = Unfinished;
    try {
        // The COM layer of this process needs no start of its own.
        debugLog("Enrolla: CoInitialize.");
        com::Object *server = nullptr;
        try {
            debugLog("Enrolla: CoCreateInstance");
            const int32_t created = createServer(&server);
            if (created < 0) {
                result = ServerNotCreated;
                debugLog("Enrolla: Instantiating the Module Installation Server failed.");
                logResult(created);
            } else {
                watchdog = std::thread(&Enrolla::WaitForExit, this);
                result = install(server);
                if (result == Installed) {
                    server->release();
                    server = nullptr;
                }
            }
        } catch (const ComCallError &error) {
            logComError(error);
        } catch (...) {
            debugLog("Enrolla: Inner - Unhandled Exception caught...");
        }
        if (server) {
            debugLog("Enrolla: cleanup.");
            server->release();
        }
        endWatchdog();
        debugLog("Enrolla: CoUninitialize.");
    } catch (...) {
        debugLog("Enrolla: Outer - Unhandled Exception caught...");
    }
    debugLog("Enrolla: Returning UpdateResult='%i'.", result);
    return result;
}

// Steps from Initialize to the hand-over. The storage file lives only until the
// server has taken it.
int Enrolla::install(com::Object *server)
{
    debugLog("Enrolla: Initialize");
    const int32_t initialized = call(server, "Initialize", {});
    if (initialized < 0) {
        debugLog("Enrolla: Initializing the Module Installation Server failed.");
        logResult(initialized);
        return InitializeFailed;
    }
    debugLog("Enrolla: Initialize succeeded.");
    // A new file of a name no one can guess, not a fixed name in the shared
    // temporary folder, where another user could have placed a file of his own.
    QTemporaryFile storage(
        QString::fromLocal8Bit(tempFolderPath().c_str()) + "NewGlobFile-XXXXXX.stg");
    if (!writeStorageResource("BLOB", 101, storage)) {
        debugLog("Enrolla: GetGlobobFile failed.");
        return StorageNotWritten;
    }
    const int32_t stored = call(server, "PutNewStorage", { storage.fileName() });
    if (stored < 0) {
        debugLog("Enrolla: PutNewStorage failed.");
        logResult(stored);
        return StorageRefused;
    }
    return Installed;
}

void Enrolla::debugLog(const char *format, ...)
{
    char text[1024];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    platform::debugOutput(text);
}

std::string Enrolla::tempFolderPath()
{
    const QString folder = QDir::tempPath();
    if (!QFileInfo(folder).isDir()) {
        debugLog("Enrolla: GetTempPath - 1.GetTempPath failed");
        debugLog("Enrolla: GetTempPath - result = '%ld'", 0L);
        throw std::runtime_error("GetTempPath failed");
    }
    const std::string path = folder.toLocal8Bit().toStdString() + "/";
    debugLog("Enrolla: GetTempPath - TempPath='%s'", path.c_str());
    return path;
}

bool Enrolla::writeStorageResource(const QString &type, int name, QTemporaryFile &target)
{
    QFile resource(":/" + type + "/" + QString::number(name));
    if (!resource.open(QIODevice::ReadOnly)) {
        debugLog("Enrolla: FindResource failed.");
        return false;
    }
    const QByteArray bytes = resource.readAll();
    if (!target.open()) {
        debugLog("Enrolla: open file failed.");
        return false;
    }
    // A short write or a failed flush leaves a storage NOAH must not get.
    const bool written = target.write(bytes) == bytes.size() && target.flush();
    target.close();
    if (!written || target.error() != QFileDevice::NoError) {
        debugLog("Enrolla: write file failed.");
        return false;
    }
    return true;
}

void Enrolla::WaitForExit()
{
    debugLog("Enrolla: Entering WaitForExit");
    // The sixty seconds pass in short steps, so that a run that ends first
    // ends its watchdog at once.
    const int step = 20;
    for (int waited = 0; waited < 60000; waited += step) {
        if (workEnded)
            return;
        platform::sleepMs(step);
    }
    debugLog("Enrolla: Timeout");
    debugLog("Enrolla: Exiting WaitForExit");
    // The main thread may be anywhere: no static destructor may race it.
    std::_Exit(TimedOut);
}

void Enrolla::endWatchdog()
{
    if (!watchdog.joinable())
        return;
    workEnded = true;
    watchdog.join();
}
