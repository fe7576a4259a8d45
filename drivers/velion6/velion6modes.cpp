/*
 * Translates an ear's programs between the internal record and the two caller views. A Set checks
 * the caller's record, copies it into the ear's view and converts that into the internal record; a
 * Get copies the ear's view out as it stands. Reads and fits change the internal record first, so
 * refreshViewsAfterRead or settleFittedParams must run afterwards to bring the views back in line.
 * The shared state remembers the mode of the last Get or Set and the check results still to be
 * reported.
 */
#include "drivers/velion6/velion6modes.h"

#include <algorithm>

#include "drivers/common/driverresults.h"
#include "drivers/common/recordaccess.h"
#include "drivers/velion6/velion6checks.h"
#include "drivers/velion6/velion6helpers.h"

using namespace drivercommon;

namespace velion6
{

namespace
{

using Params = Velion6_Params;
using Classic = Velion6_ParamsClassic;
using HighLow = Velion6_ParamsHighLowGain;

constexpr int16_t lowestHighLowBand = 10;

// The lowered channel gains and raised bands that bring bands below the view's
// lowest band up to it, keeping every band's net gain.
void liftLowBands(HighLow &view, const Params &params, int p)
{
    // A band code is worth 2 dB. With bands 7 and 9 the deficits are 3 and 1: both gains drop by 6
    // dB, and the bands become 10 and 12, 6 dB above where they were. Lowering high and low gain
    // alike keeps the difference between them.
    for (int n = 0; n < channelRowCount; ++n) {
        int deficit[2];
        for (int i = 0; i < 2; ++i) {
            const int k = 2 * n + i;
            const int16_t band = (params.*bandRows<Params>[k])[p];
            deficit[i] = band < lowestHighLowBand ? lowestHighLowBand - band : 0;
            (view.*bandRows<HighLow>[k])[p] = std::max(band, lowestHighLowBand);
        }
        const int most = std::max(deficit[0], deficit[1]);
        if (most == 0)
            continue;
        (view.*highGainRows<HighLow>[n])[p]
            = static_cast<int16_t>((view.*highGainRows<HighLow>[n])[p] - 2 * most);
        (view.*lowGainRows<HighLow>[n])[p]
            = static_cast<int16_t>((view.*lowGainRows<HighLow>[n])[p] - 2 * most);
        for (int i = 0; i < 2; ++i) {
            int16_t &band = (view.*bandRows<HighLow>[2 * n + i])[p];
            // The band was already raised by its own deficit, so just the remainder is added; a
            // band without one rises by the full amount.
            band = static_cast<int16_t>(band + most - deficit[i]);
        }
    }
}

// Copies the view out even when a check result is pending, and reports that result once as
// vxParamsFromOtherParamsMode. A wrong version or null pointer returns early, leaving the mode and
// the pending result for a later call.
template <typename View>
int16_t deliver(int16_t version, const View &view, View *out, int16_t mode, int16_t &pending)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    if (!out)
        return vxBadArgument;
    *out = view;
    state().paramsMode = mode;
    const int16_t result = pending != 0 ? vxParamsFromOtherParamsMode : vxOK;
    pending = 0;
    return result;
}

// A wrong version or null pointer is refused before anything changes. After that, a failed check
// does not stop the store: the view and the internal record are updated and the result is
// returned.
template <typename View, typename Check, typename Convert>
int16_t store(int16_t version, View *given, View &view, int16_t mode, Check check, Convert convert)
{
    if (version != recordVersion)
        return vxInvalidVersion;
    if (!given)
        return vxBadArgument;
    state().paramsMode = mode;
    // Cleared before the check, so that a violation from an earlier call cannot turn this result
    // into the threshold error.
    state().expTkViolation = false;
    int16_t result = check(*given);
    if (result != vxOK && state().expTkViolation)
        result = vxExpTkSetOverCompTkError;
    // Copied after the check, so any change the check makes to the caller's record reaches the
    // view too.
    view = *given;
    convert(state().currentEar());
    return result;
}

} // namespace

