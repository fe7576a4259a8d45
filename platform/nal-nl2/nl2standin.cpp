// Stand-in of the NAL-NL2 prescription library. Every call is recorded as one line
// "name(arguments)"; arrays are written as [a b c]. Each function answers 0, or the
// result a test set for it, and fills its outputs by a simple rule on the
// thresholds unless a test scripted the values.
//
// Built with NL2_STANDIN_PARTIAL, getMPO_NL2 and SetGender are not exported, for
// tests of a library that lacks functions.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/export.h"

namespace
{

// Length of the frequency grid. Output arrays with one value per grid frequency must have room for
// this many, whatever the channel count.
constexpr int gridPoints = 19;
const double gridHz[gridPoints] = { 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600,
    2000, 2500, 3150, 4000, 5000, 6300, 8000 };
// Frequencies of the nine thresholds in an audiogram array. They must stay ascending, as
// hearingLevel takes the first point not below the wanted frequency.
const double audiogramHz[9] = { 250, 500, 1000, 1500, 2000, 3000, 4000, 6000, 8000 };

// What the exported functions share: the call log, and the results and output values a test set,
// both keyed by function name.
struct StandIn {
    std::string calls;
    std::map<std::string, int> results;
    std::map<std::string, std::vector<double>> outputs;
};

StandIn &state()
{
    static StandIn s;
    return s;
}

std::string number(double value)
{
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 65.0 is logged as 65 and 0.5 as
    // 0.5.
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

// Reads exactly count values, so the caller's array must be that long; a count of 0 gives [].
template <typename T> std::string array(const T *values, int count)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + number(values[i]);
    return text + "]";
}

// One call line from its argument texts.
int record(const char *name, std::initializer_list<std::string> arguments)
{
    std::string line = std::string(name) + "(";
    bool first = true;
    for (const std::string &argument : arguments) {
        line += (first ? "" : ",") + argument;
        first = false;
    }
    // Logged before the result is looked up, and the callers record before they fill their
    // outputs, so a call with a forced error code leaves its line as well.
    state().calls += line + ")\n";
    const auto result = state().results.find(name);
    return result == state().results.end() ? 0 : result->second;
}

// Threshold at a frequency: linear in log-frequency between the audiogram points,
// held flat beyond them.
double hearingLevel(const double *ac, double hz)
{
    if (hz <= audiogramHz[0])
        return ac[0];
    for (int i = 1; i < 9; ++i) {
        if (hz <= audiogramHz[i]) {
            // Position between the two points on a log scale, from 0 to 1. With 40 at 500 Hz and
            // 60 at 1000 Hz, 630 Hz gives t = log(1.26) / log(2), about 0.33, and a threshold of
            // about 46.7.
            const double t
                = std::log(hz / audiogramHz[i - 1]) / std::log(audiogramHz[i] / audiogramHz[i - 1]);
            return ac[i - 1] + t * (ac[i] - ac[i - 1]);
        }
    }
    return ac[8];
}

// Scripted values, when a test gave some for the function.
template <typename T> bool scripted(const char *name, T *out, int count)
{
    // False leaves out untouched, and the caller then applies its own rule.
    const auto found = state().outputs.find(name);
    if (found == state().outputs.end())
        return false;
    // A scripted list shorter than count is padded with 0, and values beyond count are ignored.
    // For an int array the cast drops the fraction.
    for (int i = 0; i < count; ++i)
        out[i]
            = static_cast<T>(i < static_cast<int>(found->second.size()) ? found->second[i] : 0.0);
    return true;
}

// Insertion gain by a half-gain rule, less at low frequencies and for loud input.
double insertionGain(const double *ac, double level, double hz)
{
    const double lowCut = hz < 500 ? 6.0 : 0.0;
    // A threshold of 50 at 1000 Hz with a level of 65 gives 24 - 0 - 4.5 = 19.5; at 250 Hz the low
    // cut makes it 13.5. Levels under 50 raise the gain, and the result never goes below 0.
    return std::max(0.0, 0.48 * hearingLevel(ac, hz) - lowCut - 0.3 * (level - 50.0));
}

std::string text(int value)
{
    return std::to_string(value);
}

} // namespace

