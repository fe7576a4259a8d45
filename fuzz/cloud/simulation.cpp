// A session's program text read into a simulated instrument, as the cloud's
// retrieval hands it to the simulation: the fuzzer's bytes are the text.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "fuzz/common/replystream.h"
#include "fuzz/files/programfileslot.h"
#include "instrument/genericamp.h"

namespace
{

// The slot stays for the whole run: the simulation reads into the session's
// instrument data, the slot only makes the program folder.
GenericAmp *amp = nullptr;
Tidewell *tidewell = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    amp = krtfuzz::makeProgramFileSlot(argc, argv, "cloud-simulation", 10);
    glb_data.ha1.currentAmpType = 10;
    glb_data.ha1.noLiveInstrument = true;
    tidewell = new Tidewell;
    if (krtfuzz::seedAsked()) {
        glb_data.ha1.restoreDefaults(QString());
        const QByteArray text = tidewell->createPGM(true).toUtf8();
        krtfuzz::writeSeed("cadmo", std::vector<uint8_t>(text.begin(), text.end()));
        krtfuzz::seedsWritten();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    glb_data.ha1.programMaps = mapVars();
    glb_data.ha1.configMap.clear();
    // The target looks for crashes and undefined behaviour, not at the answer.
    static_cast<void>(tidewell->readPgmForSimulation(
        QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)), 0));
    return 0;
}
