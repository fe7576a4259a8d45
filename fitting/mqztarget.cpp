#include "fitting/mqztarget.h"

#include <vector>

namespace
{

constexpr int points = 11;
constexpr int index500Hz = 2;
constexpr int index1000Hz = 4;
constexpr int index2000Hz = 6;

// Gains in dB by filled threshold / 5.
const float gainTableA[25] = { 0, 0, 0, 0, 0, 4.2f, 9.4f, 12.6f, 16.8f, 21, 24.2f, 29.4f, 33.6f,
    37.4f, 40.2f, 44, 46.4f, 49.8f, 52.6f, 56, 58.8f, 62.2f, 65, 68, 70 };
const float gainTableB[25] = { 0, 0, 0, 0, 0, 3, 6, 9, 12, 15, 18, 21, 24, 29, 33, 38, 41, 45, 49,
    53, 57, 61, 65, 69, 74 };
const float gainTableC[25] = { 0, 0, 0, 0, 0, 1.5f, 3, 4.5f, 6, 8.1f, 10.5f, 12.6f, 15.6f, 19.4f,
    22.5f, 26.6f, 29, 33, 36.6f, 40.4f, 44.4f, 48.1f, 49.5f, 55.1f, 58 };
// Per-frequency constant of the linear gain, dB.
const int linearGainOffset[points] = { -20, -16, -6, -3, 1, 0, -1, 0, -2, -17, -32 };

bool outOfRange(const MQZAud &audiogram)
{
    for (int i = 0; i < points; ++i)
        if (audiogram.element[i] < -20 || audiogram.element[i] > 120)
            return true;
    return audiogram.element[11] < 0 || audiogram.element[11] > 130;
}

// Holds the ends flat and steps across each gap from the measured point before it.
void fillThresholds(const MQZAud &audiogram, int16_t *filled)
{
    std::vector<int> measured;
    for (int i = 0; i < points; ++i)
        if (audiogram.element[i] > 0)
            measured.push_back(i);
    if (measured.empty()) {
        for (int i = 0; i < points; ++i)
            filled[i] = 0;
        return;
    }
    const int16_t *e = audiogram.element;
    for (int i = 0; i <= measured.front(); ++i)
        filled[i] = e[measured.front()];
    for (size_t k = 0; k + 1 < measured.size(); ++k) {
        const int from = measured[k];
        const int to = measured[k + 1];
        if (to == from + 1) {
            filled[to] = e[to];
            continue;
        }
        const int step = (e[to] - e[from]) / (to - from);
        for (int j = from; j < to; ++j)
            filled[j + 1] = static_cast<int16_t>(filled[j] + step);
    }
    for (int i = measured.back(); i < points; ++i)
        filled[i] = e[measured.back()];
}

// The compression allowance in dB for a filled threshold. The two ratios, their
// mean and the allowance are each held in single precision as they are formed;
// the terms within each are worked out in double precision.
float allowance(int threshold)
{
    const int i = threshold / 5;
    const double a = gainTableA[i];
    const double b = gainTableB[i];
    const double c = gainTableC[i];
    const float r1 = static_cast<float>(1.0 / (1.0 - (a - b) / 15.0));
    const float r2 = static_cast<float>(1.0 / (1.0 - (b - c) / 15.0));
    const float r = static_cast<float>((double(r1) + r2) / 2.0);
    return static_cast<float>((1.0 - 1.0 / r) * 15.0);
}

} // namespace

int validateTargetAudiogram(const MQZAud *audiogram)
{
    return outOfRange(*audiogram) ? 1 : 0;
}

int computeMqzTarget(const MQZAud &audiogram, short reserveGain, MQZTargetRecord *target)
{
    int16_t t[points];
    fillThresholds(audiogram, t);
    const int16_t sum = static_cast<int16_t>(t[index500Hz] + t[index1000Hz] + t[index2000Hz]);
    MQZTargetRecord w {};
    for (int i = 0; i < points; ++i) {
        w.tar50[i] = static_cast<float>(0.05 * sum + 0.31 * t[i] + linearGainOffset[i]);
        w.tar80[i] = w.tar50[i] - allowance(t[i]);
    }
    w.ResGain = reserveGain;
    const int16_t level = audiogram.element[11];
    w.MPO = static_cast<short>(level > 49 ? level + 15 : (t[index1000Hz] + 115) / 2 + 15);
    *target = w;
    return 0;
}
