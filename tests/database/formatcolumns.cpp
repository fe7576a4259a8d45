/*
 * Spells out, table by table, the ordered column names of the Fitting and Config tables and maps a
 * Fitting column to its parameter key. Shared pieces, namely the two heads, the type columns, the
 * channel blocks and the numbered runs, are joined with list concatenation, so a column's place
 * follows from the order of the operands. The table list is built on the first request and then
 * kept for the rest of the program. The key lookup does not consult that list: it works from the
 * table and column names alone and holds its own spelling rules for three tables. Letter case
 * carries meaning throughout, since neighbouring tables spell like columns differently.
 */
#include "tests/database/formatcolumns.h"

#include <QRegularExpression>

namespace
{

// Numbered columns, the number in decimal in place of %1, from first to last.
QStringList run(const char *pattern, int first, int last)
{
    // The pattern is read as Latin-1 and needs a %1 marker for the number to land in. No digit may
    // follow the marker directly, because QString::arg reads up to two digits after the percent
    // sign and would take %10 as marker ten.
    QStringList names;
    // Both ends are included and the number is not padded: "MANF_Reserve_%1" from 1 to 10 gives
    // ten names, ending in MANF_Reserve_10, and "BEQ_%1" from 0 to 31 gives thirty-two.
    for (int i = first; i <= last; ++i)
        names << QString::fromLatin1(pattern).arg(i);
    // When first is greater than last the loop never runs and the list is empty, so the run adds
    // nothing to the sum it stands in.
    return names;
}

// These lists are built during static initialisation, in the order they are written here, and
// buildTables() reads them. The first call of formatTables() therefore has to come after that, not
// from a static initialiser in another source file. VX_Fitting and DO2_Fitting don't use this
// head: they have ProgramNumber in third place and keep WhichEar and StorageTime near the end.
const QStringList fittingHead { "ID", "ClientNumber", "StorageTime", "ProgramNumber", "WhichEar" };
// Suits only tables that begin with exactly these five columns. Cadmo_Config has PlatformID
// between ConfigID and StorageTime, and the VX, DO2 and VX3 tables carry ConfigID, StorageTime and
// WhichEar near their end, so those four write out their own beginnings.
const QStringList configHead { "ID", "ClientNumber", "ConfigID", "StorageTime", "WhichEar" };
// Each Config table holds this pair, and Brisko_Fitting is the one Fitting table that does. The
// pair is not always last: Velion8_Config, Cadmo_Config, ConfigBrisko and Halcyra450_Config have
// further columns after it, which is why it is joined in by hand for each table.
const QStringList types { "TipVentType", "TubingType" };

// Gives Tarn_Config and TarnNR_Config from one definition, as they differ in a single column.
// Without noise reduction there are 48 columns; with it there are 49, Noise_Reduction being the
// 40th, between Mic_Expansion and TimeConstants. Any other edit here changes both tables.
QStringList tarnConfig(bool noiseReduction)
{
    // The conditional further down needs its parentheses because + binds tighter than ?:. Its
    // empty list leaves no gap, so the columns behind it simply move up by one place.
    return configHead + QStringList { "AlgVer_Major", "AlgVer_Minor", "ATC", "CoilPGM", "MANF_ID" }
    + run("MANF_Reserve_%1", 1, 10) + QStringList { "Number_Of_Programs", "OutMode" }
    + run("Reserved%1", 1, 4)
        + QStringList { "Switch_tone", "Test", "Tone_Frequency", "Tone_Level", "HC_MAP", "LC_MAP",
              "TK_MAP", "MPO_MAP", "VC_Map", "VC_Pos", "VC_Range", "Low_Batt_Warning",
              "Mic_Expansion" }
    + (noiseReduction ? QStringList { "Noise_Reduction" } : QStringList())
        + QStringList { "TimeConstants", "T1_DIR", "T2_DIR", "T3_DIR", "T1_POS", "T2_POS",
              "T3_POS" }
    + types;
}

// Gives DO2_Config (false, 34 columns) and VX3_Config (true, 37 columns). They differ in two ways:
// the spelling of the test column, and three warning and tone columns that VX3 has between OutMode
// and Switch_Tone.
QStringList do2Config(bool vx3)
{
    // The list starts from its own names instead of configHead, since here only ID and
    // ClientNumber stand in front. The choice between "test" and "Test" is a difference of case
    // alone, so a comparison that ignores case would not notice if it were swapped.
    QStringList columns = QStringList { "ID", "ClientNumber", "AlgVer_Major", "AlgVer_Minor",
        "Cal_Input", "Dir_Spacing", "FB_Filter_Config", "MANF_ID" }
        + run("MANF_Reserve_%1", 1, 10)
        + QStringList { "Mic_Cal", "Number_Of_Programs", "Program_Switch_Mode" }
        + run("Reserved%1", 1, 3)
        + QStringList { vx3 ? "test" : "Test", "VC_Map", "VC_Pos", "OutMode" };
    // Has to happen before the common tail is joined on. Appended after it, the three columns
    // would land behind TubingType, and the order would no longer be that of the table.
    if (vx3)
        columns << "Low_Batt_Warning"
                << "Tone_Frequency"
                << "Tone_Level";
    // The sum makes a new list and leaves columns as it was. StorageTime comes before WhichEar and
    // ConfigID here, the reverse of where configHead puts ConfigID.
    return columns + QStringList { "Switch_Tone", "StorageTime", "WhichEar", "ConfigID" } + types;
}

// The 28 columns that VX3_Fitting and Brisko_Fitting share after the common head, which makes 33
// columns for the first and 35 for the second with its type pair. EnvMod belongs to the block, so
// in Brisko_Fitting it stands before that pair and not at the very end.
const QStringList fourChannels = run("BEQ%1_gain", 1, 12)
    + QStringList { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio", "CA_threshold", "CB_threshold",
          "CC_threshold", "CD_threshold", "Noise_Reduction", "FBC_Enable", "input_mux", "MPO_level",
          "matrix_gain", "preamp_gain", "time_const", "EnvMod" };

// The 17 columns that follow the head in Tarn_Fitting, TarnNR_Fitting and Halcyra_Fitting. The
// block stops at threshold because the tails part there: Tarn_Fitting has Cal_Input before
// Mic_Cal, for instance, while TarnNR_Fitting has them the other way round. EG_Fitting and
// Halcyra450_Fitting have the same twelve gains, but later in the table, so they can't use it.
const QStringList twoChannels
    = run("BEQ%1_gain", 1, 12) + QStringList { "Low_Cut", "High_Cut", "CRL", "CRH", "threshold" };

// Makes the whole list anew on each call; formatTables() calls it once and keeps the result. It
// reads the shared lists above, which must already be constructed.
QVector<FormatTable> buildTables()
{
    // Each entry is a table name followed by one sum of lists. Velion4_Fitting, for example, has
    // the head in places 1 to 5, BEQ1_gain to BEQ12_gain in 6 to 17, C1_ratio to C4_ratio in 18 to
    // 21 and twelve single names up to 33. Don't even out the spelling between entries: C%1_ratio
    // and C%1_Ratio, or MANF_Reserve_ and MANF_reserve_, are different names here. Most runs count
    // from 1, but those of Calder_Fitting count from 0, with 32 BEQ columns and seven runs of
    // eight.
    return {
        // The Velion and Calder families.
        { "Velion4_Fitting",
            fittingHead + run("BEQ%1_gain", 1, 12) + run("C%1_ratio", 1, 4)
                + QStringList { "Expansion_Enable", "FBC_Enable", "High_Cut", "input_mux",
                    "Low_Cut", "matrix_gain", "MPO_level", "Noise_Reduction", "preamp_gain0",
                    "preamp_gain1", "threshold", "EnvMod" } },
        { "Velion6_Fitting",
            fittingHead + run("BEQ%1_gain", 1, 12) + run("C%1_ExpTK", 1, 6) + run("C%1_MPO", 1, 6)
                + run("C%1_Ratio", 1, 6) + run("C%1_TK", 1, 6)
                + QStringList { "Exp_Attack", "Exp_Ratio", "Exp_Release", "FBC_Enable", "input_mux",
                    "matrix_gain", "MPO_Attack", "MPO_Release", "Noise_Reduction", "preamp_gain0",
                    "preamp_gain1" }
                + run("TimeConstants%1", 1, 6)
                // The volume-control position of each program, added later.
                + QStringList { "EnvMod", "VcPosition" } },
        { "Velion8_Fitting",
            fittingHead + QStringList { "input_mux", "preamp_gain0", "preamp_gain1" }
                + run("C%1_Ratio", 1, 8) + run("C%1_TK", 1, 8) + run("C%1_MPO", 1, 8)
                + run("BEQ%1_gain", 1, 12)
                + QStringList { "matrix_gain", "Noise_Reduction", "FBC_Enable", "TimeConstants",
                    "EnvMod" } },
        { "Velion16_Fitting",
            fittingHead
                + QStringList { "Input_Mux", "Preamp_Gain_1", "Preamp_Gain_2",
                    "Preamp_Gain_Digital_1", "Preamp_Gain_Digital_2", "Matrix_Gain",
                    "Feedback_Canceller", "Noise_Reduction", "Low_Level_Expansion" }
                + run("BEQ_Gain_%1", 1, 16) + run("Comp_Ratio_%1", 1, 16)
                + run("Comp_Time_Consts_%1", 1, 16) + run("Comp_Threshold_%1", 1, 16)
                + run("MPO_Threshold_%1", 1, 16)
                // The environment preset of each program, added later.
                + QStringList { "MPO_Attack", "MPO_Release", "Input_Filter_Low_Cut", "EnvMod" } },
        { "Calder_Fitting",
            fittingHead + run("BEQ_%1", 0, 31) + run("CT1_%1", 0, 7) + run("CT2_%1", 0, 7)
                + run("CR1_%1", 0, 7) + run("CR2_%1", 0, 7) + run("MPO_Level_%1", 0, 7)
                + run("XFREQUE_%1", 0, 7) + run("Exp_Ratio_%1", 0, 7)
                + QStringList { "Input_Mode", "Noise_Gen_Enable", "Noise_Gen_Level", "NG_Only",
                    "Noise_Gen_Response", "Mixing_Ratio", "OMNI_THRES", "OPEN_EARMODE",
                    "CUTOFF_FREQ", "Num_Channels", "MPO_Enable", "WDRC_MODE",
                    "Noise_BiQuad_Response", "BiQuad_Filter_Enable", "Input_BiQuad",
                    "Output_BiQuad", "FBC_ENABLED", "ENR_Enable", "ENR_Config", "INR_Enable",
                    "INR_Config", "WNR_Enable", "WNR_Config", "Dual_Mic_Mode", "Auto_SW",
                    "EnvMod" } },
        { "Velion4_Config",
            configHead
                + QStringList { "ATC", "Auto_Save", "Cal_Input", "Dir_Spacing", "Low_Batt_Warning",
                    "MAP_HC", "MAP_LC", "MAP_MPO", "MAP_TK", "Mic_Cal", "Number_Of_Programs",
                    "Power_On_Level", "Power_On_Delay", "Program_StartUp", "Out_Mode",
                    "Switch_Mode", "Switch_Tone", "T1_DIR", "T2_DIR", "test", "Tone_Frequency",
                    "Tone_Level", "Time_Constants", "VC_AnalogRange", "VC_Beep_Enable",
                    "VC_DigitalNumSteps", "VC_DigitalStepSize", "VC_Enable", "VC_Mode",
                    "VC_Startup", "Active_PGM", "T1_POS", "T2_POS", "VC_Pos" }
                + types },
        { "Velion6_Config",
            configHead
                + QStringList { "Auto_Telecoil_Enable", "Cal_Input", "Dir_Spacing",
                    "Low_Battery_Warning", "Mic_Cal", "Number_Of_Programs", "Output_Mode",
                    "Power_On_Delay", "Power_On_Level", "Program_Beep_Enable", "Program_StartUp",
                    "Switch_Mode", "Tone_Frequency", "Tone_Level", "VC_AnalogRange", "VC_Enable",
                    "VC_Mode", "VC_DigitalNumSteps", "VC_StartUp", "VC_DigitalStepSize" }
                + types },
        { "Velion8_Config",
            configHead
                + QStringList { "number_of_programs", "Switch_Mode", "VC_Map", "VC_Analog_Range",
                    "VC_pos", "Dir_Spacing", "AD_Sens", "Tone_Frequency", "Tone_Level",
                    "Noise_Level", "ATC", "POL", "POD", "Cal_Input", "Mic_Cal", "EnableHPmode",
                    "AutoSave_Enable", "Program_Prompt_Mode", "Warning_Prompt_Mode",
                    "VC_Prompt_Mode", "PGM_Startup", "VC_Enable", "VC_Numsteps", "VC_Startup",
                    "VC_Stepsize", "PlatformID", "AlgVer_Major", "AlgVer_Minor", "reserved1",
                    "reserved2", "test", "MANF_ID" }
                + run("MANF_reserve_%1", 1, 10) + types + QStringList { "VC_Mode" } },
        { "Velion16_Config",
            configHead
                + QStringList { "Switch_Mode", "VC_Mode", "VC_Enable", "Auto_Save",
                    "VC_Prompt_Mode", "Program_Prompt_Mode", "Warning_Prompt_Mode", "Power_On_VC",
                    "Power_On_Program", "VC_Num_Steps", "VC_Step_Size", "VC_Analog_Range",
                    "Num_Programs", "Prompt_Level", "Tone_Frequency", "Dir_Spacing", "Dir_Mic_Cal",
                    "Dir_Mic_Cal_Input", "ADir_Sensitivity", "Auto_Telecoil", "Pulsegate_Mode",
                    "Pulsegate_Sensitivity", "Power_On_Level", "Power_On_Delay", "Noise_Level",
                    "High_Power_Mode", "test" }
                + types },
        { "Calder_Config",
            configHead
                + QStringList { "num_programs", "startup_delay", "low_batt_thres",
                    "batt_check_interval", "low_batt_thres_count", "low_batt_beep_duration",
                    "low_batt_num_of_beeps", "batt_kill_thres", "sw_mode", "sw_beep_enable",
                    "sw_beep_freq", "sw_beep_level", "sw_beep_single", "sw_beep_audio_disable",
                    "sw_beep_duration", "shut_down_beep_number", "warning_beep_freq",
                    "warning_beep_level", "warning_beep_number", "user_control_mode", "vc_Range",
                    "vc_step_size", "vc_enable_beeps", "rocker_mode", "rocker_long_threshold",
                    "DataLog_enable" }
                + types },
        // The VX, Cadmo and Brisko families.
        { "VX_Fitting",
            QStringList { "ID", "ClientNumber", "ProgramNumber", "Aux2", "Channel_Crossover",
                "EQ1000_Gain", "EQ1500_Gain", "EQ2000_Gain", "EQ2500_Gain", "EQ3000_Gain",
                "EQ3500_Gain", "EQ4000_Gain", "EQ4500_Gain", "EQ5000_Gain", "EQ6500_Gain",
                "FeedBack_Notch", "HC_Expansion", "HC_Ratio", "HC_Threshold", "HC_Time_Const",
                "HP_Filter_Corner", "HP_Filter_Order", "Input_Mux", "LC_Expansion", "LC_Ratio",
                "LC_Threshold", "LC_Time_Const", "LP_Filter_Corner", "Matrix_Gain", "MPO_Level",
                "MPO_Time_Const", "Preamp_Gain", "WhichEar", "StorageTime", "EnvMod" } },
        { "DO2_Fitting",
            QStringList { "ID", "ClientNumber", "ProgramNumber", "BEQ1_gain", "BEQ10_gain",
                "BEQ11_gain", "BEQ12_gain" }
                + run("BEQ%1_gain", 2, 9)
                + QStringList { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio", "CA_threshold",
                    "CB_threshold", "CC_threshold", "CD_threshold", "expansion", "FBC_Enable",
                    "input_mux", "matrix_gain", "MPO_level", "preamp_gain", "time_const",
                    "WhichEar", "StorageTime", "EnvMod" } },
        { "VX3_Fitting", fittingHead + fourChannels },
        { "Brisko_Fitting", fittingHead + fourChannels + types },
        { "Cadmo_Fitting",
            fittingHead + run("BEQ%1_gain", 1, 12) + run("C%1_MPO", 1, 8) + run("C%1_ratio", 1, 8)
                + run("C%1_TK", 1, 8)
                + QStringList { "FBC_Enable", "input_mux", "matrix_gain", "Noise_Reduction",
                    "preamp_gain0", "preamp_gain1", "TimeConstants", "EnvMod" } },
        { "VX_Config",
            QStringList { "ID", "ClientNumber", "AlgVer_Major", "AlgVer_Minor", "Aux1", "Aux3",
                "FBN_Map", "HCR_Map", "HCTH_Map", "HPFC_Map", "HPFO_Map", "LCR_Map", "LCTH_Map",
                "LPF_Map", "MANF_ID" }
                + run("MANF_Reserve_%1", 1, 4)
                + QStringList { "MPO_Map", "Number_Of_Programs", "Program_Switch_Mode" }
                + run("Reserved%1", 1, 3) + QStringList { "Test", "TG_Map" }
                + run("trim_pos_%1", 1, 4) + run("trim_dir_%1", 1, 4)
                + QStringList { "VC_Map", "VC_Pos", "StorageTime", "WhichEar", "ConfigID" }
                + types },
        { "DO2_Config", do2Config(false) },
        { "VX3_Config", do2Config(true) },
        { "Cadmo_Config",
            QStringList { "ID", "ClientNumber", "ConfigID", "PlatformID", "StorageTime", "WhichEar",
                "AD_Sens", "AlgVer_Major", "AlgVer_Minor", "ATC", "Cal_Input", "Dir_Spacing",
                "EnableHPmode", "Low_Batt_Warning", "MANF_ID" }
                + run("MANF_Reserve_%1", 1, 10)
                + QStringList { "Mic_Cal", "Noise_Level", "Number_Of_Programs", "POD", "POL",
                    "Program_Switch_Mode", "Reserved1", "Reserved2", "test", "Switch_Mode",
                    "Switch_tone", "Tone_Frequency", "Tone_Level", "Tone_Reference", "VC_Map",
                    "VC_Pos", "VC_Range" } // The start-up volume, added later.
                + types + QStringList { "VC_Startup" } },
        { "ConfigBrisko",
            configHead
                + QStringList { "AlgVer_Major", "AlgVer_Minor", "Cal_Input", "Dir_Spacing",
                    "FB_Filter_Config", "MANF_ID" }
                + run("MANF_Reserve_%1", 1, 10)
                + QStringList { "Auto_Tcoil", "Mic_Cal", "Number_Of_Programs", "OutMode",
                    "Program_Switch_Mode" }
                + run("Reserved%1", 1, 4)
                + QStringList { "Switch_tone", "Test", "Tone_Frequency", "Tone_Level", "VC_Map",
                    "VC_Pos", "VC_Range", "Low_Batt_Warning", "Power_On_Delay", "Power_On_level" }
                // The start-up volume, added later.
                + types + QStringList { "VC_Startup" } },
        // The Tarn, Halcyra and VarnellEG families.
        { "Tarn_Fitting",
            fittingHead + twoChannels
                + QStringList { "FBC_Enable", "input_mux", "MPO_level", "matrix_gain",
                    "preamp_gain0", "preamp_gain1", "Cal_Input", "Mic_Cal", "EnvMod" } },
        { "TarnNR_Fitting",
            fittingHead + twoChannels
                + QStringList { "FBC_Enable", "input_mux", "MPO_level", "matrix_gain",
                    "preamp_gain0", "preamp_gain1", "Mic_Cal", "Cal_Input", "Noise_Reduction",
                    "EnvMod" } },
        { "Halcyra_Fitting",
            fittingHead + twoChannels
                + QStringList { "FB_Notch", "Mic_Expansion", "input_mux", "MPO_level",
                    "matrix_gain", "preamp_gain0", "preamp_gain1", "Cal_Input", "Mic_Cal",
                    "EnvMod" } },
        { "EG_Fitting",
            fittingHead
                + QStringList { "input_mux", "preamp_gain0", "preamp_gain1", "CR1", "CR2", "CR3",
                    "CR4", "threshold", "Low_Cut", "High_Cut", "Noise_Reduction" }
                + run("BEQ%1_gain", 1, 12)
                + QStringList { "matrix_gain", "MPO_level", "FBC_Enable", "Time_Constants",
                    "EnvMod" } },
        { "Halcyra450_Fitting",
            fittingHead
                + QStringList { "input_mux", "preamp_gain0", "preamp_gain1", "CA_ratio", "CB_ratio",
                    "CC_ratio", "CD_ratio", "threshold", "Low_Cut", "High_Cut", "Noise_Reduction" }
                + run("BEQ%1_gain", 1, 12)
                + QStringList { "matrix_gain", "MPO_level", "FBC_Enable", "Cal_Input", "Mic_Cal",
                    "EnvMod" } },
        { "Tarn_Config", tarnConfig(false) },
        { "TarnNR_Config", tarnConfig(true) },
        { "Halcyra_Config",
            configHead
                + QStringList { "Number_Of_Programs", "VC_MAP", "VC_Range", "VC_pos", "SW_Mode",
                    "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP", "FBN_MAP", "T1_DIR", "T2_DIR",
                    "T3_DIR", "CoilPGM", "MANF_ID", "OutMode", "Switch_Tone", "Low_Batt_Warning",
                    "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants" }
                + run("reserved%1", 1, 4) + QStringList { "test", "T1_POS", "T2_POS", "T3_POS" }
                + run("MANF_reserve_%1", 1, 10) + types },
        { "EG_Config",
            configHead
                + QStringList { "Number_Of_Programs", "VC_Map", "VC_Mode", "VC_NumSteps",
                    "VC_Stepsize", "VC_pos", "SW_Mode", "OpMode", "Switch_Tone", "Low_Batt_Warning",
                    "Tone_Frequency", "Tone_Level", "ATC", "CoilPGM", "TKCal" }
                + types },
        { "Halcyra450_Config",
            configHead
                + QStringList { "Number_Of_Programs", "VC_MAP", "VC_Range", "VC_Pos", "TK_MAP",
                    "HC_MAP", "LC_MAP", "MPO_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "Channel_Config",
                    "CoilPGM", "Dir_Spacing", "MANF_ID", "OutMode", "Switch_Tone",
                    "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants",
                    "Mic_Expansion" }
                + run("reserved%1", 1, 4)
                + QStringList { "test", "T1_POS", "T2_POS", "T3_POS" }
                // The manufacturer words, added later.
                + types + run("MANF_reserve_%1", 1, 10) },
    };
}

// The VO1 keys, spelt otherwise than their columns.
const QStringList vo1Keys { "aux2", "channel_crossover", "EQ1000_gain", "EQ1500_gain",
    "EQ2000_gain", "EQ2500_gain", "EQ3000_gain", "EQ3500_gain", "EQ4000_gain", "EQ4500_gain",
    "EQ5000_gain", "EQ6500_gain", "feedback_notch", "HC_expansion", "HC_ratio", "HC_threshold",
    "HC_time_const", "hp_filter_corner", "hp_filter_order", "input_mux", "LC_expansion", "LC_ratio",
    "LC_threshold", "LC_time_const", "lp_filter_corner", "matrix_gain", "MPO_level",
    "MPO_time_const", "preamp_gain" };

} // namespace

