// A PGM program file through the reader that restores a slot's defaults: the
// fuzzer's bytes are the file, read into a simulated slot of one family.
#include <cstddef>
#include <cstdint>

#include "files/pgmhandle.h"
#include "fuzz/files/programfileseeds.h"
#include "fuzz/files/programfileslot.h"
#include "instrument/genericamp.h"

namespace
{

// The instrument families the slot takes turns with, chosen by the input's
// length: the reader's own steps differ for Velion4 and Velion6 slots, and a
// Calder slot keeps values that no catalogue range holds.
const int slotTypes[] = { 19, 21, 1001, 100, 10 };

GenericAmp *amp = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (krtfuzz::seedAsked())
        krtfuzz::writePgmSeeds();
    amp = krtfuzz::makeProgramFileSlot(argc, argv, "pgm", slotTypes[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!krtfuzz::writeProgramFile(*amp, "fuzz.pgm", data, size))
        return 0;
    amp->currentAmpType = slotTypes[size % (sizeof slotTypes / sizeof *slotTypes)];
    QString text;
    // The target looks for crashes and undefined behaviour, not at the answer.
    if (PGMHandle::OpenPGM("fuzz.pgm", &text) == 0)
        static_cast<void>(PGMHandle::ReadPGM(text, amp, -1));
    return 0;
}
