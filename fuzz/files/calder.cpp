// A Calder program file applied to a simulated Calder slot, as restoring its
// defaults applies it: the fuzzer's bytes are the file that "krt-conf.xml"
// names for the slot's model. No Calder library is found: every driver call
// answers that it is missing.
#include <cstddef>
#include <cstdint>

#include <QFile>

#include "fuzz/files/programfileseeds.h"
#include "fuzz/files/programfileslot.h"
#include "instrument/genericamp.h"

namespace
{

GenericAmp *amp = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (krtfuzz::seedAsked())
        krtfuzz::writeCalderSeeds();
    amp = krtfuzz::makeProgramFileSlot(argc, argv, "calder", 100);
    amp->modelId = 12;
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write("<root><HA-library><family><model><model-id>12</model-id>"
               "<program-file>calder.xml</program-file></model></family></HA-library></root>");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!krtfuzz::writeProgramFile(*amp, "calder.xml", data, size))
        return 0;
    amp->programCount = 5;
    // The target looks for crashes and undefined behaviour, not at the answer.
    static_cast<void>(amp->loadCalderProgramFile(12));
    return 0;
}
