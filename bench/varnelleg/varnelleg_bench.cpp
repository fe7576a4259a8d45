/*
 * Times one response and one automatic fit of a VarnellEG driver, with the fit given a fresh
 * driver in every iteration.
 */
#include <benchmark/benchmark.h>

#include "chipcore/varnelleg/varnelleg.h"

namespace
{

// A driver with the simulated instrument's maps and a realistic microphone.
void prepare(VarnellEG &driver)
{
    FrArray mic;
    mic.fill(-50.0f);
    driver.setMicResponse(mic.data());
}

void BM_VarnellEGResponse(benchmark::State &state)
{
    VarnellEG driver;
    prepare(driver);
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.getFRArray(60));
}
BENCHMARK(BM_VarnellEGResponse);

void BM_VarnellEGAutoFit(benchmark::State &state)
{
    EG_Target t {};
    for (int k = 0; k < 11; ++k) {
        // Targets climb by one per band: 20 to 30 for sng50 and 12 to 22 for sng80.
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.SpeechTK = 55;
    for (auto _ : state) {
        // Construction and microphone set-up stay out of the measured time.
        state.PauseTiming();
        VarnellEG driver;
        prepare(driver);
        state.ResumeTiming();
        benchmark::DoNotOptimize(driver.autoFit(19, 5, &t));
    }
}
BENCHMARK(BM_VarnellEGAutoFit);

} // namespace
