// NOAH's audiogram document through the program's reader, for each ear layout.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <QString>

#include "fuzz/common/replystream.h"
#include "noah/noahaudiogramreader.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (krtfuzz::seedAsked()) {
        std::ifstream fixture(KRT_NOAH_FIXTURES "/NoahAudiogram.xml", std::ios::binary);
        krtfuzz::writeSeed(
            "audiogram", std::vector<uint8_t>(std::istreambuf_iterator<char>(fixture), {}));
        krtfuzz::seedsWritten();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    for (int slot0Side : { 0, 1 }) {
        NoahAudiogram audiogram;
        // The target looks for crashes and undefined behaviour, not at the answer.
        static_cast<void>(NoahAudiogramReader::read(text, slot0Side, audiogram));
    }
    return 0;
}
