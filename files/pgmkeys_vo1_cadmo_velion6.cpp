// PGM keys of the VO1, Cadmo and Miravo, and Velion6 families.
#include "files/pgmfamilykeys.h"

// Both Cadmo and Velion8 use these rows. They run in blocks: BEQ at positions 0 to 11, then eight
// rows each of MPO from 12, Ratio from 20 and TK from 28, so C5_Ratio is at 20 + 4 = 24. The size
// of 43 is fixed: one row more fails to compile, one fewer leaves a default row at the end.
const PgmKeyRow pgmCadmoProgramRows[43] = {
    {"BEQ1_gain", "BEQ1"}, {"BEQ2_gain", "BEQ2"}, {"BEQ3_gain", "BEQ3"}, {"BEQ4_gain", "BEQ4"},
    {"BEQ5_gain", "BEQ5"}, {"BEQ6_gain", "BEQ6"}, {"BEQ7_gain", "BEQ7"}, {"BEQ8_gain", "BEQ8"},
    {"BEQ9_gain", "BEQ9"}, {"BEQ10_gain", "BEQ10"}, {"BEQ11_gain", "BEQ11"}, {"BEQ12_gain", "BEQ12"},
    {"C1_MPO"}, {"C2_MPO"}, {"C3_MPO"}, {"C4_MPO"}, {"C5_MPO"}, {"C6_MPO"}, {"C7_MPO"}, {"C8_MPO"},
    {"C1_Ratio"}, {"C2_Ratio"}, {"C3_Ratio"}, {"C4_Ratio"}, {"C5_Ratio"}, {"C6_Ratio"}, {"C7_Ratio"},
    {"C8_Ratio"}, {"C1_TK"}, {"C2_TK"}, {"C3_TK"}, {"C4_TK"}, {"C5_TK"}, {"C6_TK"}, {"C7_TK"}, {"C8_TK"},
    {"FBC_Enable"}, {"input_mux"}, {"matrix_gain"}, {"Noise_Reduction"}, {"preamp_gain0"},
    {"preamp_gain1"}, {"TimeConstants"},
};

