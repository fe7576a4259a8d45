/*
 * Gives the program-file targets a private working folder and a slot to read into.
 * makeProgramFileSlot() must run first, since writeProgramFile() uses bare file names that resolve
 * against the current folder it sets.
 */
#include "fuzz/files/programfileslot.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "instrument/genericamp.h"
#include "platform/programfolder.h"

namespace fs = std::filesystem;

namespace krtfuzz
{

namespace
{

fs::path folder;

} // namespace

GenericAmp *makeProgramFileSlot(int *argc, char ***argv, const char *tag, int ampType)
{
    static QCoreApplication application(*argc, *argv);
    // The process id keeps fuzzers running side by side out of each other's folders.
    folder = fs::temp_directory_path()
        / ("krt-fuzz-" + std::string(tag) + "-" + std::to_string(getpid()));
    fs::create_directories(folder);
    QDir::setCurrent(QString::fromStdString(folder.string()));
    platform::setProgramFolder(folder.string());
    std::atexit([] { fs::remove_all(folder); });
    auto *amp = new GenericAmp;
    amp->currentAmpType = ampType;
    return amp;
}

bool writeProgramFile(GenericAmp &amp, const char *name, const uint8_t *data, size_t size)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    // Resets what the previous input left in the maps, so a result depends on this input alone.
    // The file closes on return, before the caller reads it.
    amp.programMaps = mapVars();
    amp.configMap.clear();
    return true;
}

} // namespace krtfuzz
