/*
 * Describes, for each instrument family, which parameters its fitting and configuration tables
 * hold and how each column travels between row and slot. A ColumnList collects columns through
 * chained calls, the family functions return the vectors it fills, and buildFamilyTables joins
 * these with type codes and table names. familyTables builds the result once and familyTablesOf
 * searches it by code. Order carries meaning: a column's position is its load position, and
 * guard() marks what is added after it, so moving a name across that call changes what a live slot
 * takes from a saved row.
 */
#include "database/familytables.h"

#include <initializer_list>

namespace
{

// Builds one list of parameter columns in load order.
class ColumnList
{
public:
    // Each name serves as both column and key. Columns are matched without regard to case but keys
    // exactly, so the spelling here must be the key's own; where the two must differ, as() takes
    // them apart.
    ColumnList &stored(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            append(name, name, ColumnRoute::Stored);
        return *this;
    }
    // A column whose key is spelt otherwise.
    ColumnList &as(const char *column, const char *key)
    {
        append(column, key, ColumnRoute::Stored);
        return *this;
    }
    // Numbered columns, the number in decimal in place of %1, from first to last.
    ColumnList &run(
        const char *pattern, int first, int last, ColumnRoute route = ColumnRoute::Stored)
    {
        // Both ends are included: "trim_dir_%1" from 1 to 4 gives trim_dir_1 to trim_dir_4, and
        // equal ends give a single column. If first is above last, nothing is added.
        for (int i = first; i <= last; ++i)
            append(QString::fromLatin1(pattern).arg(i), QString::fromLatin1(pattern).arg(i), route);
        return *this;
    }
    // The name is column and key alike, but the value passes through the slot's input translation
    // instead of being copied as it stands.
    ColumnList &mux(const char *name)
    {
        append(name, name, ColumnRoute::InputMux);
        return *this;
    }
    // Stored columns that the schema gained later.
    ColumnList &later(std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            append(name, name, ColumnRoute::Stored);
            // append() has just put this column at the end, so last() is the one to mark. The mark
            // is independent of guard(): a column added here after a guard is both later and
            // guarded.
            columns.last().later = true;
        }
        return *this;
    }
    // The route alone keeps these out of a live slot, so they may stand ahead of guard() without
    // being overwritten there.
    ColumnList &identity(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            append(name, name, ColumnRoute::Identity);
        return *this;
    }
    // Listing such a column records that the schema has it although its value is neither saved nor
    // loaded.
    ColumnList &unfilled(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            append(name, name, ColumnRoute::Unfilled);
        return *this;
    }
    // Every column added after this one is loaded only into a slot without a
    // live instrument.
    ColumnList &guard()
    {
        // The flag is not cleared again, so a list has one boundary: shared columns first, then
        // those a live slot keeps for itself.
        guarded = true;
        return *this;
    }
    // Every adding method ends here, which is where the guard state at the moment of the call is
    // fixed into the column. Columns added earlier keep what they had.
    void append(const QString &column, const QString &key, ColumnRoute route)
    {
        // An unfilled column is never marked guarded, because it is not loaded at all and must not
        // count as the point where a live load stops. The fifth member, later, keeps its default
        // of false.
        columns.append({ column, key, route, guarded && route != ColumnRoute::Unfilled });
    }

    QVector<FamilyColumn> columns;

private:
    bool guarded = false;
};

// Column and key differ in case alone. The key is matched exactly, so families using this pair go
// through as(); stored() with the column's spelling would look for another key.
const char *const programsColumn = "Number_Of_Programs";
const char *const programsKey = "number_of_programs";