// Classic has no channel gains, so each channel's gain code is taken off its bands: band 18 with
// gain 3 becomes 15. Ratios become the nearest table codes, so a ratio between two entries is not
// kept exactly.
void paramsToClassic(EarState &ear)
{
    const Params &params = ear.params;
    Classic &view = ear.classic;
    copySharedRows(view, params);
    for (int p = 0; p < programCount; ++p) {
        for (int k = 0; k < bandRowCount; ++k)
            (view.*bandRows<Classic>[k])[p] = static_cast<int16_t>(
                (params.*bandRows<Params>[k])[p] - (params.*gainRows<Params>[channelOfBand(k)])[p]);
        for (int n = 0; n < channelRowCount; ++n)
            (view.*classicRatioRows[n])[p] = crIndexOf((params.*ratioRows<Params>[n])[p]);
    }
}

// The channel gains go to 0 because the band gains of this view already contain them.
void classicToParams(EarState &ear)
{
    Params &params = ear.params;
    const Classic &view = ear.classic;
    copySharedRows(params, view);
    for (int p = 0; p < programCount; ++p) {
        for (int n = 0; n < channelRowCount; ++n) {
            (params.*gainRows<Params>[n])[p] = 0;
            (params.*ratioRows<Params>[n])[p] = crValueAt((view.*classicRatioRows[n])[p]);
        }
    }
}

void paramsToHighLow(EarState &ear)
{
    const Params &params = ear.params;
    HighLow &view = ear.highLow;
    copySharedRows(view, params);
    for (int p = 0; p < programCount; ++p) {
        for (int n = 0; n < channelRowCount; ++n) {
            const float ratio = (params.*ratioRows<Params>[n])[p];
            const int16_t lowGain = gainDbOf((params.*gainRows<Params>[n])[p]);
            (view.*lowGainRows<HighLow>[n])[p] = lowGain;
            (view.*highGainRows<HighLow>[n])[p] = highGainOfRatio(
                ratio, tkDbOf((params.*tkRows<Params>[n])[p]), lowGain, state().highReference);
            (view.*ratioRows<HighLow>[n])[p] = ratio;
        }
        // Runs once all channels of the program have their gains, since it lowers the values set
        // above.
        liftLowBands(view, params, p);
    }
}

// The ratio follows from the two gains, the threshold and the reference level; a ratio the caller
// put in the view is overwritten.
void highLowToParams(EarState &ear)
{
    Params &params = ear.params;
    HighLow &view = ear.highLow;
    copySharedRows(params, view);
    for (int p = 0; p < programCount; ++p) {
        for (int n = 0; n < channelRowCount; ++n) {
            const int16_t lowGain = (view.*lowGainRows<HighLow>[n])[p];
            const float ratio = ratioOfGains((view.*highGainRows<HighLow>[n])[p], lowGain,
                tkDbOf((view.*tkRows<HighLow>[n])[p]), state().highReference);
            (params.*gainRows<Params>[n])[p] = gainCodeOf(lowGain);
            (params.*ratioRows<Params>[n])[p] = ratio;
            (view.*ratioRows<HighLow>[n])[p] = ratio;
        }
    }
}

void refreshViewsAfterRead(EarState &ear)
{
    paramsToClassic(ear);
    paramsToHighLow(ear);
    state().classicFromOtherMode = checkV6Classic(ear.classic);
    state().highLowFromOtherMode = checkV6HighLow(ear.highLow);
}

// The check results are dropped. Going back through the current view limits the record to what
// that view can express: in Classic mode, for instance, channel gains become 0 and ratios take
// table values.
void settleFittedParams(EarState &ear)
{
    paramsToClassic(ear);
    paramsToHighLow(ear);
    checkV6Classic(ear.classic);
    checkV6HighLow(ear.highLow);
    if (state().paramsMode == modeHighLowGain)
        highLowToParams(ear);
    else
        classicToParams(ear);
}

// The pending result is passed by reference, so that deliver can clear it once reported.
int16_t getClassic(int16_t version, Velion6_ParamsClassic *params)
{
    return deliver(
        version, state().currentEar().classic, params, modeClassic, state().classicFromOtherMode);
}

int16_t getHighLow(int16_t version, Velion6_ParamsHighLowGain *params)
{
    return deliver(version, state().currentEar().highLow, params, modeHighLowGain,
        state().highLowFromOtherMode);
}

int16_t setClassic(int16_t version, Velion6_ParamsClassic *params)
{
    return store(version, params, state().currentEar().classic, modeClassic, checkV6Classic,
        classicToParams);
}

int16_t setHighLow(int16_t version, Velion6_ParamsHighLowGain *params)
{
    return store(version, params, state().currentEar().highLow, modeHighLowGain, checkV6HighLow,
        highLowToParams);
}

} // namespace velion6
