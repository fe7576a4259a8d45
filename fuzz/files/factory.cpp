// A factory parameter file through its family's reader, as resetting a slot to
// its model's factory settings reads it: the fuzzer's bytes are the file.
// FACTORY_FAMILY names the reader: "cadmo", "varnelleg" or "velion8".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/files/programfileseeds.h"
#include "fuzz/files/programfileslot.h"
#include "instrument/genericamp.h"
#include "tests/files/pgmlayouts.h"

namespace
{

struct Family {
    const char *name;
    int (GenericAmp::*read)(const QString &);
    const PgmLayout &(*layout)();
};

const Family families[] = {
    { "cadmo", &GenericAmp::openCadmoMiravoPgmFile, cadmoLayout },
    { "varnelleg", &GenericAmp::openVarnellEgPgmFile, varnellEgLayout },
    { "velion8", &GenericAmp::openVelion8PgmFile, velion8Layout },
};

const Family &family()
{
    for (const Family &f : families) {
        if (std::strcmp(f.name, FACTORY_FAMILY) == 0)
            return f;
    }
    std::abort();
}

GenericAmp *amp = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (krtfuzz::seedAsked())
        krtfuzz::writeFactorySeeds(family().layout());
    amp = krtfuzz::makeProgramFileSlot(argc, argv, "factory", family().layout().ampType);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!krtfuzz::writeProgramFile(*amp, "factory.pgm", data, size))
        return 0;
    // With and without an instrument: the volume-control position is read only
    // without one.
    amp->noLiveInstrument = size % 2 == 0;
    (amp->*family().read)("factory.pgm");
    return 0;
}
