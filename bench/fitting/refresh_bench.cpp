/*
 * Times a target refresh and an automatic fit for each of five programs, with autofit at 1 and at
 * 0, beside bare runs of the calculations underneath. The fitted runs go through SlotFitting on a
 * FakeFittingSlot; the bare ones load the NL2 library and call its entries by hand, or call the
 * MQZ functions directly. All four loop over the same count of programs, so that their times per
 * iteration can be compared.
 */
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include "fitting/mqztarget.h"
#include "fitting/nl2library.h"
#include "fitting/slotfitting.h"
#include "tests/fitting/fakefittingslot.h"

namespace
{

constexpr int programs = 5;
// Built once at start-up, so that joining the path stays out of the timed loops. The folder is the
// one prepare gives the slot.
const std::string standInPath = std::string(NL2_STANDIN_DIR) + "/libNAL-NL2.so";

// A Cadmo instrument (eight channels) of a client with a sloping loss.
void prepare(FakeFittingSlot &slot, int autofit)
{
    slot.folder = NL2_STANDIN_DIR;
    slot.type = 10;
    slot.autofit = autofit;
    // Both ac rows get the same thirteen values, rising by 5 from 20 to 80, so each row must have
    // room for 13.
    const int loss[13] = { 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80 };
    std::copy(loss, loss + 13, slot.ac[0]);
    std::copy(loss, loss + 13, slot.ac[1]);
}

void refreshAndFitAll(benchmark::State &state, int autofit)
{
    FakeFittingSlot slot;
    prepare(slot, autofit);
    SlotFitting fitting(slot);
    for (auto _ : state) {
        for (short program = 0; program < programs; ++program) {
            // Refreshed before every fit, not once per pass: an iteration holds five refreshes and
            // five fits.
            fitting.refreshTargets();
            benchmark::DoNotOptimize(fitting.AutoFit(program));
        }
        // Emptied after each pass so that entries cannot pile up over the iterations; this is
        // inside the timed part.
        slot.calls.clear();
    }
}

void BM_RefreshAndFitAllProgramsNl2(benchmark::State &state)
{
    refreshAndFitAll(state, 1);
}
BENCHMARK(BM_RefreshAndFitAllProgramsNl2);

void BM_RefreshAndFitAllProgramsOwnMethod(benchmark::State &state)
{
    refreshAndFitAll(state, 0);
}
BENCHMARK(BM_RefreshAndFitAllProgramsOwnMethod);

// The same library work with nothing around it: per level one load, the
// eighteen look-ups, the fourteen calls of the coupler targets and the unload.
void bareNl2Level(double level)
{
    void *library = dlopen(standInPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    void *entries[18];
    // An entry keeps the index of its name in decoratedNames, and the calls below pick by that
    // index. The temporary Latin-1 bytes live until dlsym returns.
    for (int i = 0; i < 18; ++i)
        entries[i] = dlsym(library,
            Nl2Library::platformName(Nl2Library::decoratedNames[i]).toLatin1().constData());
    double xo[18] = { 375, 750, 1250, 1750, 2750, 3750, 5750 };
    int centres[18] = { 0, 3, 6, 9, 11, 13, 14, 15, 17 };
    double ac[9] = { 30, 40, 50, 55, 60, 65, 70, 75, 80 };
    double out[19] = {};
    double recd[9] = {};
    int ints[19] = {};
    int calculate[19] = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    using IntFn = int (*)(int);
    // The casts are the only statement of each entry's signature, and the compiler cannot check
    // them against the library. Buffers link the calls: recd goes to entry 7 and then 6, ints to
    // entry 5 and later 3, so the order matters.
    reinterpret_cast<int (*)(int, double *)>(entries[4])(8, xo);
    reinterpret_cast<int (*)(double *, int, int, int, int, int, int, int)>(entries[7])(
        recd, 0, 0, 3, 0, 0, 0, 0);
    reinterpret_cast<int (*)(double *)>(entries[6])(recd);
    reinterpret_cast<int (*)(double *, int, int, int, int)>(entries[10])(out, 0, 0, 0, 1);
    reinterpret_cast<int (*)(int *, double *, int)>(entries[5])(ints, xo, 8);
    reinterpret_cast<int (*)(double *, int, int, int, int, int, int, int *)>(entries[12])(
        out, 1, 0, 55, 3, 0, 1, calculate);
    reinterpret_cast<int (*)(int, int)>(entries[1])(0, 0);
    reinterpret_cast<IntFn>(entries[14])(1);
    reinterpret_cast<IntFn>(entries[15])(2);
    reinterpret_cast<IntFn>(entries[16])(0);
    reinterpret_cast<IntFn>(entries[17])(2);
    reinterpret_cast<int (*)(double *, int, int *, double *, double *, int, int, int, double *,
        int)>(entries[11])(out, 8, centres, ac, ac, 0, 1, 2, ac, 0);
    // The only call that takes the level; the others are the same at 50 and 80.
    reinterpret_cast<int (*)(double *, double *, double *, double, int, int, int, int, int, int,
        double *, int, int, int, int, int *)>(entries[3])(
        out, ac, ac, level, 2, 8, 0, 1, 0, 3, ac, 0, 0, 0, 0, ints);
    reinterpret_cast<int (*)(double *, int, double *, double *, int, int)>(entries[13])(
        out, 1, ac, ac, 8, 2);
    benchmark::DoNotOptimize(out);
    dlclose(library);
}

void BM_BareNl2SequenceAllPrograms(benchmark::State &state)
{
    for (auto _ : state)
        for (int program = 0; program < programs; ++program) {
            // Two levels for each of five programs make ten loads and unloads per iteration.
            bareNl2Level(50);
            bareNl2Level(80);
        }
}
BENCHMARK(BM_BareNl2SequenceAllPrograms);

void BM_BareOwnMethodAllPrograms(benchmark::State &state)
{
    MQZAud audiogram { { 20, 30, 40, 45, 50, 55, 60, 65, 70, 75, 80, 100 } };
    MQZTargetRecord target {};
    for (auto _ : state)
        for (int program = 0; program < programs; ++program) {
            benchmark::DoNotOptimize(validateTargetAudiogram(&audiogram));
            benchmark::DoNotOptimize(computeMqzTarget(audiogram, 0, &target));
            benchmark::DoNotOptimize(target);
        }
}
BENCHMARK(BM_BareOwnMethodAllPrograms);

} // namespace