namespace {

// The second string of VC_pos is "VC_pos_4", which is easily confused with the separate trim_pos_4
// row just before it. aux1 and aux3 belong to the configuration, while aux2 is a per-program row.
constexpr PgmKeyRow vo1Config[] = {
    {"number_of_programs"}, {"program_switch_mode"}, {"HPFO_MAP"}, {"HPFC_MAP"}, {"LPF_MAP"}, {"FBN_MAP"},
    {"HCTH_MAP"}, {"LCTH_MAP"}, {"HCR_MAP"}, {"LCR_MAP"}, {"TG_MAP"}, {"MPO_MAP"}, {"VC_MAP"}, {"aux3"},
    {"trim_dir_1"}, {"trim_dir_2"}, {"trim_dir_3"}, {"trim_dir_4"}, {"trim_pos_1"}, {"trim_pos_2"},
    {"trim_pos_3"}, {"trim_pos_4"}, {"VC_pos", "VC_pos_4"}, {"aux1"},
};

// The HC rows and the LC rows repeat the same four endings in the same order, from positions 7 and
// 11. The EQ names rise in steps of 500 up to EQ5000_gain and then jump to EQ6500_gain, so a name
// cannot be computed from its position throughout.
constexpr PgmKeyRow vo1Params[] = {
    {"input_mux"}, {"preamp_gain"}, {"hp_filter_order"}, {"hp_filter_corner"},
    {"lp_filter_corner", "LP_filter_corner"}, {"feedback_notch"}, {"channel_crossover"}, {"HC_ratio"},
    {"HC_threshold"}, {"HC_time_const"}, {"HC_expansion"}, {"LC_ratio"}, {"LC_threshold"},
    {"LC_time_const"}, {"LC_expansion"}, {"EQ1000_gain"}, {"EQ1500_gain"}, {"EQ2000_gain"},
    {"EQ2500_gain"}, {"EQ3000_gain"}, {"EQ3500_gain"}, {"EQ4000_gain"}, {"EQ4500_gain"}, {"EQ5000_gain"},
    {"EQ6500_gain"}, {"matrix_gain"}, {"MPO_level"}, {"MPO_time_const"}, {"aux2"},
};

// The nullptr row keeps position 14 occupied, so POD and POL stay at 15 and 16.
constexpr PgmKeyRow cadmoConfig[] = {
    {"VC_Startup", "VC_StartupVol"}, {"VC_MAP"}, {"VC_pos"}, {"VC_Range"}, {"ATC"}, {"AD_Sens"},
    {"Switch_Tone"}, {"Switch_Mode"}, {"Low_Batt_Warning"}, {"Tone_Level"}, {"Tone_Frequency"},
    {"Tone_Reference"}, {"number_of_programs"}, {"Noise_Level"}, {nullptr}, {"POD"}, {"POL"},
};

// Low_Battery_Warning and Output_Mode are written out in full here, unlike the Low_Batt_Warning
// and Out_Mode of Velion4.
constexpr PgmKeyRow velion6Config[] = {
    {"Auto_Telecoil_Enable"}, {"Cal_Input"}, {"Dir_Spacing"}, {"Low_Battery_Warning"}, {"Mic_Cal"},
    {"number_of_programs"}, {"Output_Mode"}, {"Power_On_Delay"}, {"Power_On_Level"},
    {"Program_Beep_Enable"}, {"Program_StartUp"}, {"Switch_Mode"}, {"Tone_Frequency"}, {"Tone_Level"},
    {"VC_AnalogRange"}, {"VC_Enable"}, {"VC_Mode"}, {"VC_DigitalNumSteps"}, {"VC_StartUp"},
    {"VC_DigitalStepSize"},
};

// The compression ratios stand in the order 4, 5, 6, 1, 2, 3.
constexpr PgmKeyRow velion6Params[] = {
    {"BEQ1_gain"}, {"BEQ2_gain"}, {"BEQ3_gain"}, {"BEQ4_gain"}, {"BEQ5_gain"}, {"BEQ6_gain"},
    {"BEQ7_gain"}, {"BEQ8_gain"}, {"BEQ9_gain"}, {"BEQ10_gain"}, {"BEQ11_gain"}, {"BEQ12_gain"},
    {"C1_ExpTK"}, {"C2_ExpTK"}, {"C3_ExpTK"}, {"C4_ExpTK"}, {"C5_ExpTK"}, {"C6_ExpTK"},
    {"C1_MPO"}, {"C2_MPO"}, {"C3_MPO"}, {"C4_MPO"}, {"C5_MPO"}, {"C6_MPO"},
    {"C4_Ratio"}, {"C5_Ratio"}, {"C6_Ratio"}, {"C1_Ratio"}, {"C2_Ratio"}, {"C3_Ratio"},
    {"C1_TK"}, {"C2_TK"}, {"C3_TK"}, {"C4_TK"}, {"C5_TK"}, {"C6_TK"},
    {"Exp_Attack"}, {"Exp_Ratio"}, {"Exp_Release"}, {"FBC_Enable"}, {"input_mux"}, {"matrix_gain"},
    {"MPO_Attack"}, {"MPO_Release"}, {"Noise_Reduction"}, {"preamp_gain0"}, {"preamp_gain1"},
    {"TimeConstants1"}, {"TimeConstants2"}, {"TimeConstants3"}, {"TimeConstants4"}, {"TimeConstants5"},
    {"TimeConstants6"},
};

} // namespace

const PgmFamilyKeys pgmKeysVO1 = {pgmKeyList(vo1Config), pgmKeyList(vo1Params)};
// The second list is shared, so a change made for Cadmo also changes Velion8.
const PgmFamilyKeys pgmKeysCadmo = {pgmKeyList(cadmoConfig), pgmKeyList(pgmCadmoProgramRows)};
// In velion6Params C1_Ratio is at position 27, after C4_Ratio at 24, while C1_TK leads its own
// block at 30; an offset by channel number works for the TK rows but not for the ratios.
const PgmFamilyKeys pgmKeysVelion6 = {pgmKeyList(velion6Config), pgmKeyList(velion6Params)};
