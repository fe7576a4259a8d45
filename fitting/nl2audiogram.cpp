/*
 * Turns three stored rows of 13 thresholds into the nine-point arrays that NAL-NL2 takes. Each row
 * is copied, its gaps are filled by interpolation and the library's points are picked from the
 * copy, so the caller's rows stay unchanged. Only then are an empty other ear and an empty bone
 * conduction replaced by this ear's finished values.
 */
#include "fitting/nl2audiogram.h"

#include <algorithm>

namespace
{

constexpr double noValue = -15.0;
// The stored points that the library's nine points are taken from.
constexpr int libraryPoints[9] = { 2, 4, 6, 7, 8, 9, 10, 11, 12 };

void pick(const int *row, double *out)
{
    double working[13];
    for (int i = 0; i < 13; ++i)
        working[i] = row[i];
    // A row without any value stays as it is: the library sees no hearing loss.
    static_cast<void>(Nl2Audiogram::interpolateAudiogram(working));
    for (int i = 0; i < 9; ++i)
        out[i] = working[libraryPoints[i]];
}

bool empty(const double *values)
{
    return std::all_of(values, values + 9, [](double v) { return v == noValue; });
}

} // namespace

const int Nl2Audiogram::pointHz[13]
    = { 125, 188, 250, 375, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000 };

Nl2Audiograms Nl2Audiogram::prepare(const int *ac, const int *acOther, const int *bc)
{
    Nl2Audiograms result {};
    pick(ac, result.ac);
    pick(acOther, result.acOther);
    pick(bc, result.bc);
    // Filling leaves no gap in a row with even one value, so nine times -15 means that nothing was
    // measured.
    if (empty(result.acOther))
        std::copy(result.ac, result.ac + 9, result.acOther);
    result.bcZeroed = empty(result.bc);
    if (result.bcZeroed)
        std::copy(result.ac, result.ac + 9, result.bc);
    return result;
}

int Nl2Audiogram::interpolateAudiogram(double values[13])
{
    const double *first = std::find_if(values, values + 13, [](double v) { return v != noValue; });
    if (first == values + 13)
        return -1;
    const int start = static_cast<int>(first - values);
    std::fill(values, values + start, values[start]);
    interpolateAudiogramFrom(values, start);
    return 0;
}

void Nl2Audiogram::interpolateAudiogramFrom(double values[13], int start)
{
    int last = start;
    while (last + 1 < 13 && values[last + 1] != noValue)
        ++last;
    if (last == 12)
        return;
    int next = last + 1;
    while (next < 13 && values[next] == noValue)
        ++next;
    if (next == 13) {
        std::fill(values + last + 1, values + 13, values[last]);
        return;
    }
    const int step = pointHz[last + 1] - pointHz[last];
    const int span = pointHz[next] - pointHz[last];
    // With 20 dB at 250 Hz, nothing at 375 and 40 dB at 500: 20 + 125 * 20 / 250 = 30. The point
    // just filled starts the next call, so the recursion moves on by at least one point each time.
    values[last + 1] = values[last] + step * (values[next] - values[last]) / span;
    interpolateAudiogramFrom(values, last + 1);
}
