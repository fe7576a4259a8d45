// "krt-conf.xml" through the program's configuration access: the fuzzer's
// bytes are the file, read by every setting the program asks for and by the
// model queries.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/confquery.h"
#include "fuzz/common/replystream.h"

namespace fs = std::filesystem;

namespace
{

const char *const settings[] = {
    "company-name",
    "app-title",
    "manufacturer-id",
    "db-type",
    "sealed-date-code",
    "leftear-position",
    "theme",
    "splash/picture",
    "splash/title-fontsize",
    "splash/title-color",
};

// At file scope so that the captureless exit handler can reach it; it is constructed before that
// handler is registered and so is still alive when the handler runs.
fs::path folder;

void writeSeeds()
{
    // If the shipped file cannot be opened, the iterators yield nothing and the seed is empty.
    std::ifstream shipped(KRT_SHIPPED_CONF, std::ios::binary);
    krtfuzz::writeSeed(
        "shipped", std::vector<uint8_t>(std::istreambuf_iterator<char>(shipped), {}));
    // Covers uneven input: padded and repeated spaces in the company name, a model-id with a
    // leading zero, and a second model without a model-name.
    const std::string library = R"(<?xml version="1.0"?>
<root>
  <company-name>  Acme   Hearing  </company-name>
  <db-type>555</db-type>
  <manufacturer-id>39</manufacturer-id>
  <HA-library>
    <family name="F">
      <model><model-id>012</model-id><telecoil>yes</telecoil><model-name>A</model-name></model>
      <model><model-id>13</model-id><telecoil>no</telecoil></model>
    </family>
  </HA-library>
</root>)";
    krtfuzz::writeSeed("library", std::vector<uint8_t>(library.begin(), library.end()));
    krtfuzz::seedsWritten();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (krtfuzz::seedAsked())
        writeSeeds();
    // Static, so that the application object outlives this function and is there for every input.
    static QCoreApplication application(*argc, *argv);
    // The queries read the file from the working folder, as the program does from its own.
    folder = fs::temp_directory_path() / ("krt-fuzz-conf-" + std::to_string(getpid()));
    // The process id in the name keeps fuzzing processes that run side by side from overwriting
    // each other's file. The folder must exist before it can become the working folder.
    fs::create_directories(folder);
    QDir::setCurrent(QString::fromStdString(folder.string()));
    std::atexit([] { fs::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file("krt-conf.xml");
    // Truncating removes the rest of a longer previous input, which would otherwise trail behind
    // this one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    // Flushes the buffered bytes to disk before the settings are read back by name.
    file.close();
    for (const char *setting : settings)
        confSetting(setting);
    // The library seed writes this id as 012, while -1 below matches none of its models.
    confModelProperty(12, "telecoil");
    confModelProperty(-1, "model-name");
    return 0;
}
