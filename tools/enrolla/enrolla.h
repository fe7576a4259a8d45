#ifndef TOOLS_ENROLLA_ENROLLA_H
#define TOOLS_ENROLLA_ENROLLA_H

#include <atomic>
#include <string>
#include <thread>

#include <QString>

class QTemporaryFile;

namespace com
{
class Object;
}

// The NOAH installer: hands the storage file it carries to NOAH's module
// installation server and tells the outcome as its exit code. Its only report
// besides is the debugger output.
class Enrolla
{
public:
    // UpdateResult.
    enum UpdateResult {
        Installed = 0,
        ServerNotCreated = 10,
        InitializeFailed = 11,
        StorageNotWritten = 12,
        StorageRefused = 13,
        Unfinished = 100,
        TimedOut = 200,
    };

    ~Enrolla();

    int run();

    // printf-style into 1024 characters at most, to the debugger output.
    static void debugLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
    // The user's temporary folder with a trailing "/"; throws when there is none.
    static std::string tempFolderPath();
    // Writes the embedded resource into a new file of the user's only, made in
    // the temporary folder; false when the resource is missing or a byte of it
    // did not reach the file.
    static bool writeStorageResource(const QString &type, int name, QTemporaryFile &target);
    // The watchdog: ends the process with TimedOut after 60 seconds, unless
    // the run ends first.
    void WaitForExit();

private:
    int install(com::Object *server);
    // The run's work is over: its watchdog ends without firing.
    void endWatchdog();

    std::thread watchdog;
    std::atomic<bool> workEnded { false };
};

#endif
