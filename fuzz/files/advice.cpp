// The fitting-advice file through its reader: the fuzzer's bytes are the file of
// the language asked for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "files/fittingadvicefile.h"
#include "fuzz/common/replystream.h"

namespace
{

QString path;

} // namespace

// Seeds are written before the folder is made, because seedsWritten() ends the process: a seed run
// never reaches the lines below the branch.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked()) {
        const std::string advice
            = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><advice><fitting-advice "
              "amptype=\"21\"><observationlist>"
              "<observation description=\"Too loud\"><solution description=\"Compress more\" "
              "alternate_description=\"\"/>"
              "</observation></observationlist><solution_caption_list><solution "
              "description=\"Compress more\" "
              "caption=\"Raises the ratio.\"/></solution_caption_list><adjustmentlist><solution "
              "description=\"Compress "
              "more\"><adjustment name=\"C1_ratio\" action=\"increase\"> 2 "
              "</adjustment></solution></adjustmentlist>"
              "</fitting-advice><category name=\"Home\"><situation description=\"Kitchen\" "
              "filename=\"kitchen.wav\"/>"
              "</category></advice>";
        krtfuzz::writeSeed("advice", std::vector<uint8_t>(advice.begin(), advice.end()));
        krtfuzz::seedsWritten();
    }
    // Removed with everything in it at exit.
    static QTemporaryDir folder;
    // Set once and reused, so every input overwrites the same file instead of adding one to the
    // folder.
    path = folder.filePath("fitting-advice_de.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(path);
    // Truncating matters because the file is shared: a 10-byte input after a 500-byte one would
    // otherwise keep 490 old bytes at its end. If the file cannot be opened, the input is skipped,
    // as reading would only repeat the previous one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    // Closing flushes the buffered bytes; the reader opens the file by its path and could
    // otherwise see it short.
    file.close();
    QString reason;
    FittingAdviceFile::read(path, &reason);
    return 0;
}
