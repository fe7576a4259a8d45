/*
 * Tests program parameters and configuration settings against a range from 0 to a listed maximum,
 * and overwrites a failing value in the caller's record with the one the selected ear holds. Table
 * rows pair a field with its name and maximum; one shared test walks them, queues what was wrong
 * and does the put-back. Rules that depend on other fields run between the tables, so the order
 * matters: the trimmer maps, number_of_programs, VC_Mode and VC_DigitalNumSteps are range-checked
 * before the rules that read them. The result code is handed from step to step, and a later
 * failure replaces an earlier one.
 */
#include "drivers/velion4/velion4checks.h"

#include <string>

#include "drivers/common/driverresults.h"
#include "drivers/velion4/velion4state.h"

namespace velion4
{

namespace
{

constexpr int16_t maxAnalogVcPosition = 31;
constexpr int16_t maxTrimmerPosition = 6;

// Points at a whole per-program array inside Velion4_Params, so one table row serves every
// program. The array length is part of the type, so a field of another size does not compile.
typedef int16_t (Velion4_Params::*ProgramField)[programCount];
typedef int16_t Velion4_Config::*ConfigField;

struct ProgramRange {
    const char *name;
    ProgramField field;
    int16_t high;
};

struct ConfigRange {
    const char *name;
    ConfigField field;
    int16_t high;
};

// The field name also becomes the queued string, so the reported name and the checked field cannot
// drift apart. The second argument is the highest allowed value, not a count: 6 allows 0 to 6.
#define PROGRAM_RANGE(name, high)                                                                  \
    {                                                                                              \
#name, &Velion4_Params::name, high                                                         \
    }
#define CONFIG_RANGE(name, high)                                                                   \
    {                                                                                              \
#name, &Velion4_Config::name, high                                                         \
    }

// clang-format off
const ProgramRange programRanges[] = {
    PROGRAM_RANGE(BEQ1_gain, 15),       PROGRAM_RANGE(BEQ2_gain, 15),   PROGRAM_RANGE(BEQ3_gain, 15),
    PROGRAM_RANGE(BEQ4_gain, 15),       PROGRAM_RANGE(BEQ5_gain, 15),   PROGRAM_RANGE(BEQ6_gain, 15),
    PROGRAM_RANGE(BEQ7_gain, 15),       PROGRAM_RANGE(BEQ8_gain, 15),   PROGRAM_RANGE(BEQ9_gain, 15),
    PROGRAM_RANGE(BEQ10_gain, 15),      PROGRAM_RANGE(BEQ11_gain, 15),  PROGRAM_RANGE(BEQ12_gain, 15),
    PROGRAM_RANGE(C1_ratio, 6),         PROGRAM_RANGE(C2_ratio, 6),     PROGRAM_RANGE(C3_ratio, 6),
    PROGRAM_RANGE(C4_ratio, 6),         PROGRAM_RANGE(Expansion_Enable, 1), PROGRAM_RANGE(FBC_Enable, 1),
    PROGRAM_RANGE(High_Cut, 6),         PROGRAM_RANGE(input_mux, 6),    PROGRAM_RANGE(Low_Cut, 6),
    PROGRAM_RANGE(matrix_gain, 47),     PROGRAM_RANGE(MPO_level, 6),    PROGRAM_RANGE(Noise_Reduction, 3),
    PROGRAM_RANGE(preamp_gain0, 7),     PROGRAM_RANGE(preamp_gain1, 7), PROGRAM_RANGE(threshold, 6),
};
// clang-format on

// Steps 1 to 6 of the walk; the trimmer rule follows.
const ConfigRange configRangesBeforeTrimmers[] = {
    CONFIG_RANGE(ATC, 1),
    CONFIG_RANGE(Auto_Save, 1),
    CONFIG_RANGE(Cal_Input, 1),
    CONFIG_RANGE(Dir_Spacing, 7),
    CONFIG_RANGE(Low_Batt_Warning, 1),
    CONFIG_RANGE(MAP_HC, 2),
    CONFIG_RANGE(MAP_LC, 2),
    CONFIG_RANGE(MAP_MPO, 2),
    CONFIG_RANGE(MAP_TK, 2),
};

// Steps 8 to 11; the start-up program rule follows.
const ConfigRange configRangesBeforeStartUp[] = {
    CONFIG_RANGE(Mic_Cal, 31),
    CONFIG_RANGE(number_of_programs, 3),
    CONFIG_RANGE(Power_On_Level, 3),
    CONFIG_RANGE(Power_On_Delay, 3),
};

// Steps 13 to 26.
// clang-format off
const ConfigRange configRangesAfterStartUp[] = {
    CONFIG_RANGE(Out_Mode, 1),          CONFIG_RANGE(Switch_Mode, 2),        CONFIG_RANGE(Switch_Tone, 1),
    CONFIG_RANGE(T1_DIR, 1),            CONFIG_RANGE(T2_DIR, 1),             CONFIG_RANGE(Tone_Frequency, 3),
    CONFIG_RANGE(Tone_Level, 3),        CONFIG_RANGE(Time_Constants, 8),     CONFIG_RANGE(VC_AnalogRange, 4),
    CONFIG_RANGE(VC_Beep_Enable, 1),    CONFIG_RANGE(VC_DigitalNumSteps, 5), CONFIG_RANGE(VC_DigitalStepSize, 5),
    CONFIG_RANGE(VC_Enable, 1),         CONFIG_RANGE(VC_Mode, 2),
};
// clang-format on

#undef PROGRAM_RANGE
#undef CONFIG_RANGE

struct Trimmer {
    const char *name;
    ConfigField field;
};

// checkTrimmers picks these rows by index from its pair list, so their order is fixed.
const Trimmer trimmers[] = {
    { "MAP_HC", &Velion4_Config::MAP_HC },
    { "MAP_LC", &Velion4_Config::MAP_LC },
    { "MAP_MPO", &Velion4_Config::MAP_MPO },
    { "MAP_TK", &Velion4_Config::MAP_TK },
};

void queue(const char *name, const char *description)
{
    state().errors.push(name, description);
}

// Puts the stored value back when value lies outside 0 to high; true when it did.
bool outOfRange(const char *name, int16_t &value, int16_t stored, int16_t high)
{
    // Both ends pass. With high at 6, a 7 is queued as too high and a -1 as too low, and either
    // becomes the stored value, which is not itself tested.
    if (value > high)
        queue(name, "set too high");
    else if (value < 0)
        queue(name, "set too low");
    else
        return false;
    value = stored;
    return true;
}

// result comes in from the steps before and goes back unchanged when every row passes; a failure
// here replaces it.
int16_t checkConfigRanges(
    const ConfigRange *ranges, int count, Velion4_Config &config, int16_t result)
{
    const Velion4_Config &stored = state().currentEar().config;
    for (int i = 0; i < count; ++i)
        if (outOfRange(
                ranges[i].name, config.*ranges[i].field, stored.*ranges[i].field, ranges[i].high))
            result = vxConfigParameterOutOfRange;
    return result;
}

// Takes the row count from the array type, so a table can gain or lose rows without a count to
// maintain.
template <size_t N>
int16_t checkConfigRanges(const ConfigRange (&ranges)[N], Velion4_Config &config, int16_t result)
{
    return checkConfigRanges(ranges, static_cast<int>(N), config, result);
}

// No two parameters on one trimmer: the second pair puts MAP_HC back at once, the
// others only mark, and every marked map is put back after the last pair.
int16_t checkTrimmers(Velion4_Config &config, int16_t result)
{
    static const int pairs[6][2] = { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 2 }, { 1, 3 }, { 2, 3 } };
    const Velion4_Config &stored = state().currentEar().config;
    bool marked[4] = {};
    for (int i = 0; i < 6; ++i) {
        const Trimmer &a = trimmers[pairs[i][0]];
        const Trimmer &b = trimmers[pairs[i][1]];
        // 0 means no trimmer, so maps at 0 may repeat. The maps have been through the range check
        // by now.
        if (config.*a.field <= 0 || config.*a.field != config.*b.field)
            continue;
        marked[pairs[i][0]] = marked[pairs[i][1]] = true;
        queue(a.name, (std::string("mapped to same trimmer as ") + b.name).c_str());
        result = vxTrimmerMappedMoreThanOnce;
        // With MAP_HC, MAP_MPO and MAP_TK all 1 and a stored MAP_HC of 0, this sets MAP_HC to 0,
        // so the next pair, MAP_HC with MAP_TK, no longer matches and queues nothing.
        if (i == 1)
            config.*a.field = stored.*a.field;
    }
    // Waiting until here lets a shared value still meet the later pairs: with MAP_LC, MAP_MPO and
    // MAP_TK all 1 and MAP_HC 0, the last three pairs each queue an error.
    for (int t = 0; t < 4; ++t)
        if (marked[t])
            config.*trimmers[t].field = stored.*trimmers[t].field;
    return result;
}

int16_t checkStartUpProgram(Velion4_Config &config, int16_t result)
{
    const int16_t stored = state().currentEar().config.Program_StartUp;
    // The ear's own start-up program can lie above the number_of_programs now being set, so it
    // cannot always serve as the replacement. With number_of_programs 1, a requested 3 and a
    // stored 2, the result is program 0.
    const int16_t replacement = stored > config.number_of_programs ? 0 : stored;
    if (outOfRange(
            "Program_StartUp", config.Program_StartUp, replacement, config.number_of_programs))
        result = vxConfigParameterOutOfRange;
    return result;
}

// A real instrument reports its own trimmer and volume positions.
int16_t checkPositions(Velion4_Config &config, int16_t result)
{
    const Velion4_Config &stored = state().currentEar().config;
    // Outside simulation the caller's positions are dropped without a queued error and without
    // touching result.
    if (state().selectedInterface != drivercommon::typeSimulation) {
        config.T1_POS = stored.T1_POS;
        config.T2_POS = stored.T2_POS;
        config.VC_Pos = stored.VC_Pos;
        return result;
    }
    if (outOfRange("T1_POS", config.T1_POS, stored.T1_POS, maxTrimmerPosition))
        result = vxConfigParameterOutOfRange;
    if (outOfRange("T2_POS", config.T2_POS, stored.T2_POS, maxTrimmerPosition))
        result = vxConfigParameterOutOfRange;
    if (outOfRange("VC_Pos", config.VC_Pos, stored.VC_Pos, volumeControlBound(config)))
        result = vxConfigParameterOutOfRange;
    return result;
}

void startCheck(bool clearQueue)
{
    // Without clearing, the errors of an earlier check stay queued, so both records can be checked
    // and their errors collected together.
    if (clearQueue)
        state().errors.clear();
}

} // namespace

