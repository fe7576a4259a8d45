#ifndef FUZZ_FILES_PROGRAMFILESLOT_H
#define FUZZ_FILES_PROGRAMFILESLOT_H

#include <cstddef>
#include <cstdint>

class GenericAmp;

namespace krtfuzz
{

// A slot of the amp type in a fresh working folder of the process, which is also
// its program folder: no family library is found, so the slot is simulated. The
// folder goes at exit. Made once, in LLVMFuzzerInitialize.
GenericAmp *makeProgramFileSlot(int *argc, char ***argv, const char *tag, int ampType);

// The fuzzer's bytes as the named file of the working folder; false when it
// cannot be written. The slot's maps start empty again.
bool writeProgramFile(GenericAmp &amp, const char *name, const uint8_t *data, size_t size);

} // namespace krtfuzz

#endif
