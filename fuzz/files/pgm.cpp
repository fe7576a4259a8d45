// A PGM program file through the reader that restores a slot's defaults: the
// fuzzer's bytes are the file, read into a simulated slot of one family.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "files/pgmhandle.h"
#include "fuzz/files/programfileseeds.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"

namespace fs = std::filesystem;

namespace {

// The instrument families the slot takes turns with, chosen by the input's
// length: the reader's own steps differ for Velion4 and Velion6 slots, and a
// Calder slot keeps values that no catalogue range holds.
const int slotTypes[] = {19, 21, 1001, 100, 10};

fs::path folder;
GenericAmp *amp = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (krtfuzz::seedAsked())
        krtfuzz::writePgmSeeds();
    static QCoreApplication application(*argc, *argv);
    folder = fs::temp_directory_path() / ("krt-fuzz-pgm-" + std::to_string(getpid()));
    fs::create_directories(folder);
    QDir::setCurrent(QString::fromStdString(folder.string()));
    // No family library in the program folder: the slot is simulated.
    platform::setProgramFolder(folder.string());
    amp = new GenericAmp;
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file("fuzz.pgm");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();
    amp->currentAmpType = slotTypes[size % (sizeof slotTypes / sizeof *slotTypes)];
    amp->programMaps = mapVars();
    amp->configMap.clear();
    QString text;
    if (PGMHandle::OpenPGM("fuzz.pgm", &text) == 0)
        PGMHandle::ReadPGM(text, amp, -1);
    return 0;
}
