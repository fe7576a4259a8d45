// The quick fit of both ears, as the pre-fitting screen runs it for the first
// program of two simulated V4 Minis of the shipped model library, beside the
// bare driver work inside it: the Velion4 library's AutoFit of each ear with
// the same target record, without the targets, the map transfers and the
// corrections around it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "drivers/velion4/velion4records.h"
#include "fitting/fittingfamily.h"
#include "fitting/targetrecordcopy.h"
#include "instrument/genericampfitting.h"
#include "instrument/velion4.h"
#include "tests/instrument/shippedmodel.h"

namespace
{

// A sloping loss of 20 to 70 dB HL, 13 points.
constexpr int sloping[13] = { 20, 20, 25, 25, 30, 35, 40, 45, 50, 55, 60, 70, 70 };

// Two slots, left and right, each holding a simulated V4 Mini of the shipped
// configuration, with the sloping loss as both ears' audiogram.
struct BothEars {
    platform::ManualClock clock;
    GenericAmp ears[2];

    BothEars()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "bench_quickfit";
            static char *argv[] = { name, nullptr };
            new QCoreApplication(argc, argv);
        }
        useShippedLibrary(clock, SHIPPED_CONFIGURATION);
        glb_data.autoLoad = 0;
        glb_data.autoLock = 0;
        for (int ear = 0; ear < 2; ++ear) {
            std::copy(std::begin(sloping), std::end(sloping), glb_data.audiogramAC[ear]);
            ears[ear].setEarIndex(ear);
            simulateShippedModel(ears[ear], "Velion4 -> V4 Mini", false);
        }
    }
    ~BothEars()
    {
        for (GenericAmp &amp : ears)
            benchmark::DoNotOptimize(amp.closeAll());
        leaveShippedLibrary();
    }
};

void BM_QuickFitBothEars(benchmark::State &state)
{
    BothEars both;
    for (auto _ : state) {
        for (GenericAmp &amp : both.ears) {
            amp.selectProgram(0, false);
            benchmark::DoNotOptimize(amp.ziderAzi(sloping, 0));
        }
    }
}
BENCHMARK(BM_QuickFitBothEars);

// The record the own prescription's fit hands the library, from the targets
// of a first quick fit of each ear.
void BM_DriverAutoFitBothEars(benchmark::State &state)
{
    BothEars both;
    Velion4_Target records[2];
    for (int ear = 0; ear < 2; ++ear) {
        benchmark::DoNotOptimize(both.ears[ear].ziderAzi(sloping, 0));
        records[ear] = ownTarget<Velion4_Target>(both.ears[ear].fitting().mqzTarget());
        records[ear].TK = 50;
    }
    const int16_t datversion = int16_t(fittingFamily(21).dataVersion);
    for (auto _ : state) {
        for (int ear = 0; ear < 2; ++ear) {
            GenericAmp &amp = both.ears[ear];
            benchmark::DoNotOptimize(amp.Set_RL_Channel(true));
            Velion4_Target record = records[ear];
            benchmark::DoNotOptimize(amp.ampVelion4.AutoFit(datversion, 0, &record));
        }
    }
}
BENCHMARK(BM_DriverAutoFitBothEars);

} // namespace
