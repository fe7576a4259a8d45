/*
 * Times the response at 60 on one prepared driver, and an automatic fit on a driver built anew for
 * each iteration.
 */
#include <benchmark/benchmark.h>

#include "chipcore/halcyra/halcyra.h"

namespace
{

Halcyra_Target target()
{
    Halcyra_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.ResGain = 8;
    return t;
}

// A driver with the simulated instrument's maps and a realistic microphone.
void prepare(Halcyra &driver)
{
    FrArray mic;
    mic.fill(-50.0f);
    driver.setMicResponse(mic.data());
}

void BM_HalcyraResponse(benchmark::State &state)
{
    Halcyra driver;
    prepare(driver);
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.getFRArray(60));
}
BENCHMARK(BM_HalcyraResponse);

void BM_HalcyraAutoFit(benchmark::State &state)
{
    const Halcyra_Target t = target();
    for (auto _ : state) {
        // A fit may leave its settings in the driver, so each pass gets a fresh one, built while
        // the clock is stopped.
        state.PauseTiming();
        Halcyra driver;
        prepare(driver);
        state.ResumeTiming();
        benchmark::DoNotOptimize(driver.autoFit(16, 5, &t));
    }
}
BENCHMARK(BM_HalcyraAutoFit);

} // namespace
