// The model library and the Calder look-up of "krt-conf.xml": the fuzzer's bytes
// are the configuration file of the working folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/quilldata.h"
#include "files/calderprogramfile.h"
#include "fuzz/common/replystream.h"
#include "fuzz/files/programfileslot.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"

namespace
{

GenericAmp *amp = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (krtfuzz::seedAsked()) {
        const std::string conf
            = "<?xml version=\"1.0\"?><root><HA-library><family name=\"Calder\"><model name=\"C1\">"
              "<amp-type>100</amp-type><model-id>12</model-id><program-file>calder.xml</"
              "program-file>"
              "<cover-range>20 40</cover-range><gain-ceiling-array>1 "
              "2</gain-ceiling-array></model></family>"
              "</HA-library><microphones><m name=\"Omni\">1 2 3</m></microphones></root>";
        krtfuzz::writeSeed("library", std::vector<uint8_t>(conf.begin(), conf.end()));
        krtfuzz::seedsWritten();
    }
    amp = krtfuzz::makeProgramFileSlot(argc, argv, "conf", 100);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!krtfuzz::writeProgramFile(*amp, "krt-conf.xml", data, size))
        return 0;
    // One reader per input, chosen by its length: an input at the cap costs a
    // few seconds a read under the sanitizers.
    if (size % 2 == 0) {
        ModelLibrary library;
        library.load("krt-conf.xml", glb_data);
    } else {
        CalderProgramFile::fileNameOf(12);
    }
    return 0;
}
