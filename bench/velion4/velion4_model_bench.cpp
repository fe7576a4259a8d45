/*
 * Times the velion4 response model and its fit of program zero, each beside a baseline of plain
 * arithmetic. The model and the fit work on the shared velion4::state(), so prepare() has to run
 * before either. The baselines leave that state alone, and the one for the fit repeats the bare
 * response as often as a fit runs the model.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "drivers/common/responsetables.h"
#include "drivers/velion4/velion4fit.h"
#include "drivers/velion4/velion4model.h"
#include "drivers/velion4/velion4state.h"

namespace
{

// A fit runs the model once at 90 dB, once for the matrix gain, once per band
// from band 2 on, and seven times for each cut.
constexpr int responsesPerFit = 1 + 1 + 11 + 7 + 7;

void prepare()
{
    velion4::state().currentChannel = 0;
    velion4::initModelState();
    velion4::state().currentEar().activeProgram = 0;
}

Velion4_Target target()
{
    Velion4_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.TK = 52;
    t.MPO = 110;
    t.ResGain = 8;
    return t;
}

// The same chain for the default program with every setting already resolved:
// no records, no tables looked up, no skirts, no ear.
void bareResponse(int16_t level, float *out)
{
    using namespace drivercommon;
    const float preamp = std::pow(10.0f, 21.0f / 20.0f);
    const float corner4 = std::pow(2 * 3.14159f * 200.0f, 4.0f);
    // One semitone per point: 198.425 Hz times 2^(64/12) puts the last point near 8000 Hz, and
    // point 28, the one the benchmarks read, near 1000 Hz.
    const float step = std::pow(2.0f, 1.0f / 12.0f);
    const float limit = 883883.0f * std::pow(10.0f, -4.0f / 20.0f);
    float drive[65];
    float f = 198.425f;
    for (int i = 0; i < 65; ++i, f *= step) {
        const float w = 2 * 3.14159f * f;
        const float input = std::pow(10.0f, (defaultMicResponse[i] - 74.0f + level) / 20.0f)
            * 1000000.0f * preamp;
        // A second-order high-pass: at 200 Hz the factor is about 0.707, and well above that it
        // approaches 1.
        drive[i] = input * w * w / std::sqrt(w * w * w * w + corner4);
    }
    for (int i = 0; i < 65; ++i) {
        const float v
            = std::fmin(std::pow(10.0f, (-15.0f + 58.0f - 6.0f) / 20.0f) * drive[i], limit);
        out[i] = 20 * std::log10(v / 32000.0f) + defaultRecResponse[i] + 10 - 21;
    }
    // Smooths in place, so from the second step on out[i - 1] is already smoothed while out[i + 1]
    // is not. The weights add up to 3, which keeps a flat curve flat, and both end points stay as
    // they are.
    for (int i = 1; i < 64; ++i)
        out[i] = (1.0561f * out[i - 1] + out[i] + 0.9439f * out[i + 1]) / 3;
}

void BM_Velion4Response(benchmark::State &state)
{
    prepare();
    for (auto _ : state) {
        velion4::computeFrArray(65);
        benchmark::DoNotOptimize(velion4::state().output.element[28]);
    }
}
BENCHMARK(BM_Velion4Response);

void BM_BareResponse(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        bareResponse(65, out);
        benchmark::DoNotOptimize(out[28]);
    }
}
BENCHMARK(BM_BareResponse);

void BM_Velion4Autofit(benchmark::State &state)
{
    for (auto _ : state) {
        // The fit writes to the shared parameters, so state and target are set up again, untimed,
        // before each run.
        state.PauseTiming();
        prepare();
        velion4::state().currentEar().target = target();
        state.ResumeTiming();
        velion4::fitProgramZero();
        benchmark::DoNotOptimize(velion4::state().currentEar().params.matrix_gain[0]);
    }
}
BENCHMARK(BM_Velion4Autofit);

void BM_BareAutofit(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        for (int r = 0; r < responsesPerFit; ++r)
            bareResponse(r == 0 ? 90 : 50, out);
        benchmark::DoNotOptimize(out[28]);
    }
}
BENCHMARK(BM_BareAutofit);

} // namespace
