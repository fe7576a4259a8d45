/*
 * Times the velion6 response model and its fit of program zero against baselines that do only the
 * arithmetic. The model and the fit read and write the shared velion6::state(), which prepare()
 * resets first, while the baselines work on local arrays. The bare fit runs the bare response 13
 * times, once at 90 dB and then 12 times at 50.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "drivers/velion6/velion6fit.h"
#include "drivers/velion6/velion6model.h"
#include "drivers/velion6/velion6state.h"

namespace
{

// A fit runs the model once at 90 dB, once for the matrix gain and once per band
// from band 2 on.
constexpr int responsesPerFit = 1 + 1 + 11;

void prepare()
{
    velion6::state().currentChannel = 0;
    velion6::initModelState();
    velion6::state().currentEar().activeProgram = 0;
}

Velion6_Target target()
{
    Velion6_Target t {};
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = 20.0f + k;
        t.sng80[k] = 12.0f + k;
    }
    t.MPO = 110;
    t.ResGain = 8;
    return t;
}

// The same chain for the default program with every setting resolved: six
// channel means, twelve flat band weights per point, no records or look-ups.
void bareResponse(int16_t level, float *out)
{
    // Channel k covers points first[k] up to but not including first[k + 1], so channel 0 has
    // points 0 to 23 and channel 5 has 57 to 64.
    static const int first[7] = { 0, 24, 38, 46, 51, 57, 65 };
    const float preamp = std::pow(10.0f, 21.0f / 20.0f);
    const float bandGain = std::pow(10.0f, -4.0f / 20.0f);
    float drive[65];
    for (int i = 0; i < 65; ++i)
        drive[i] = std::pow(10.0f, (-53.0f - 74.0f + level) / 20.0f) * 1000000.0f * preamp;
    float levels[6];
    for (int k = 0; k < 6; ++k) {
        float acc = 0;
        // Points outside the channel still count with a tiny weight, so each channel sums all 65
        // points, but the mean divides by the channel's own width.
        for (int i = 0; i < 65; ++i)
            acc += drive[i] * (i >= first[k] && i < first[k + 1] ? 1.0f : 0.000001f);
        levels[k]
            = 20.0f * std::log10(acc / static_cast<float>(first[k + 1] - first[k]) / 159.6277f);
    }
    // The levels do not enter the output below, so without this the compiler could drop the whole
    // channel loop from the measurement.
    benchmark::DoNotOptimize(levels);
    for (int i = 0; i < 65; ++i) {
        float h = 0;
        for (int b = 0; b < 12; ++b)
            h += bandGain * (1.0f / 12.0f);
        // The twelve equal shares add up to bandGain, about 0.631; times 12 that is 7.57, or about
        // 17.6 dB.
        const float curve = 20.0f * std::log10(h * 12.0f);
        // At level 65 the drive is about 8900 and the gain about 60.6 dB, so the product passes
        // 883883 and is capped; out is then about 117.8 at every point.
        const float v
            = std::fmin(drive[i] * std::pow(10.0f, (58.0f - 15.0f + curve) / 20.0f), 883883.0f);
        out[i] = 20.0f * std::log10(v / 32000.0f) + 110.0f - 21.0f;
    }
}

void BM_Velion6Response(benchmark::State &state)
{
    prepare();
    for (auto _ : state) {
        velion6::computeFrArray(65);
        benchmark::DoNotOptimize(velion6::state().output.element[28]);
    }
}
BENCHMARK(BM_Velion6Response);

void BM_BareResponse(benchmark::State &state)
{
    float out[65];
    for (auto _ : state) {
        bareResponse(65, out);
        benchmark::DoNotOptimize(out[28]);
    }
}
BENCHMARK(BM_BareResponse);

void BM_Velion6Autofit(benchmark::State &state)
{
    for (auto _ : state) {
        // Each fit has to start from the same parameters, and the reset must not count towards its
        // time.
        state.PauseTiming();
        prepare();
        velion6::state().currentEar().target = target();
        state.ResumeTiming();
        velion6::fitProgramZero(velion6::state().currentEar());
        benchmark::DoNotOptimize(velion6::state().currentEar().params.matrix_gain[0]);
    }
}
BENCHMARK(BM_Velion6Autofit);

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
