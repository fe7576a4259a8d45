#ifndef FUZZ_FILES_PROGRAMFILESEEDS_H
#define FUZZ_FILES_PROGRAMFILESEEDS_H

#include "fuzz/common/replystream.h"

struct PgmLayout;

namespace krtfuzz
{

// The seeds of the program-file targets: files of the written layouts, whole
// and cut short, and a few of the formats' odd corners. Each writes its seeds
// and ends.
[[noreturn]] void writePgmSeeds();
[[noreturn]] void writeFactorySeeds(const PgmLayout &layout);
[[noreturn]] void writeCalderSeeds();

} // namespace krtfuzz

#endif
