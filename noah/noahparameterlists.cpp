/*
 * Holds the fixed tables of parameter names for the private fitting document and picks one by the
 * instrument's ampType code. Each family has a table of program parameters and one of
 * configuration parameters, though some codes share a table. programNames and configNames map the
 * code to a table, and listOf copies that table into a fresh QStringList. Nothing here sorts,
 * checks or merges names, so the spelling and order typed in a table are exactly what a caller
 * receives. There is no shared state, and calls may come in any order.
 */
#include "noah/noahparameterlists.h"

#include <cstddef>

namespace {

// Program parameters, per family, in the order of the stored documents.
const char *const vo1Program[] = {
    "input_mux", "preamp_gain", "hp_filter_corner", "hp_filter_order", "lp_filter_corner",
    "feedback_notch", "channel_crossover", "HC_ratio", "HC_threshold", "HC_time_const",
    "HC_expansion", "LC_ratio", "LC_threshold", "LC_time_const", "LC_expansion", "EQ1000_gain",
    "EQ1500_gain", "EQ2000_gain", "EQ2500_gain", "EQ3000_gain", "EQ3500_gain", "EQ4000_gain",
    "EQ4500_gain", "EQ5000_gain", "EQ6500_gain", "matrix_gain", "MPO_level", "MPO_time_const",
    "aux2",
};

// Four compression channels, CA to CD, with a ratio and a threshold each: 27 names. Place 12 holds
// "expansion", the one place where this table differs from vx3Program.
const char *const do2Program[] = {
    "input_mux", "preamp_gain", "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio", "CA_threshold",
    "CB_threshold", "CC_threshold", "CD_threshold", "time_const", "expansion", "BEQ1_gain",
    "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain", "BEQ7_gain", "BEQ8_gain",
    "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "matrix_gain", "MPO_level", "FBC_Enable",
};

// As long as do2Program, with "Noise_Reduction" at place 12 instead of "expansion". Since the
// lengths agree, a mix-up of the two would not show in a count of names.
const char *const vx3Program[] = {
    "input_mux", "preamp_gain", "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio", "CA_threshold",
    "CB_threshold", "CC_threshold", "CD_threshold", "time_const", "Noise_Reduction", "BEQ1_gain",
    "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain", "BEQ7_gain", "BEQ8_gain",
    "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "matrix_gain", "MPO_level", "FBC_Enable",
};

// Two preamp gains, and one "threshold" for the four ratios. Cal_Input and Mic_Cal close this list
// as program parameters, while do2Config, vx3Config and others carry them as configuration, so
// they must not be added to halcyra450Config as well.
const char *const halcyra450Program[] = {
    "input_mux", "preamp_gain0", "preamp_gain1", "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio",
    "threshold", "Low_Cut", "High_Cut", "Noise_Reduction", "BEQ1_gain", "BEQ2_gain", "BEQ3_gain",
    "BEQ4_gain", "BEQ5_gain", "BEQ6_gain", "BEQ7_gain", "BEQ8_gain", "BEQ9_gain", "BEQ10_gain",
    "BEQ11_gain", "BEQ12_gain", "matrix_gain", "MPO_level", "FBC_Enable", "Cal_Input", "Mic_Cal",
};

// Two ratios, CRL and CRH, stand where halcyra450Program has four. There is no Noise_Reduction, so
// BEQ1_gain follows High_Cut directly, at place 9.
const char *const tarnProgram[] = {
    "input_mux", "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold", "Low_Cut", "High_Cut",
    "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain", "BEQ7_gain",
    "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "matrix_gain", "MPO_level",
    "FBC_Enable", "Cal_Input", "Mic_Cal",
};

// The eight channels are grouped by quantity, not by channel: all ratios, then all TK names, then
// all MPO names. Channel n has its ratio at place 3 + n, its TK at 11 + n and its MPO at 19 + n,
// so channel 3 is found at places 6, 14 and 22. There is no common "threshold" or "MPO_level".
const char *const cadmoProgram[] = {
    "input_mux", "preamp_gain0", "preamp_gain1", "C1_Ratio", "C2_Ratio", "C3_Ratio", "C4_Ratio",
    "C5_Ratio", "C6_Ratio", "C7_Ratio", "C8_Ratio", "C1_TK", "C2_TK", "C3_TK", "C4_TK", "C5_TK",
    "C6_TK", "C7_TK", "C8_TK", "C1_MPO", "C2_MPO", "C3_MPO", "C4_MPO", "C5_MPO", "C6_MPO", "C7_MPO",
    "C8_MPO", "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain",
    "BEQ7_gain", "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "matrix_gain",
    "Noise_Reduction", "FBC_Enable", "TimeConstants",
};

// tarnProgram with Noise_Reduction put in after High_Cut, which moves BEQ1_gain from place 9 to 10
// and every later name by one. That is why codes 9 and 16 need separate program tables although
// they share tarnConfig.
const char *const tarnNrProgram[] = {
    "input_mux", "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold", "Low_Cut", "High_Cut",
    "Noise_Reduction", "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain",
    "BEQ7_gain", "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "matrix_gain",
    "MPO_level", "FBC_Enable", "Cal_Input", "Mic_Cal",
};

// Has 26 names like tarnNrProgram, but other ones: Mic_Expansion and FB_Notch are listed here,
// Noise_Reduction and FBC_Enable are not. Mic_Expansion is a program parameter in this family and
// a configuration parameter in tarnConfig and halcyra450Config.
const char *const halcyraProgram[] = {
    "input_mux", "preamp_gain0", "preamp_gain1", "CRL", "CRH", "threshold", "Mic_Expansion",
    "Low_Cut", "High_Cut", "FB_Notch", "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain",
    "BEQ5_gain", "BEQ6_gain", "BEQ7_gain", "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain",
    "BEQ12_gain", "matrix_gain", "MPO_level", "Cal_Input", "Mic_Cal",
};

// Follows halcyra450Program place by place up to FBC_Enable, but names the ratios CR1 to CR4 and
// ends with Time_Constants instead of Cal_Input and Mic_Cal. The underscore counts: cadmoProgram
// spells its entry TimeConstants.
const char *const varnellEgProgram[] = {
    "input_mux", "preamp_gain0", "preamp_gain1", "CR1", "CR2", "CR3", "CR4", "threshold", "Low_Cut",
    "High_Cut", "Noise_Reduction", "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain",
    "BEQ6_gain", "BEQ7_gain", "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain",
    "matrix_gain", "MPO_level", "FBC_Enable", "Time_Constants",
};

// Runs alphabetically without regard to case, so input_mux is at place 20 rather than first as in
// the tables above. The ratios are written C1_ratio with a small r, unlike C1_Ratio in
// cadmoProgram and velion6Program.
const char *const velion4Program[] = {
    "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain", "BEQ7_gain",
    "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "C1_ratio", "C2_ratio",
    "C3_ratio", "C4_ratio", "Expansion_Enable", "FBC_Enable", "High_Cut", "input_mux", "Low_Cut",
    "matrix_gain", "MPO_level", "Noise_Reduction", "preamp_gain0", "preamp_gain1", "threshold",
};

// Nearly alphabetical, but the ratios run C4, C5, C6 and then C1, C2, C3: C4_Ratio is at place 32
// and C1_Ratio at 35. Sorting them would change the order of the document. The other channel
// groups run from 1 to 6.
const char *const velion6Program[] = {
    "ActiveProgram", "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain",
    "BEQ7_gain", "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain", "C1_ExpTK",
    "C2_ExpTK", "C3_ExpTK", "C4_ExpTK", "C5_ExpTK", "C6_ExpTK", "C1_Gain", "C2_Gain", "C3_Gain",
    "C4_Gain", "C5_Gain", "C6_Gain", "C1_MPO", "C2_MPO", "C3_MPO", "C4_MPO", "C5_MPO", "C6_MPO",
    "C4_Ratio", "C5_Ratio", "C6_Ratio", "C1_Ratio", "C2_Ratio", "C3_Ratio", "C1_TK", "C2_TK",
    "C3_TK", "C4_TK", "C5_TK", "C6_TK", "Exp_Attack", "Exp_Ratio", "Exp_Release", "FBC_Enable",
    "input_mux", "matrix_gain", "MPO_Attack", "MPO_Release", "Noise_Reduction", "preamp_gain0",
    "preamp_gain1", "TimeConstants1", "TimeConstants2", "TimeConstants3", "TimeConstants4",
    "TimeConstants5", "TimeConstants6", "VcPosition",
};

// Configuration parameters, per family, in the order of the stored documents;
// the manufacturer reserve words stand where the document format expects them.
const char *const vo1Config[] = {
    "number_of_programs", "program_switch_mode", "HPFO_MAP", "HPFC_MAP", "LPF_MAP", "FBN_MAP",
    "HCTH_MAP", "LCTH_MAP", "HCR_MAP", "LCR_MAP", "TG_MAP", "MPO_MAP", "VC_MAP", "aux3",
    "trim_dir_1", "trim_dir_2", "trim_dir_3", "trim_dir_4", "trim_pos_1", "trim_pos_2",
    "trim_pos_3", "trim_pos_4", "VC_pos", "MANF_ID", "MANF_reserve_1", "MANF_reserve_2",
    "MANF_reserve_3", "MANF_reserve_4", "aux1", "reserved1", "reserved2", "reserved3", "test",
    "AlgVer_Major", "AlgVer_Minor",
};

// The reserve words are split: MANF_reserve_1 and 3 follow MANF_ID, while 2 and 4 come near the
// end, before reserved1. Keep the gaps; numbering them through would move the names between them.
const char *const do2Config[] = {
    "number_of_programs", "program_switch_mode", "VC_MAP", "VC_pos", "Dir_Spacing", "Mic_Cal",
    "Cal_Input", "FB_Filter_Config", "MANF_ID", "MANF_reserve_1", "MANF_reserve_3", "OutMode",
    "reserved2", "reserved3", "test", "AlgVer_Major", "AlgVer_Minor", "Switch_Tone",
    "MANF_reserve_2", "MANF_reserve_4", "reserved1",
};

// The ten MANF_reserve words stand together at the end, after "test", at places 21 to 30.
const char *const vx3Config[] = {
    "number_of_programs", "program_switch_mode", "VC_MAP", "VC_pos", "Dir_Spacing", "Mic_Cal",
    "Cal_Input", "FB_Filter_Config", "MANF_ID", "OutMode", "Switch_Tone", "Low_Batt_Warning",
    "Tone_Frequency", "Tone_Level", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2",
    "reserved3", "test", "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4",
    "MANF_reserve_5", "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8", "MANF_reserve_9",
    "MANF_reserve_10",
};

// Compared with vx3Config this adds VC_Range, Power_On_Delay, Power_On_Level, Auto_Tcoil and
// reserved4 and drops FB_Filter_Config: 30 + 5 - 1 = 34 names. Codes 6 and 7 therefore share a
// program table but not this one.
const char *const briskoConfig[] = {
    "number_of_programs", "program_switch_mode", "VC_MAP", "VC_Range", "VC_pos", "Dir_Spacing",
    "Mic_Cal", "Cal_Input", "Power_On_Delay", "Power_On_Level", "MANF_ID", "OutMode", "Switch_Tone",
    "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "Auto_Tcoil", "AlgVer_Major",
    "AlgVer_Minor", "reserved1", "reserved2", "reserved3", "reserved4", "test", "MANF_reserve_1",
    "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5", "MANF_reserve_6",
    "MANF_reserve_7", "MANF_reserve_8", "MANF_reserve_9", "MANF_reserve_10",
};

// The volume position is spelled VC_Pos here, with a capital P, where the neighbouring tables have
// VC_pos. The T1 to T4 directions are at places 9 to 12, but their positions only at 30 to 33,
// behind "test".
const char *const halcyra450Config[] = {
    "number_of_programs", "VC_MAP", "VC_Range", "VC_Pos", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP",
    "T1_DIR", "T2_DIR", "T3_DIR", "T4_DIR", "Channel_Config", "CoilPGM", "Dir_Spacing", "MANF_ID",
    "OutMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC",
    "TimeConstants", "Mic_Expansion", "reserved1", "reserved2", "reserved3", "reserved4", "test",
    "T1_POS", "T2_POS", "T3_POS", "T4_POS", "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3",
    "MANF_reserve_4", "MANF_reserve_5", "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8",
    "MANF_reserve_9", "MANF_reserve_10",
};

// halcyra450Config without T4_DIR, T4_POS, Channel_Config and Dir_Spacing, and with VC_pos in
// small letters: 43 - 4 = 39 names.
const char *const tarnConfig[] = {
    "number_of_programs", "VC_MAP", "VC_Range", "VC_pos", "TK_MAP", "HC_MAP", "LC_MAP", "MPO_MAP",
    "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM", "MANF_ID", "OutMode", "Switch_Tone",
    "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants", "Mic_Expansion",
    "reserved1", "reserved2", "reserved3", "reserved4", "test", "T1_POS", "T2_POS", "T3_POS",
    "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5",
    "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8", "MANF_reserve_9", "MANF_reserve_10",
};

// The switch mode is called Switch_Mode here, not program_switch_mode as in the VX3 and Brisko
// tables. Cal_Input and Mic_Cal belong to the configuration in this family, and cadmoProgram
// leaves them out.
const char *const cadmoConfig[] = {
    "number_of_programs", "Switch_Mode", "VC_MAP", "VC_Range", "VC_pos", "VC_Startup",
    "Dir_Spacing", "AD_Sens", "MANF_ID", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency",
    "Tone_Level", "Tone_Reference", "Noise_Level", "ATC", "POL", "POD", "Cal_Input", "Mic_Cal",
    "EnableHPmode", "PlatformID", "AlgVer_Major", "AlgVer_Minor", "reserved1", "reserved2", "test",
    "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5",
    "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8", "MANF_reserve_9", "MANF_reserve_10",
};

// tarnConfig with SW_Mode and FBN_MAP added and Mic_Expansion removed, since halcyraProgram
// already lists that one.
const char *const halcyraConfig[] = {
    "number_of_programs", "VC_MAP", "VC_Range", "VC_pos", "SW_Mode", "TK_MAP", "HC_MAP", "LC_MAP",
    "MPO_MAP", "FBN_MAP", "T1_DIR", "T2_DIR", "T3_DIR", "CoilPGM", "MANF_ID", "OutMode",
    "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "TimeConstants",
    "reserved1", "reserved2", "reserved3", "reserved4", "test", "T1_POS", "T2_POS", "T3_POS",
    "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5",
    "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8", "MANF_reserve_9", "MANF_reserve_10",
};

// A short table of 15 names, with no MANF_ID, no reserve words and no "test".
const char *const varnellEgConfig[] = {
    "number_of_programs", "VC_MAP", "VC_Mode", "VC_NumSteps", "VC_Stepsize", "VC_pos", "SW_Mode",
    "OpMode", "Switch_Tone", "Low_Batt_Warning", "Tone_Frequency", "Tone_Level", "ATC", "CoilPGM",
    "TKCal",
};

// Alphabetical only in part: Power_On_Level comes before Power_On_Delay, Out_Mode after
// Program_StartUp, and the last four names follow the sorted run. The map names are turned round
// as well, MAP_HC here against HC_MAP elsewhere.
const char *const velion4Config[] = {
    "ATC", "Auto_Save", "Cal_Input", "Dir_Spacing", "Low_Batt_Warning", "MAP_HC", "MAP_LC",
    "MAP_MPO", "MAP_TK", "Mic_Cal", "number_of_programs", "Power_On_Level", "Power_On_Delay",
    "Program_StartUp", "Out_Mode", "Switch_Mode", "Switch_Tone", "T1_DIR", "T2_DIR", "test",
    "Tone_Frequency", "Tone_Level", "Time_Constants", "VC_AnalogRange", "VC_Beep_Enable",
    "VC_DigitalNumSteps", "VC_DigitalStepSize", "VC_Enable", "VC_Mode", "VC_Startup", "Active_PGM",
    "T1_POS", "T2_POS", "VC_Pos",
};

// Code 23 takes its program names from cadmoProgram but needs this table for its configuration.
// Several names differ from velion4Config by a detail only, such as VC_Digital_Numsteps against
// VC_DigitalNumSteps.
const char *const velion8Config[] = {
    "AutoSave_Enable", "ATC", "EnableHPmode", "Noise_Level", "POL", "POD", "AD_Sens", "Cal_Input",
    "Dir_Spacing", "Mic_Cal", "number_of_programs", "PGM_Startup", "Switch_Mode",
    "Program_Prompt_Mode", "Warning_Prompt_Mode", "Tone_Frequency", "Tone_Level", "VC_Enable",
    "VC_Analog_Range", "VC_Digital_Numsteps", "VC_Digital_Startup", "VC_Digital_Stepsize",
    "VC_Mode", "VC_pos", "VC_Prompt_Mode", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "PlatformID",
    "reserved1", "reserved2", "test", "MANF_reserve_1", "MANF_reserve_2", "MANF_reserve_3",
    "MANF_reserve_4", "MANF_reserve_5", "MANF_reserve_6", "MANF_reserve_7", "MANF_reserve_8",
    "MANF_reserve_9", "MANF_reserve_10",
};

// Spells some names out where other tables shorten them: Low_Battery_Warning for Low_Batt_Warning,
// Output_Mode for OutMode or Out_Mode. Like varnellEgConfig it has no reserve words.
const char *const velion6Config[] = {
    "Auto_Telecoil_Enable", "Cal_Input", "Dir_Spacing", "Low_Battery_Warning", "Mic_Cal",
    "number_of_programs", "Output_Mode", "Power_On_Delay", "Power_On_Level", "Program_Beep_Enable",
    "Program_StartUp", "Switch_Mode", "Tone_Frequency", "Tone_Level", "VC_AnalogRange", "VC_Enable",
    "VC_Mode", "VC_DigitalNumSteps", "VC_StartUp", "VC_DigitalStepSize",
};

// Takes the array by reference so that the compiler deduces N from the table. Names can be added
// or removed without a count or an end marker to keep in step; a plain pointer would not compile
// here.
template <size_t N> QStringList listOf(const char *const (&names)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

// Codes grouped on one table must keep the same names in the same order; a family that departs
// from its group needs a table of its own. The default also answers -1, the ampType that saving
// treats as no instrument, with an empty list.
QStringList NoahParameterLists::programNames(int ampType)
{
    switch (ampType) {
    case 2: return listOf(vo1Program);
    case 5: return listOf(do2Program);
    // VX3 and Brisko share the names and their order, as do Cadmo, Miravo and Velion8.
    case 6:
    case 7: return listOf(vx3Program);
    case 8: return listOf(halcyra450Program);
    case 9: return listOf(tarnProgram);
    case 10:
    case 20:
    case 23: return listOf(cadmoProgram);
    case 16: return listOf(tarnNrProgram);
    case 18: return listOf(halcyraProgram);
    case 19: return listOf(varnellEgProgram);
    case 21: return listOf(velion4Program);
    case 1001: return listOf(velion6Program);
    default: return QStringList();
    }
}

// Knows the same codes as programNames but groups them differently: 6 and 7 part here, 23 leaves
// the group of 10 and 20, and 16 joins 9. A new code needs a case in both switches, or one of its
// lists stays empty.
QStringList NoahParameterLists::configNames(int ampType)
{
    switch (ampType) {
    case 2: return listOf(vo1Config);
    case 5: return listOf(do2Config);
    case 6: return listOf(vx3Config);
    case 7: return listOf(briskoConfig);
    case 8: return listOf(halcyra450Config);
    // Tarn and TarnNR share the names and their order.
    case 9:
    case 16: return listOf(tarnConfig);
    case 10:
    case 20: return listOf(cadmoConfig);
    case 18: return listOf(halcyraConfig);
    case 19: return listOf(varnellEgConfig);
    case 21: return listOf(velion4Config);
    case 23: return listOf(velion8Config);
    case 1001: return listOf(velion6Config);
    default: return QStringList();
    }
}