extern "C" {

KRT_EXPORT int dllVersion(int *major, int *minor)
{
    const int result = record("dllVersion", {});
    *major = 1;
    *minor = 3;
    return result;
}

KRT_EXPORT int SetAdultChild(int adultChild, int dateOfBirth)
{
    return record("SetAdultChild", { text(adultChild), text(dateOfBirth) });
}

// Only ac and level shape the computed gains; the other inputs just appear in the log. The three
// threshold arrays are read for nine values each.
KRT_EXPORT int RealEarInsertionGain_NL2(double *gains, double *ac, double *bc, double level,
    int limiting, int channels, int direction, int mic, double *acOther, int aids)
{
    const int result = record("RealEarInsertionGain_NL2",
        { array(ac, 9), array(bc, 9), number(level), text(limiting), text(channels),
            text(direction), text(mic), array(acOther, 9), text(aids) });
    // The outputs are filled even when a test set a non-zero result, so the return value and the
    // gains can be scripted apart from each other.
    if (!scripted("RealEarInsertionGain_NL2", gains, gridPoints))
        for (int i = 0; i < gridPoints; ++i)
            gains[i] = insertionGain(ac, level, gridHz[i]);
    return result;
}

KRT_EXPORT int TccCouplerGain_NL2(double *gains, double *ac, double *bc, double level, int limiting,
    int channels, int direction, int mic, int targetType, int aidType, double *acOther, int aids,
    int tubing, int vent, int reserved, int *work)
{
    const int result = record("TccCouplerGain_NL2",
        { array(ac, 9), array(bc, 9), number(level), text(limiting), text(channels),
            text(direction), text(mic), text(targetType), text(aidType), array(acOther, 9),
            text(aids), text(tubing), text(vent), text(reserved) });
    if (!scripted("TccCouplerGain_NL2", gains, gridPoints))
        for (int i = 0; i < gridPoints; ++i)
            gains[i] = insertionGain(ac, level, gridHz[i]) + (gridHz[i] >= 2000 ? 4.0 : 1.0);
    // work is an output too, so it is not part of the logged line; it needs room for nineteen
    // values.
    for (int i = 0; i < gridPoints; ++i)
        work[i] = 0;
    return result;
}

KRT_EXPORT int setBWC(int channels, double *crossovers)
{
    // Neighbouring channels share a crossover, so n channels have n - 1 of them. The max keeps the
    // count at 0 when channels is 0.
    return record("setBWC", { text(channels), array(crossovers, std::max(channels - 1, 0)) });
}

KRT_EXPORT int CenterFrequencies(int *centres, double *crossovers, int channels)
{
    const int result = record(
        "CenterFrequencies", { array(crossovers, std::max(channels - 1, 0)), text(channels) });
    if (scripted("CenterFrequencies", centres, gridPoints))
        return result;
    // The crossovers hold channels - 1 values: past the last channel there is
    // nothing to read.
    for (int i = 0; i < gridPoints; ++i) {
        if (i >= channels) {
            centres[i] = 0;
            continue;
        }
        // The outer channels have a crossover on one side only, so 100 Hz and 10000 Hz stand in as
        // the outer edges.
        const double low = i == 0 ? 100.0 : crossovers[i - 1];
        const double high = i == channels - 1 ? 10000.0 : crossovers[i];
        // Geometric mean of the edges, cut to an integer. Three channels with crossovers 500 and
        // 2000 give 223, 1000 and 4472, and the other sixteen entries are 0.
        centres[i] = static_cast<int>(std::sqrt(low * high));
    }
    return result;
}

// The arguments go to the log but do not change the nine default values, so a test that wants
// others must script them.
KRT_EXPORT int GetRECDh_indiv9_NL2(double *recd, int measType, int dateOfBirth, int aidType,
    int tubing, int vent, int coupler, int depth)
{
    const int result = record("GetRECDh_indiv9_NL2",
        { text(measType), text(dateOfBirth), text(aidType), text(tubing), text(vent), text(coupler),
            text(depth) });
    static const double adult[9] = { 3.5, 5.0, 7.5, 9.0, 10.5, 12.0, 14.5, 15.0, 16.0 };
    if (!scripted("GetRECDh_indiv9_NL2", recd, 9))
        std::copy(adult, adult + 9, recd);
    return result;
}

KRT_EXPORT int SetRECDh_indiv9_NL2(double *recd)
{
    return record("SetRECDh_indiv9_NL2", { array(recd, 9) });
}

KRT_EXPORT int SetRECDh_indiv_NL2(double *recd)
{
    // Logs nineteen values, where the indiv9 form reads nine, so the two cannot share a buffer of
    // nine.
    return record("SetRECDh_indiv_NL2", { array(recd, gridPoints) });
}

KRT_EXPORT int GetRECDh_indiv_NL2(double *recd, int measType, int dateOfBirth, int aidType,
    int tubing, int vent, int coupler, int depth)
{
    const int result = record("GetRECDh_indiv_NL2",
        { text(measType), text(dateOfBirth), text(aidType), text(tubing), text(vent), text(coupler),
            text(depth) });
    std::fill(recd, recd + gridPoints, 0.0);
    return result;
}

KRT_EXPORT int SetREURindiv(double *reur, int reserved, int dateOfBirth, int direction, int mic)
{
    return record("SetREURindiv",
        { array(reur, gridPoints), text(reserved), text(dateOfBirth), text(direction), text(mic) });
}

KRT_EXPORT int CompressionRatio_NL2(double *ratios, int channels, int *centres, double *ac,
    double *bc, int direction, int mic, int limiting, double *acOther, int aids)
{
    // Channel entries are counted from 1 here, so centres must hold channels + 1 values, with
    // entry 0 logged but not used for a ratio.
    const int result = record("CompressionRatio_NL2",
        { text(channels), array(centres, channels + 1), array(ac, 9), array(bc, 9), text(direction),
            text(mic), text(limiting), array(acOther, 9), text(aids) });
    if (scripted("CompressionRatio_NL2", ratios, gridPoints))
        return result;
    std::fill(ratios, ratios + gridPoints, 0.0);
    // ratios[0] and the entries past the last channel keep the 0 from the fill. The second
    // condition stops at the end of ratios when channels is 19 or more.
    for (int n = 1; n <= channels && n < gridPoints; ++n) {
        // The entry is taken as an index into gridHz, and the clamp keeps the lookup inside the
        // table.
        const int index = std::clamp(centres[n], 0, gridPoints - 1);
        // A threshold of 30 gives 1.5 and one of 60 gives 2.0; from 120 upwards the ratio stays at
        // 3.
        ratios[n] = std::clamp(1.0 + hearingLevel(ac, gridHz[index]) / 60.0, 1.0, 3.0);
    }
    return result;
}

KRT_EXPORT int CompressionThreshold_NL2(double *thresholds, int bandwidth, int gainSelection,
    int wideband, int aidType, int direction, int mic, int *calculate)
{
    const int result = record("CompressionThreshold_NL2",
        { text(bandwidth), text(gainSelection), text(wideband), text(aidType), text(direction),
            text(mic), array(calculate, gridPoints) });
    if (!scripted("CompressionThreshold_NL2", thresholds, gridPoints))
        for (int i = 0; i < gridPoints; ++i)
            thresholds[i] = calculate[i] ? wideband : 0.0;
    return result;
}

#ifndef NL2_STANDIN_PARTIAL
KRT_EXPORT int getMPO_NL2(
    double *mpo, int mpoType, double *ac, double *bc, int channels, int limiting)
{
    const int result = record("getMPO_NL2",
        { text(mpoType), array(ac, 9), array(bc, 9), text(channels), text(limiting) });
    if (!scripted("getMPO_NL2", mpo, gridPoints))
        for (int i = 0; i < gridPoints; ++i)
            mpo[i] = std::min(130.0, 95.0 + 0.25 * hearingLevel(ac, gridHz[i]));
    return result;
}
#endif

KRT_EXPORT int SetExperience(int experience)
{
    return record("SetExperience", { text(experience) });
}

KRT_EXPORT int SetCompSpeed(int speed)
{
    return record("SetCompSpeed", { text(speed) });
}

KRT_EXPORT int SetTonalLanguage(int tonal)
{
    return record("SetTonalLanguage", { text(tonal) });
}

#ifndef NL2_STANDIN_PARTIAL
KRT_EXPORT int SetGender(int gender)
{
    return record("SetGender", { text(gender) });
}
#endif

// Test hooks.

KRT_EXPORT const char *nl2standin_calls()
{
    // The pointer refers to the live log, so a caller must copy the text before the next recorded
    // call or a clear.
    return state().calls.c_str();
}

// Forgets the calls, results and scripted values.
KRT_EXPORT void nl2standin_clear()
{
    state() = StandIn();
}

KRT_EXPORT void nl2standin_setResult(const char *function, int result)
{
    // Stays in force for each later call of the function until it is replaced or cleared.
    state().results[function] = result;
}

// The values a function writes to its output array from now on.
KRT_EXPORT void nl2standin_setOutput(const char *function, const double *values, int count)
{
    // The values are copied, so the caller may free its array. A count of 0 still counts as
    // scripted and makes the output all zeros.
    state().outputs[function].assign(values, values + count);
}

} // extern "C"