int16_t volumeControlBound(const Velion4_Config &config)
{
    // In mode 0 the bound is fixed at 31; otherwise it grows with the step setting, from 5 * (0 +
    // 1) = 5 to 5 * (5 + 1) = 30 over the allowed 0 to 5.
    return static_cast<int16_t>(
        config.VC_Mode == 0 ? maxAnalogVcPosition : 5 * (config.VC_DigitalNumSteps + 1));
}

int16_t checkV4Params(Velion4_Params &params, bool clearQueue)
{
    startCheck(clearQueue);
    const Velion4_Params &stored = state().currentEar().params;
    int16_t result = drivercommon::vxOK;
    // Errors are queued program by program, in table order within each. The queued name does not
    // tell which program it belongs to.
    for (int p = 0; p < programCount; ++p)
        for (const ProgramRange &r : programRanges)
            if (outOfRange(r.name, (params.*r.field)[p], (stored.*r.field)[p], r.high))
                result = vxProgramParameterOutOfRange;
    return result;
}

int16_t checkV4Config(Velion4_Config &config, bool clearQueue)
{
    startCheck(clearQueue);
    const Velion4_Config &stored = state().currentEar().config;
    int16_t result = checkConfigRanges(configRangesBeforeTrimmers, config, drivercommon::vxOK);
    // A shared trimmer gives 103 here, but a Mic_Cal of 40 in the next table turns the result into
    // 91; the queue then holds both errors.
    result = checkTrimmers(config, result);
    result = checkConfigRanges(configRangesBeforeStartUp, config, result);
    result = checkStartUpProgram(config, result);
    result = checkConfigRanges(configRangesAfterStartUp, config, result);
    // The bound depends on VC_Mode and VC_DigitalNumSteps, which the table above has just settled.
    // Taken earlier, it could come from a value that is about to be put back. VC_Pos uses the same
    // bound in the last step.
    if (outOfRange("VC_Startup", config.VC_Startup, stored.VC_Startup, volumeControlBound(config)))
        result = vxConfigParameterOutOfRange;
    return checkPositions(config, result);
}

} // namespace velion4
