#ifndef FUZZ_FILES_PROGRAMFILESEEDS_H
#define FUZZ_FILES_PROGRAMFILESEEDS_H

#include "fuzz/common/replystream.h"

namespace krtfuzz {

// The seeds of the program-file targets: files of the written layouts, whole
// and cut short, and a few of the format's odd corners. Each writes its seeds
// and ends.
[[noreturn]] void writePgmSeeds();

} // namespace krtfuzz

#endif
