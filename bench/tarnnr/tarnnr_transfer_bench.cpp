// Detect, read, load and lock of one simulated TarnNR instrument through each
// programming interface, with the platform clock counting the waits instead of
// sleeping. Beside it, the bare simulated instrument answering the same 32 frames.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "drivers/tarnnr/tarnnrexports.h"
#include "platform/clock.h"
#include "platform/mcard/microcardcard.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"

namespace
{

#define TARNNR(name) (*reinterpret_cast<decltype(&::name)>(library().resolve(#name)))

platform::SharedLibrary &library()
{
    static platform::SharedLibrary lib;
    if (!lib.isOpen())
        lib.open(TARNNR_LIBRARY);
    return lib;
}

platform::TarnNRInstrument &instrument()
{
    static platform::TarnNRInstrument left(0);
    return left;
}

void prepareInstrument()
{
    platform::instrumentSimulator().reset();
    platform::TarnNRInstrument &i = instrument();
    for (int w = 0; w < 30; w += 6)
        i.memory[w] = 0x7000;
    i.writeImageChecksum();
    i.manufacturing = { 5, 0x0203, 16, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
    i.writeManufacturingChecksum();
    i.install();
}

// One fitting session as krt runs it once the interface is open.
bool session()
{
    TarnNR_Detect_data detect {};
    return TARNNR(Connected)() == 0 && TARNNR(Detect)(&detect) == 0 && TARNNR(Read)(-1) == 0
        && TARNNR(Load)(-1) == 0 && TARNNR(Lock)() == 0;
}

void runSession(benchmark::State &state, int16_t type)
{
    platform::ManualClock clock;
    platform::setClock(&clock);
    platform::noahlink::FakeThreeWireServer server;
    platform::noahlink::installThreeWireServer(&server);
    platform::microcardCard().setPresent(true);
    platform::setProgramFolder(PROXEL_FIXTURE_DIR);
    prepareInstrument();
    TARNNR(Set_interface_type)(type);
    // The block image outlives Initialize; one load makes it and the fresh
    // configuration's checksum agree again before the sessions start.
    const bool opened
        = TARNNR(Initialize)() == 0 && TARNNR(Set_RL_channel)(0) == 0 && TARNNR(Load)(-1) == 0;
    const uint64_t openWaits = clock.sleptMs();
    uint64_t sessions = 0;
    for (auto _ : state) {
        if (!opened || !session()) {
            state.SkipWithError("the session failed");
            break;
        }
        ++sessions;
        platform::instrumentSimulator().clearFrames();
    }
    TARNNR(Close)();
    platform::noahlink::installThreeWireServer(nullptr);
    platform::setProgramFolder("");
    platform::setClock(nullptr);
    state.counters["open_wait_ms"] = static_cast<double>(openWaits);
    state.counters["session_wait_ms"]
        = sessions ? static_cast<double>(clock.sleptMs() - openWaits) / sessions : 0;
}

void BM_SessionSimulation(benchmark::State &state)
{
    runSession(state, 2);
}

void BM_SessionHipro(benchmark::State &state)
{
    runSession(state, 0);
}

void BM_SessionMicrocard(benchmark::State &state)
{
    runSession(state, 1);
}

void BM_SessionNoahlink(benchmark::State &state)
{
    runSession(state, 3);
}

void BM_SessionProxel(benchmark::State &state)
{
    runSession(state, 5);
}

// The instrument alone: the 32 frames of a session straight into the simulator.
void BM_BareInstrument(benchmark::State &state)
{
    prepareInstrument();
    platform::SimFrame frame;
    frame.bitCount = 80;
    frame.bytes.assign(10, 0);
    frame.bytes[1] = 0x0A;
    for (auto _ : state) {
        for (int f = 0; f < 32; ++f) {
            frame.bytes[0] = static_cast<uint8_t>((f % 13) << 4);
            benchmark::DoNotOptimize(platform::instrumentSimulator().exchange(frame));
        }
        platform::instrumentSimulator().clearFrames();
    }
}

BENCHMARK(BM_BareInstrument);
BENCHMARK(BM_SessionSimulation);
BENCHMARK(BM_SessionHipro);
BENCHMARK(BM_SessionMicrocard);
BENCHMARK(BM_SessionNoahlink);
BENCHMARK(BM_SessionProxel);

} // namespace
