#include <benchmark/benchmark.h>

#include <cstdint>

#include "chipcore/shared/bitfields.h"
#include "chipcore/shared/hiprosetup.h"
#include "drivers/velion8/velion8frames.h"
#include "drivers/velion8/velion8interfaces.h"
#include "drivers/velion8/velion8read.h"
#include "drivers/velion8/velion8state.h"
#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velion8sim/velion8instrument.h"

namespace
{

constexpr int readBlocks = 19;
constexpr int frameBytes = 10;

// A Velion8 instrument on the left channel behind the HI-PRO stand-in, its image
// carrying its sum.
struct Setup {
    Setup()
    {
        platform::setClock(&clock);
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        for (int w = 0; w < 71; ++w)
            instrument.memory[w] = static_cast<uint16_t>(w * 37);
        instrument.writeImageChecksum();
        instrument.install();
        velion8::state().selectedInterface = drivercommon::typeHipro;
        velion8::interfaceOpen();
    }
    ~Setup() { platform::setClock(nullptr); }

    platform::ManualClock clock;
    platform::Velion8Instrument instrument { 0 };
};

// The whole read of an instrument: 19 frames built, exchanged, checked and
// decoded, the image sum checked, the values clamped.
void BM_ReadInstrument(benchmark::State &state)
{
    Setup setup;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velion8::readInstrument());
        platform::instrumentSimulator().clearFrames();
        platform::hiproBox().clearCalls();
    }
    state.SetItemsProcessed(state.iterations() * readBlocks);
}
BENCHMARK(BM_ReadInstrument);

// The same 19 read frames, packed once, through the same box and simulator with
// nothing built, checked or decoded.
void BM_BareReadFrames(benchmark::State &state)
{
    Setup setup;
    uint8_t requests[readBlocks][frameBytes];
    for (int block = 0; block < readBlocks; ++block) {
        velion8::buildCommandFrame(velion8::cmdREAD, block);
        bitfields::packMsb(velion8::state().frame.elements(), requests[block], velion8::frameBits);
    }
    uint8_t reply[frameBytes];
    for (auto _ : state) {
        for (const uint8_t *request : requests)
            benchmark::DoNotOptimize(hiprosetup::exchange(velion8::frameBits, request, reply));
        platform::instrumentSimulator().clearFrames();
        platform::hiproBox().clearCalls();
    }
    state.SetItemsProcessed(state.iterations() * readBlocks);
}
BENCHMARK(BM_BareReadFrames);

} // namespace