// Hands out a reference to one shared list, so callers pay for no copy and can keep the reference
// while the program runs.
const QVector<FormatTable> &formatTables()
{
    // A static local is initialised when control first passes here, and the language makes that
    // happen once even with several threads calling.
    static const QVector<FormatTable> tables = buildTables();
    // The reference is const, which keeps one caller from changing the tables another one reads.
    return tables;
}

// Takes the table rules one after another and returns at the first that applies; a column that
// meets none falls through to the last line. Neither name is checked against formatTables(), so an
// unknown table or column comes back unchanged rather than as an error. Table names are compared
// with regard to case.
QString fittingKeyOf(const QString &table, const QString &column)
{
    // The keys of this table differ from its columns in letter case alone, but with no regular
    // pattern: FeedBack_Notch becomes feedback_notch, while HC_Ratio becomes HC_ratio. Hence a
    // list of spellings instead of a conversion.
    if (table == "VX_Fitting") {
        // The column is looked up without regard to case and the list's spelling is returned. Of
        // the table's 35 columns 29 are found; ID, ClientNumber, ProgramNumber, WhichEar,
        // StorageTime and EnvMod are not, and go on to the end unchanged. A key added to the list
        // must match its column in everything but case, or it is never found.
        for (const QString &key : vo1Keys)
            if (key.compare(column, Qt::CaseInsensitive) == 0)
                return key;
    }
    // One digit is enough, as the table's run goes from C1_ratio to C8_ratio; a two-digit number
    // would need a wider pattern. Being static, the expression is constructed once and not for
    // each column.
    static const QRegularExpression cadmoRatio("^C(\\d)_ratio$");
    // Only the capital changes: C3_ratio gives C3_Ratio, while C3_MPO and C3_TK don't match and
    // keep their names. The table test is needed because Velion4_Fitting also has C1_ratio to
    // C4_ratio, and those are their own keys.
    if (table == "Cadmo_Fitting" && cadmoRatio.match(column).hasMatch())
        return QString("C%1_Ratio").arg(cadmoRatio.match(column).captured(1));
    // Calder's indexed runs write the index in brackets where the column has an
    // underscore.
    static const QRegularExpression calderRun(
        "^(BEQ|CT1|CT2|CR1|CR2|MPO_Level|XFREQUE|Exp_Ratio)_(\\d+)$");
    // The match is made before the table is known to be Calder's, so its result means nothing
    // until the test below. The anchors and the list of prefixes leave names such as MPO_Enable or
    // CUTOFF_FREQ unmatched.
    const QRegularExpressionMatch indexed = calderRun.match(column);
    // The first capture is the prefix and the second the index, kept as text: MPO_Level_7 splits
    // into MPO_Level and 7 and gives MPO_Level[7], and BEQ_31 gives BEQ[31]. The underscore before
    // the index is in neither capture and so drops out, while the one inside MPO_Level stays.
    if (table == "Calder_Fitting" && indexed.hasMatch())
        return QString("%1[%2]").arg(indexed.captured(1), indexed.captured(2));
    // The usual case, in which key and column are spelt alike. Columns of the head such as ID and
    // StorageTime come through here too, so a caller that wants parameters alone has to leave them
    // out itself.
    return column;
}
