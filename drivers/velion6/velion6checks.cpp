/*
 * Brings configuration and program records into range in place. Each check makes a Walk, which
 * empties the shared error queue, collects the names and descriptions of what it had to correct
 * and keeps the result code. The program checks go program by program through tables of member
 * pointers, and templates let both parameter records use the same steps. The order within a
 * program matters: thresholds and low gains are bounded before the rules that compare other values
 * with them.
 */
#include "drivers/velion6/velion6checks.h"

#include <string>

#include "drivers/velion6/velion6fields.h"
#include "drivers/velion6/velion6helpers.h"
#include "drivers/velion6/velion6state.h"

namespace velion6
{

namespace
{

constexpr char tooHigh[] = "set too high";
constexpr char tooLow[] = "set too low";

// One configuration field and its highest value; the lowest is 0 for all of them.
struct ConfigRange {
    const char *name;
    int16_t Velion6_Config::*field;
    int16_t high;
};

// The queued name is made from the member's own name, so the two can't differ.
#define CONFIG_RANGE(name, high)                                                                   \
    {                                                                                              \
#name, &Velion6_Config::name, high                                                         \
    }

// clang-format off
const ConfigRange configRanges[] = {
    CONFIG_RANGE(Auto_Telecoil_Enable, 1), CONFIG_RANGE(Cal_Input, 1),         CONFIG_RANGE(Dir_Spacing, 7),
    CONFIG_RANGE(Low_Battery_Warning, 1),  CONFIG_RANGE(Mic_Cal, 31),          CONFIG_RANGE(number_of_programs, 3),
    CONFIG_RANGE(Output_Mode, 1),          CONFIG_RANGE(Power_On_Delay, 3),    CONFIG_RANGE(Power_On_Level, 3),
    CONFIG_RANGE(Program_Beep_Enable, 1),  CONFIG_RANGE(Program_StartUp, 3),   CONFIG_RANGE(Switch_Mode, 2),
    CONFIG_RANGE(Tone_Frequency, 3),       CONFIG_RANGE(Tone_Level, 3),        CONFIG_RANGE(VC_AnalogRange, 4),
    CONFIG_RANGE(VC_DigitalNumSteps, 5),   CONFIG_RANGE(VC_DigitalStepSize, 5), CONFIG_RANGE(VC_Enable, 1),
    CONFIG_RANGE(VC_Mode, 2),
};
// clang-format on

#undef CONFIG_RANGE

// One walk of a check: its result code and the queue it reports to.
class Walk
{
public:
    explicit Walk(int16_t failure)
        : failure_(failure)
    {
        // Starting a walk discards whatever errors an earlier check left unread.
        state().errors.clear();
    }