QVector<FamilyColumn> vo1Config()
{
    ColumnList list;
    // The trim directions stand before the guard and the trim positions after it, so a live slot
    // takes the saved trim_dir_1 to trim_dir_4 but keeps its own trim_pos_1 to trim_pos_4.
    list.identity({ "MANF_ID" })
        .stored({ "aux1", "aux3" })
        .as(programsColumn, programsKey)
        .stored({ "program_switch_mode", "HPFO_MAP", "HPFC_MAP", "LPF_MAP", "FBN_MAP", "HCTH_MAP",
            "LCTH_MAP", "HCR_MAP", "LCR_MAP", "TG_MAP", "MPO_MAP", "VC_MAP" })
        .run("trim_dir_%1", 1, 4)
        .guard()
        .run("trim_pos_%1", 1, 4)
        .stored({ "VC_pos" })
        .run("MANF_reserve_%1", 1, 4)
        .run("reserved%1", 1, 3)
        .stored({ "test", "AlgVer_Major", "AlgVer_Minor" });
    return list.columns;
}

// DO2 and VX3 share their configuration up to the tones of VX3.
QVector<FamilyColumn> do2Config(bool withTones)
{
    ColumnList list;
    list.identity({ "MANF_ID" }).as(programsColumn, programsKey);
    list.stored({ "program_switch_mode", "VC_MAP", "FB_Filter_Config", "OutMode", "Switch_Tone" });
    // The tones must be added before the guard below; placed after it, they would no longer reach
    // a live slot.
    if (withTones)
        list.stored({ "Low_Batt_Warning", "Tone_Frequency", "Tone_Level" });
    list.guard()
        .stored({ "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "AlgVer_Major", "AlgVer_Minor" })
        .run("reserved%1", 1, 3)
        .stored({ "test" })
        .run("MANF_reserve_%1", 1, 10);
    return list.columns;
}

QVector<FamilyColumn> briskoConfig()
{
    ColumnList list;
    // FB_Filter_Config is stored for DO2 and VX3 but unfilled here, so this list cannot simply be
    // merged with do2Config. VC_Startup is later yet unguarded: a row with NULL there leaves the
    // slot's key alone, and any other row loads it into a live slot too.
    list.identity({ "MANF_ID" })
        .unfilled({ "FB_Filter_Config" })
        .as(programsColumn, programsKey)
        .stored({ "program_switch_mode", "VC_MAP", "VC_Range", "Power_On_Delay", "Power_On_Level",
            "OutMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level",
            "Auto_Tcoil" })
        .later({ "VC_Startup" })
        .guard()
        .stored({ "VC_pos", "Dir_Spacing", "Mic_Cal", "Cal_Input", "AlgVer_Major", "AlgVer_Minor" })
        .run("reserved%1", 1, 4)
        .stored({ "test" })
        .run("MANF_reserve_%1", 1, 10);
    return list.columns;
}

QVector<FamilyColumn> halcyra450Config()
{
    ColumnList list;
    // MANF_ID is an ordinary stored column here and relies on its place after the guard to stay
    // out of a live slot. Moving it to the front, where other families have it as an identity
    // column, would need that route as well.
    list.as(programsColumn, programsKey)
        .stored({ "VC_MAP", "VC_Range", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP", "T1_DIR", "T2_DIR",
            "T3_DIR", "Channel_Config", "CoilPGM", "OutMode", "Switch_Tone", "Low_Batt_Warning",
            "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants" })
        .guard()
        .stored({ "MANF_ID", "VC_Pos", "Dir_Spacing", "Mic_Expansion" })
        .run("reserved%1", 1, 4)
        .stored({ "test", "T1_POS", "T2_POS", "T3_POS" })
        .later({ "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4",
            "MANF_reserve_5", "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8",
            "MANF_reserve_9", "MANF_reserve_10" });
    return list.columns;
}

// Tarn and TarnNR: the same columns, read in two orders after the position.
QVector<FamilyColumn> tarnConfig(bool noiseReduction)
{
    ColumnList list;
    list.identity({ "MANF_ID" }).unfilled({ "AlgVer_Major", "AlgVer_Minor" });
    // TarnNR's noise reduction travels in its fitting list, see tarnFitting; the configuration
    // column of the same name stays unfilled.
    if (noiseReduction)
        list.unfilled({ "Noise_Reduction" });
    list.as(programsColumn, programsKey)
        .stored({ "VC_MAP", "VC_Range", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP", "T1_DIR", "T2_DIR",
            "T3_DIR", "CoilPGM", "OutMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency",
            "Tone_Level", "ATC", "TimeConstants", "Mic_Expansion" })
        .guard()
        .stored({ "VC_pos" });
    // Both branches add the same eight columns and both come after the guard. TarnNR reads
    // reserved1 to reserved4, test, then the three positions; Tarn reads the three positions,
    // test, then the reserved words.
    if (noiseReduction)
        list.run("reserved%1", 1, 4).stored({ "test", "T1_POS", "T2_POS", "T3_POS" });
    else
        list.stored({ "T1_POS", "T2_POS", "T3_POS", "test" }).run("reserved%1", 1, 4);
    list.run("MANF_reserve_%1", 1, 10);
    return list.columns;
}

QVector<FamilyColumn> cadmoConfig()
{
    ColumnList list;
    // The reserved words are identity columns here, hence the explicit route given to run(). That
    // is what lets them stand before the guard, while most other lists put theirs after it as
    // stored columns.
    list.identity({ "MANF_ID", "reserved1", "reserved2" })
        .run("MANF_reserve_%1", 1, 10, ColumnRoute::Identity)
        .unfilled({ "Program_Switch_Mode" })
        .as(programsColumn, programsKey)
        .stored({ "VC_MAP", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level",
            "ATC", "Switch_Mode", "VC_Range", "AD_Sens", "Tone_Reference", "Noise_Level", "POD",
            "POL", "EnableHPMode" })
        .later({ "VC_Startup" })
        .guard()
        .stored({ "Cal_Input", "Mic_Cal", "Dir_Spacing", "PlatformID", "AlgVer_Major",
            "AlgVer_Minor", "test", "VC_pos" });
    return list.columns;
}

QVector<FamilyColumn> halcyraConfig()
{
    ColumnList list;
    // MANF_ID and the reserved words are stored columns, so it is the guard that keeps a live
    // instrument's values from being replaced. They have to stay below it.
    list.as(programsColumn, programsKey)
        .stored({ "VC_MAP", "VC_Range", "SW_Mode", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP",
            "FBN_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM", "OutMode", "Switch_Tone",
            "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants" })
        .guard()
        .stored({ "VC_pos", "MANF_ID" })
        .run("reserved%1", 1, 4)
        .stored({ "test", "T1_POS", "T2_POS", "T3_POS" })
        .run("MANF_reserve_%1", 1, 10);
    return list.columns;
}

QVector<FamilyColumn> varnellEGConfig()
{
    ColumnList list;
    // VC_pos is the single guarded column: a live slot takes everything else in this list from the
    // row.
    list.as(programsColumn, programsKey)
        .stored(
            { "VC_MAP", "VC_Mode", "VC_NumSteps", "VC_Stepsize", "SW_Mode", "OpMode", "Switch_Tone",
                "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "CoilPGM", "TKCal" })
        .guard()
        .stored({ "VC_pos" });
    return list.columns;
}

QVector<FamilyColumn> velion4Config()
{
    ColumnList list;
    // The key spellings differ from those of other families, such as Out_Mode for OutMode and
    // VC_Pos for VC_pos. Keys are matched exactly, so names cannot be carried over from a
    // neighbouring list.
    list.stored({ "ATC", "Auto_Save", "Low_Batt_Warning", "MAP_HC", "MAP_LC", "MAP_MPO", "MAP_TK" })
        .as(programsColumn, programsKey)
        .stored({ "Power_On_Level", "Power_On_Delay", "Program_StartUp", "Out_Mode", "Switch_Mode",
            "Switch_Tone", "T1_DIR", "T2_DIR", "Tone_Frequency", "Tone_Level", "Time_Constants",
            "VC_AnalogRange", "VC_Beep_Enable", "VC_DigitalNumSteps", "VC_DigitalStepSize",
            "VC_Enable", "VC_Mode", "VC_Startup" })
        .guard()
        .stored({ "test", "Cal_Input", "Dir_Spacing", "Mic_Cal", "Active_PGM", "T1_POS", "T2_POS",
            "VC_Pos" });
    return list.columns;
}

QVector<FamilyColumn> velion8Config()
{
    ColumnList list;
    // Three volume control columns have keys with an extra "Digital", for instance column
    // VC_Numsteps under key VC_Digital_Numsteps. EnableHPmode also differs in case from Cadmo's
    // EnableHPMode, which matters for the key.
    list.unfilled({ "VC_Map" })
        .as(programsColumn, programsKey)
        .stored({ "Switch_Mode" })
        .later({ "VC_Mode" })
        .stored({ "VC_Analog_Range", "AD_Sens", "Tone_Frequency", "Tone_Level", "Noise_Level",
            "ATC", "POL", "POD", "EnableHPmode", "AutoSave_Enable", "Program_Prompt_Mode",
            "Warning_Prompt_Mode", "VC_Prompt_Mode", "PGM_Startup", "VC_Enable" })
        .as("VC_Numsteps", "VC_Digital_Numsteps")
        .as("VC_Startup", "VC_Digital_Startup")
        .as("VC_Stepsize", "VC_Digital_Stepsize")
        .guard()
        .stored({ "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID", "AlgVer_Major",
            "AlgVer_Minor", "reserved1", "reserved2", "test", "MANF_ID" })
        .run("MANF_reserve_%1", 1, 10);
    return list.columns;
}

QVector<FamilyColumn> velion16Config()
{
    ColumnList list;
    // There is no guard in this list, so a live slot loads all of it, calibration columns and test
    // included. The program count is Num_Programs here, for column and key alike.
    list.stored({ "Switch_Mode", "VC_Mode", "VC_Enable", "Auto_Save", "VC_Prompt_Mode",
        "Program_Prompt_Mode", "Warning_Prompt_Mode", "Power_On_VC", "Power_On_Program",
        "VC_Num_Steps", "VC_Step_Size", "VC_Analog_Range", "Num_Programs", "Prompt_Level",
        "Tone_Frequency", "Dir_Spacing", "Dir_Mic_Cal", "Dir_Mic_Cal_Input", "ADir_Sensitivity",
        "Auto_Telecoil", "Pulsegate_Mode", "Pulsegate_Sensitivity", "Power_On_Level",
        "Power_On_Delay", "Noise_Level", "High_Power_Mode", "test" });
    return list.columns;
}

QVector<FamilyColumn> calderConfig()
{
    ColumnList list;
    // Without a guard, a live slot takes the whole list. These keys carry no index, unlike many in
    // calderFitting, so stored() suffices.
    list.stored({ "num_programs", "startup_delay", "low_batt_thres", "batt_check_interval",
        "low_batt_thres_count", "low_batt_beep_duration", "low_batt_num_of_beeps",
        "batt_kill_thres", "sw_mode", "sw_beep_enable", "sw_beep_freq", "sw_beep_level",
        "sw_beep_single", "sw_beep_audio_disable", "sw_beep_duration", "shut_down_beep_number",
        "warning_beep_freq", "warning_beep_level", "warning_beep_number", "user_control_mode",
        "vc_Range", "vc_step_size", "vc_enable_beeps", "rocker_mode", "rocker_long_threshold",
        "DataLog_enable" });
    return list.columns;
}

QVector<FamilyColumn> velion6Config()
{
    ColumnList list;
    list.stored({ "Auto_Telecoil_Enable", "Low_Battery_Warning" })
        .as(programsColumn, programsKey)
        .stored({ "Output_Mode", "Power_On_Delay", "Power_On_Level", "Program_Beep_Enable",
            "Program_StartUp", "Switch_Mode", "Tone_Frequency", "Tone_Level", "VC_AnalogRange",
            "VC_Enable", "VC_Mode", "VC_DigitalNumSteps", "VC_StartUp", "VC_DigitalStepSize" })
        .guard()
        .stored({ "Cal_Input", "Dir_Spacing", "Mic_Cal" });
    return list.columns;
}

QVector<FamilyColumn> vo1Fitting()
{
    ColumnList list;
    // aux2 belongs to the fitting row, while aux1 and aux3 are in vo1Config.
    list.mux("input_mux")
        .stored({ "preamp_gain", "hp_filter_order", "hp_filter_corner", "lp_filter_corner",
            "feedback_notch", "channel_crossover", "HC_ratio", "HC_threshold", "HC_time_const",
            "HC_expansion", "LC_ratio", "LC_threshold", "LC_time_const", "LC_expansion",
            "EQ1000_gain", "EQ1500_gain", "EQ2000_gain", "EQ2500_gain", "EQ3000_gain",
            "EQ3500_gain", "EQ4000_gain", "EQ4500_gain", "EQ5000_gain", "EQ6500_gain",
            "matrix_gain", "MPO_level", "MPO_time_const", "aux2", "EnvMod" });
    return list.columns;
}

// DO2, VX3 and Brisko: four compression channels; DO2 keeps its microphone
// expansion where the others keep noise reduction, and loads it back from its
// own column, so that a loaded session keeps the expansion it saved.
QVector<FamilyColumn> fourChannelFitting(const char *noiseColumn)
{
    ColumnList list;
    // The noise column keeps its place between time_const and BEQ1_gain whichever name is passed,
    // and that name is used as the key too.
    list.mux("input_mux")
        .stored({ "preamp_gain", "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio", "CA_threshold",
            "CB_threshold", "CC_threshold", "CD_threshold", "time_const" })
        .stored({ noiseColumn })
        .run("BEQ%1_gain", 1, 12)
        .stored({ "matrix_gain", "MPO_level", "FBC_Enable", "EnvMod" });
    return list.columns;
}

QVector<FamilyColumn> briskoFitting()
{
    QVector<FamilyColumn> columns = fourChannelFitting("Noise_Reduction");
    // A second builder starts unguarded, which suits these columns because the shared list has no
    // guard either. Joining the vectors keeps each column's route and flags.
    ColumnList types;
    types.unfilled({ "TipVentType", "TubingType" });
    return columns + types.columns;
}

QVector<FamilyColumn> halcyra450Fitting()
{
    ColumnList list;
    // Cal_Input and Mic_Cal are fitting columns here and unguarded, so a live slot loads them;
    // Brisko has the same names in its configuration, behind the guard.
    list.mux("input_mux")
        .stored({ "preamp_gain0", "preamp_gain1", "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio",
            "threshold", "Low_Cut", "High_Cut", "Noise_Reduction" })
        .run("BEQ%1_gain", 1, 12)
        .stored({ "matrix_gain", "MPO_level", "FBC_Enable", "Cal_Input", "Mic_Cal", "EnvMod" });
    return list.columns;
}

// Tarn, TarnNR and Halcyra: two compression channels.
ColumnList twoChannelStart()
{
    // The builder itself is returned, not its vector, so that callers can go on adding columns to
    // it.
    ColumnList list;
    list.mux("input_mux")
        .stored(
            { "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold", "Low_Cut", "High_Cut" });
    return list;
}

QVector<FamilyColumn> tarnFitting(bool noiseReduction)
{
    ColumnList list = twoChannelStart();
    if (noiseReduction)
        list.stored({ "Noise_Reduction" });
    list.run("BEQ%1_gain", 1, 12)
        .stored({ "matrix_gain", "MPO_level", "FBC_Enable", "Mic_Cal", "Cal_Input", "EnvMod" });
    return list.columns;
}

QVector<FamilyColumn> halcyraFitting()
{
    ColumnList list = twoChannelStart();
    list.run("BEQ%1_gain", 1, 12)
        .stored({ "matrix_gain", "MPO_level", "FB_Notch", "Mic_Expansion", "Mic_Cal", "Cal_Input",
            "EnvMod" });
    return list.columns;
}

// Cadmo, Miravo and Velion8: eight compression channels.
QVector<FamilyColumn> eightChannelFitting()
{
    ColumnList list;
    // Channels are grouped by parameter: C1_Ratio to C8_Ratio, then C1_TK to C8_TK, then C1_MPO to
    // C8_MPO. A change here reaches both Cadmo_Fitting and Velion8_Fitting.
    list.mux("input_mux")
        .stored({ "preamp_gain0", "preamp_gain1" })
        .run("C%1_Ratio", 1, 8)
        .run("C%1_TK", 1, 8)
        .run("C%1_MPO", 1, 8)
        .run("BEQ%1_gain", 1, 12)
        .stored({ "matrix_gain", "Noise_Reduction", "FBC_Enable", "TimeConstants", "EnvMod" });
    return list.columns;
}

QVector<FamilyColumn> varnellEGFitting()
{
    ColumnList list;
    list.mux("input_mux")
        .stored({ "preamp_gain0", "preamp_gain1", "CR1", "CR2", "CR3", "CR4", "threshold",
            "Low_Cut", "High_Cut", "Noise_Reduction" })
        .run("BEQ%1_gain", 1, 12)
        .stored({ "matrix_gain", "MPO_level", "FBC_Enable", "Time_Constants", "EnvMod" });
    return list.columns;
}

QVector<FamilyColumn> velion4Fitting()
{
    ColumnList list;
    // The input column stands in the middle of the list; its route, not its position, selects the
    // translation.
    list.run("BEQ%1_gain", 1, 12)
        .run("C%1_ratio", 1, 4)
        .stored({ "Expansion_Enable", "FBC_Enable", "High_Cut" })
        .mux("input_mux")
        .stored({ "Low_Cut", "matrix_gain", "MPO_level", "Noise_Reduction", "preamp_gain0",
            "preamp_gain1", "threshold", "EnvMod" });
    return list.columns;
}

QVector<FamilyColumn> velion16Fitting()
{
    ColumnList list;
    list.mux("Input_Mux")
        .stored(
            { "Preamp_Gain_1", "Preamp_Gain_2", "Preamp_Gain_Digital_1", "Preamp_Gain_Digital_2",
                "Matrix_Gain", "Feedback_Canceller", "Noise_Reduction", "Low_Level_Expansion" });
    const char *const bands[] = { "BEQ_Gain_%1", "Comp_Ratio_%1", "Comp_Time_Consts_%1",
        "Comp_Threshold_%1", "MPO_Threshold_%1" };
    // Each run() covers a single number, so columns are grouped by band: BEQ_Gain_1, Comp_Ratio_1
    // and the other three of band 1, then band 2. Sixteen bands of five patterns make 80 columns.
    for (int band = 1; band <= 16; ++band)
        for (const char *pattern : bands)
            list.run(pattern, band, band);
    list.stored({ "MPO_Attack", "MPO_Release", "Input_Filter_Low_Cut" }).later({ "EnvMod" });
    return list.columns;
}

// Calder keys write the index in brackets where the column has an underscore.
QVector<FamilyColumn> calderFitting()
{
    ColumnList list;
    // The name fills the first marker and the index the second, so "CT1" with 3 gives column CT1_3
    // under key CT1[3]. append() is called directly because stored() would use one spelling for
    // both.
    auto indexed = [&list](const char *name, int index) {
        list.append(QString("%1_%2").arg(name).arg(index), QString("%1[%2]").arg(name).arg(index),
            ColumnRoute::Stored);
    };
    for (int band = 0; band <= 31; ++band)
        indexed("BEQ", band);
    const char *const channels[]
        = { "CT1", "CT2", "CR1", "CR2", "MPO_Level", "XFREQUE", "Exp_Ratio" };
    // Indices start at 0 here, unlike the numbered columns of other families. All seven parameters
    // of channel 0 come first, then those of channel 1, up to channel 7.
    for (int channel = 0; channel <= 7; ++channel)
        for (const char *name : channels)
            indexed(name, channel);
    // The noise filter response is loaded back too: it is saved with the rest.
    list.stored({ "Input_Mode", "Noise_Gen_Enable", "Noise_Gen_Level", "NG_Only",
        "Noise_Gen_Response", "Mixing_Ratio", "OMNI_THRES", "OPEN_EARMODE", "CUTOFF_FREQ",
        "Num_Channels", "MPO_Enable", "WDRC_MODE", "Noise_BiQuad_Response", "BiQuad_Filter_Enable",
        "Input_BiQuad", "Output_BiQuad", "FBC_ENABLED", "ENR_Enable", "ENR_Config", "INR_Enable",
        "INR_Config", "WNR_Enable", "WNR_Config", "Dual_Mic_Mode", "Auto_SW", "EnvMod" });
    return list.columns;
}

QVector<FamilyColumn> velion6Fitting()
{
    ColumnList list;
    // This fitting list has a guard, for VcPosition alone: a live slot keeps its own position, and
    // a row holding NULL there changes nothing in any slot.
    list.run("BEQ%1_gain", 1, 12)
        .run("C%1_ExpTK", 1, 6)
        .run("C%1_MPO", 1, 6)
        .run("C%1_Ratio", 1, 6)
        .run("C%1_TK", 1, 6)
        .stored({ "Exp_Attack", "Exp_Ratio", "Exp_Release", "FBC_Enable" })
        .mux("input_mux")
        .stored({ "matrix_gain", "MPO_Attack", "MPO_Release", "Noise_Reduction", "preamp_gain0",
            "preamp_gain1" })
        .run("TimeConstants%1", 1, 6)
        .stored({ "EnvMod" })
        .guard()
        .later({ "VcPosition" });
    return list.columns;
}

QVector<FamilyTables> buildFamilyTables()
{
    // The fitting table and its list come before the configuration ones; both names are strings
    // and both lists the same type, so the compiler would not notice a swap. Codes must not repeat
    // between entries, since the lookup takes the first match. Codes sharing an entry, such as 5
    // and 1000, share its tables.
    return {
        { { 2 }, "VX_Fitting", "VX_Config", vo1Fitting(), vo1Config() },
        { { 5, 1000 }, "DO2_Fitting", "DO2_Config", fourChannelFitting("expansion"),
            do2Config(false) },
        { { 6 }, "VX3_Fitting", "VX3_Config", fourChannelFitting("Noise_Reduction"),
            do2Config(true) },
        { { 7 }, "Brisko_Fitting", "ConfigBrisko", briskoFitting(), briskoConfig() },
        { { 8 }, "Halcyra450_Fitting", "Halcyra450_Config", halcyra450Fitting(),
            halcyra450Config() },
        { { 9 }, "Tarn_Fitting", "Tarn_Config", tarnFitting(false), tarnConfig(false) },
        { { 10, 20 }, "Cadmo_Fitting", "Cadmo_Config", eightChannelFitting(), cadmoConfig() },
        { { 16 }, "TarnNR_Fitting", "TarnNR_Config", tarnFitting(true), tarnConfig(true) },
        { { 18 }, "Halcyra_Fitting", "Halcyra_Config", halcyraFitting(), halcyraConfig() },
        { { 19 }, "EG_Fitting", "EG_Config", varnellEGFitting(), varnellEGConfig() },
        { { 21 }, "Velion4_Fitting", "Velion4_Config", velion4Fitting(), velion4Config() },
        { { 23 }, "Velion8_Fitting", "Velion8_Config", eightChannelFitting(), velion8Config() },
        { { 24 }, "Velion16_Fitting", "Velion16_Config", velion16Fitting(), velion16Config() },
        { { 100 }, "Calder_Fitting", "Calder_Config", calderFitting(), calderConfig() },
        { { 1001 }, "Velion6_Fitting", "Velion6_Config", velion6Fitting(), velion6Config() },
    };
}

} // namespace

const QVector<FamilyTables> &familyTables()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid between calls.
    static const QVector<FamilyTables> tables = buildFamilyTables();
    return tables;
}

const FamilyTables *familyTablesOf(int ampTypeCode)
{
    // Iterating by reference matters: the address returned must be that of the stored entry, not
    // of a copy that ends with the loop.
    for (const FamilyTables &family : familyTables())
        if (family.codes.contains(ampTypeCode))
            return &family;
    return nullptr;
}
