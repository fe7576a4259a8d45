// One simulated instrument per family through a slot: detect, read, write and
// lock, with the platform clock counting the fixed waits instead of sleeping.
// The baseline runs the same read, write and lock through the family wrapper
// alone, without the slot's detection, validation and maps.
#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>

#include "instrument/genericamp.h"
#include "instrument/tarnnr.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/slotinstruments.h"

namespace
{

using namespace slotinstruments;

void setUpStandIns(platform::ManualClock &clock)
{
    // The write timer needs an application's event thread.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "bench_instrument_slot";
        static char *argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);
    }
    useStandIns(clock);
}

// The fixed waits of one session, as the clock counted them.
void reportWaits(benchmark::State &state, const platform::ManualClock &clock, uint64_t sleptBefore,
    int64_t sessions)
{
    state.counters["waits_ms"] = benchmark::Counter(
        double(clock.sleptMs() - sleptBefore) / double(sessions ? sessions : 1));
}

void runSlot(benchmark::State &state, GenericAmp &amp, platform::ManualClock &clock)
{
    const uint64_t sleptBefore = clock.sleptMs();
    int64_t sessions = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amp.openDetectedAmp(0));
        benchmark::DoNotOptimize(amp.Read(-1));
        amp.doLockAndLoad();
        ++sessions;
    }
    reportWaits(state, clock, sleptBefore, sessions);
    platform::setClock(nullptr);
}

// One family's instrument, prepared on the left channel, through a fresh slot.
template <typename Instrument, typename Prepare>
void benchFamily(benchmark::State &state, Prepare prepare)
{
    platform::ManualClock clock;
    setUpStandIns(clock);
    Instrument instrument { 0 };
    prepare(instrument);
    GenericAmp amp;
    runSlot(state, amp, clock);
}

void BM_SlotSessionTarnNR(benchmark::State &state)
{
    benchFamily<platform::TarnNRInstrument>(
        state, [](auto &instrument) { prepareTarnFrames(instrument, 16); });
}
BENCHMARK(BM_SlotSessionTarnNR);

void BM_SlotSessionHalcyra(benchmark::State &state)
{
    benchFamily<platform::HalcyraInstrument>(
        state, [](auto &instrument) { prepareTarnFrames(instrument, 18); });
}
BENCHMARK(BM_SlotSessionHalcyra);

void BM_SlotSessionBrisko(benchmark::State &state)
{
    benchFamily<platform::BriskoInstrument>(state, prepareBrisko);
}
BENCHMARK(BM_SlotSessionBrisko);

void BM_SlotSessionVarnellEG(benchmark::State &state)
{
    benchFamily<platform::VarnellEGInstrument>(state, prepareVarnellEG);
}
BENCHMARK(BM_SlotSessionVarnellEG);

void BM_SlotSessionVelion8(benchmark::State &state)
{
    benchFamily<platform::Velion8Instrument>(state, prepareVelion8);
}
BENCHMARK(BM_SlotSessionVelion8);

void BM_SlotSessionVelion4(benchmark::State &state)
{
    benchFamily<platform::Velion4Instrument>(
        state, [](auto &instrument) { prepareVelion(instrument, 21); });
}
BENCHMARK(BM_SlotSessionVelion4);

void BM_SlotSessionVelion6(benchmark::State &state)
{
    benchFamily<platform::Velion6Instrument>(
        state, [](auto &instrument) { prepareVelion(instrument, 20); });
}
BENCHMARK(BM_SlotSessionVelion6);

void BM_SlotSessionVelion16(benchmark::State &state)
{
    benchFamily<platform::Velion16Instrument>(state, prepareVelion16);
}
BENCHMARK(BM_SlotSessionVelion16);

// The baseline: the TarnNR library's own read, load and lock, once opened.
void BM_BareTarnNRReadLoadLock(benchmark::State &state)
{
    platform::ManualClock clock;
    setUpStandIns(clock);
    platform::TarnNRInstrument instrument { 0 };
    prepareTarnFrames(instrument, 16);
    TarnNR library;
    benchmark::DoNotOptimize(library.Set_interface_type(0));
    benchmark::DoNotOptimize(library.Initialize());
    benchmark::DoNotOptimize(library.Set_RL_channel(0));
    const uint64_t sleptBefore = clock.sleptMs();
    int64_t sessions = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.Read(-1));
        benchmark::DoNotOptimize(library.Load(-1));
        benchmark::DoNotOptimize(library.Lock());
        ++sessions;
    }
    reportWaits(state, clock, sleptBefore, sessions);
    benchmark::DoNotOptimize(library.Close());
    platform::setClock(nullptr);
}
BENCHMARK(BM_BareTarnNRReadLoadLock);

} // namespace