    // Both bounds are allowed values. With 0 to 20, a 23 becomes 20 and a -1 becomes 0, each with
    // one queue entry.
    void range(
        const char *name, int16_t &value, int16_t low, int16_t high, const char *highText = tooHigh)
    {
        if (value > high) {
            value = high;
            fail(name, highText, failure_);
        } else if (value < low) {
            value = low;
            fail(name, tooLow, failure_);
        }
    }
    void fail(const char *name, const char *description, int16_t code)
    {
        state().errors.push(name, description);
        // Overwritten by every failure, so the last one decides: a 102 from the high gain is
        // replaced by 90 if a common row of the same walk fails later.
        result_ = code;
    }
    // Queues a remark without changing the result, so a check can return 0 and still leave entries
    // in the queue.
    void note(const char *name, const char *description) { state().errors.push(name, description); }
    int16_t result() const { return result_; }

private:
    int16_t failure_;
    int16_t result_ = 0;
};

// before, the channel's digit (1 to 6) and after.
std::string channelText(const char *before, int channel, const char *after)
{
    // The channel counts from 0, so 2 gives the digit 3. This holds for a single digit only.
    return std::string(before) + static_cast<char>('1' + channel) + after;
}

// An expansion threshold at or above its channel's compression threshold is
// pulled just below it.
void expansionRule(Walk &walk, int channel, int16_t &expTk, int16_t tk)
{
    // The two thresholds have separate code scales, so they are compared in dB. An expansion code
    // of 0 is exempt from the rule.
    const int16_t compressionDb = tkDbOf(tk);
    if (expTk == 0 || expTkDbOf(expTk) < compressionDb)
        return;
    // One code below the compression threshold's place on the expansion scale: if that place is 9,
    // the result is 8.
    expTk = static_cast<int16_t>(expTkCodeOf(compressionDb) - 1);
    state().expTkViolation = true;
    walk.fail(expTkNames[channel], channelText("set above C", channel, " comp thresh").c_str(),
        vxProgramParameterOutOfRange);
}

template <typename Record> void checkExpansion(Walk &walk, Record &params, int p)
{
    for (int n = 0; n < channelRowCount; ++n) {
        int16_t &expTk = (params.*expTkRows<Record>[n])[p];
        // Bounded first, so that the rule converts a code between 0 and 15. The compression
        // threshold must have been bounded by the caller already, as both callers do.
        walk.range(expTkNames[n], expTk, 0, 15);
        expansionRule(walk, n, expTk, (params.*tkRows<Record>[n])[p]);
    }
}

template <typename Record> void checkCommon(Walk &walk, Record &params, int p)
{
    for (int i = 0; i < commonRowCount; ++i)
        walk.range(commonNames[i], (params.*commonRows<Record>[i])[p], 0, commonHighBounds[i]);
}

template <typename Record>
void checkChannelRows(Walk &walk, Record &params, int p, ShortRow<Record> const *rows,
    const char *const *names, int16_t high)
{
    for (int n = 0; n < channelRowCount; ++n)
        walk.range(names[n], (params.*rows[n])[p], 0, high);
}

void checkLowGain(Walk &walk, int channel, int16_t &lowGain)
{
    // An odd value is rounded with a remark only: -7 leaves the result at 0. Both bounds below are
    // even, so the clamping can't make the value odd again.
    if (isOdd(lowGain)) {
        lowGain = static_cast<int16_t>(roundToEven(lowGain));
        walk.note(lowGainNames[channel], "must be an even value");
    }
    walk.range(lowGainNames[channel], lowGain, -20, 0);
}

// The high gain lies between that of a ratio of 8 and the low gain.
void highGainRule(Walk &walk, Velion6_ParamsHighLowGain &params, int channel, int p)
{
    int16_t &highGain = (params.*highGainRows<Velion6_ParamsHighLowGain>[channel])[p];
    const int16_t lowGain = (params.*lowGainRows<Velion6_ParamsHighLowGain>[channel])[p];
    const int16_t tk = (params.*tkRows<Velion6_ParamsHighLowGain>[channel])[p];
    // Rounded without a remark, unlike the low gain.
    highGain = static_cast<int16_t>(roundToEven(highGain));
    // Worked out from the low gain and threshold as already corrected, and stored in the record
    // even if the high gain is in order.
    const int16_t minimum = static_cast<int16_t>(highGainMinOf(lowGain, tk, state().highReference));
    (params.*highGainMinRows<Velion6_ParamsHighLowGain>[channel])[p] = minimum;
    // With a low gain of -6, a high gain of -2 becomes -6 and gives 102. With a minimum of -18, a
    // -24 becomes -18 and gives 101.
    if (highGain > lowGain) {
        highGain = lowGain;
        walk.fail(highGainNames[channel],
            channelText("can't be set higher than C", channel, "_LowGain").c_str(),
            vxHighLow_HighGainSetHigherThanLowGain);
    } else if (highGain < minimum) {
        highGain = minimum;
        walk.fail(highGainNames[channel], tooLow, vxHighLow_HighGainSetTooLow);
    }
}

} // namespace

int16_t checkV6Config(Velion6_Config &config)
{
    Walk walk(vxConfigParameterOutOfRange);
    for (const ConfigRange &r : configRanges)
        walk.range(r.name, config.*r.field, 0, r.high);
    // Comes after the table because its upper bound is computed from the configuration, whose
    // volume control fields are in range by then.
    walk.range("VC_StartUp", config.VC_StartUp, 0, vcMaxPosition(config),
        "set too high for current VC settings");
    return walk.result();
}

int16_t checkV6Classic(Velion6_ParamsClassic &params)
{
    using R = Velion6_ParamsClassic;
    Walk walk(vxProgramParameterOutOfRange);
    for (int p = 0; p < programCount; ++p) {
        for (int k = 0; k < bandRowCount; ++k)
            walk.range(bandNames[k], (params.*bandRows<R>[k])[p], 0, 20);
        checkChannelRows(walk, params, p, tkRows<R>, tkNames, 15);
        // Must follow the check of the compression thresholds in the line above.
        checkExpansion(walk, params, p);
        checkChannelRows(walk, params, p, mpoRows<R>, mpoNames, 11);
        checkChannelRows(walk, params, p, classicRatioRows, ratioNames, 15);
        checkCommon(walk, params, p);
    }
    return walk.result();
}

int16_t checkV6HighLow(Velion6_ParamsHighLowGain &params)
{
    using R = Velion6_ParamsHighLowGain;
    Walk walk(vxProgramParameterOutOfRange);
    for (int p = 0; p < programCount; ++p) {
        // The band rows start at 10 here, not at 0 as in the classic record.
        for (int k = 0; k < bandRowCount; ++k)
            walk.range(bandNames[k], (params.*bandRows<R>[k])[p], 10, 20);
        checkChannelRows(walk, params, p, mpoRows<R>, mpoNames, 11);
        checkChannelRows(walk, params, p, tkRows<R>, tkNames, 15);
        for (int n = 0; n < channelRowCount; ++n)
            checkLowGain(walk, n, (params.*lowGainRows<R>[n])[p]);
        // A second loop, run when all low gains and thresholds of the program are final, since the
        // high gain's limits come from them.
        for (int n = 0; n < channelRowCount; ++n)
            highGainRule(walk, params, n, p);
        checkExpansion(walk, params, p);
        checkCommon(walk, params, p);
    }
    return walk.result();
}

} // namespace velion6
