/*
 * Times the Cadmo driver's response calculation and its two automatic fits. Each driver gets a
 * flat microphone response before it is used. The response benchmark keeps one driver for all its
 * iterations, while the fits go through timeFits, which hands each call a new one.
 */
#include <benchmark/benchmark.h>

#include "chipcore/cadmo/cadmo.h"

namespace
{

// A driver with the simulated instrument's maps and a realistic microphone.
void prepare(Cadmo &driver)
{
    FrArray mic;
    mic.fill(-50.0f);
    driver.setMicResponse(mic.data());
}

// Times fit on a fresh driver, built outside the timing, in each iteration.
template <typename Fit> void timeFits(benchmark::State &state, Fit fit)
{
    for (auto _ : state) {
        state.PauseTiming();
        Cadmo driver;
        prepare(driver);
        state.ResumeTiming();
        // The fit's result goes to DoNotOptimize, so the compiler cannot drop the call as unused.
        benchmark::DoNotOptimize(fit(driver));
    }
}

void BM_CadmoResponse(benchmark::State &state)
{
    Cadmo driver;
    prepare(driver);
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.getFRArray(60));
}
BENCHMARK(BM_CadmoResponse);

void BM_CadmoAutoFit(benchmark::State &state)
{
    Cadmo_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.ResGain = 8;
    // The target is captured by reference; it is shared by all iterations and outlives them.
    timeFits(state, [&t](Cadmo &driver) { return driver.autoFit(10, 5, &t); });
}
BENCHMARK(BM_CadmoAutoFit);

void BM_CadmoTargetMatchingFit(benchmark::State &state)
{
    Cadmo_Target2 t {};
    for (int k = 0; k < 11; ++k)
        t.sng50[k] = 20.0f + k;
    // Ratio and limit are filled for 8 entries, the gains above for 11.
    for (int k = 0; k < 8; ++k) {
        t.CR[k] = 1.5f;
        t.MPO[k] = 110;
    }
    t.SpeechTK = 60;
    timeFits(state, [&t](Cadmo &driver) { return driver.autoFit2(1, &t); });
}
BENCHMARK(BM_CadmoTargetMatchingFit);

} // namespace
