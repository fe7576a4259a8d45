// PGM keys of the Velion4, VarnellEG and Halcyra families.
#include "files/pgmfamilykeys.h"

namespace {

// The order is nearly alphabetical, so number_of_programs is at position 10 and not at the head.
// The spellings are this family's own: MAP_TK, Out_Mode and Time_Constants stand where the Tarn
// rows have TK_MAP, OutMode and TimeConstants.
constexpr PgmKeyRow velion4Config[] = {
    {"ATC"}, {"Auto_Save"}, {"Cal_Input"}, {"Dir_Spacing"}, {"Low_Batt_Warning"}, {"MAP_HC"}, {"MAP_LC"},
    {"MAP_MPO"}, {"MAP_TK"}, {"Mic_Cal"}, {"number_of_programs"}, {"Power_On_Level"}, {"Power_On_Delay"},
    {"Program_StartUp"}, {"Out_Mode"}, {"Switch_Mode"}, {"Switch_Tone"}, {"T1_DIR"}, {"T2_DIR"},
    {"Tone_Frequency"}, {"Tone_Level"}, {"Time_Constants"}, {"VC_AnalogRange"}, {"VC_Beep_Enable"},
    {"VC_DigitalNumSteps"}, {"VC_DigitalStepSize"}, {"VC_Enable"}, {"VC_Mode"}, {"VC_Startup"},
};

// The ratio names end in a lower-case "ratio", unlike the C1_Ratio of the Cadmo and Velion6 rows.
// Cal_Input and Mic_Cal are absent because this family holds them in its configuration.
constexpr PgmKeyRow velion4Params[] = {
    {"BEQ1_gain"}, {"BEQ2_gain"}, {"BEQ3_gain"}, {"BEQ4_gain"}, {"BEQ5_gain"}, {"BEQ6_gain"},
    {"BEQ7_gain"}, {"BEQ8_gain"}, {"BEQ9_gain"}, {"BEQ10_gain"}, {"BEQ11_gain"}, {"BEQ12_gain"},
    {"C1_ratio"}, {"C2_ratio"}, {"C3_ratio"}, {"C4_ratio"}, {"Expansion_Enable"}, {"FBC_Enable"},
    {"High_Cut"}, {"input_mux"}, {"Low_Cut"}, {"matrix_gain"}, {"MPO_level"}, {"Noise_Reduction"},
    {"preamp_gain0"}, {"preamp_gain1"}, {"threshold"},
};

// Some second strings are different words and not respellings, such as "Auto T-Coil" for ATC, so
// both strings have to be written out.
constexpr PgmKeyRow varnellEgConfig[] = {
    {"number_of_programs"}, {"VC_MAP"}, {"VC_Mode"}, {"VC_NumSteps"}, {"VC_Stepsize"}, {"VC_pos"},
    {"OpMode"}, {"SW_Mode"}, {"ATC", "Auto T-Coil"}, {"CoilPGM", "Coil Program"},
    {"Switch_Tone", "Switch Tone"}, {"Low_Batt_Warning", "Low Batt Warning"},
    {"Tone_Frequency", "Tone Frequency"}, {"Tone_Level", "Tone Level"}, {"TKCal"},
};

// The BEQ rows come first, at positions 0 to 11, which puts input_mux at 12. The two preamp rows
// differ in their second string only by the CH0 or CH1 at its end, so a slip there would swap the
// two gains.
constexpr PgmKeyRow varnellEgParams[] = {
    {"BEQ1_gain", "BEQ1"}, {"BEQ2_gain", "BEQ2"}, {"BEQ3_gain", "BEQ3"}, {"BEQ4_gain", "BEQ4"},
    {"BEQ5_gain", "BEQ5"}, {"BEQ6_gain", "BEQ6"}, {"BEQ7_gain", "BEQ7"}, {"BEQ8_gain", "BEQ8"},
    {"BEQ9_gain", "BEQ9"}, {"BEQ10_gain", "BEQ10"}, {"BEQ11_gain", "BEQ11"}, {"BEQ12_gain", "BEQ12"},
    {"input_mux"}, {"preamp_gain0", "preamp_gain CH0"}, {"preamp_gain1", "preamp_gain CH1"},
    {"Time_Constants", "Time Constants"}, {"CR1", "Channel 1 Ratio"}, {"CR2", "Channel 2 Ratio"},
    {"CR3", "Channel 3 Ratio"}, {"CR4", "Channel 4 Ratio"}, {"threshold", "Channel threshold"},
    {"Low_Cut", "Low Cut"}, {"High_Cut", "High Cut"}, {"matrix_gain", "Matrix Gain"}, {"MPO_level"},
    {"FBC_Enable", "FBC"}, {"Noise_Reduction", "Noise Reduction"},
};

// The nullptr row at position 4 puts TK_MAP to CoilPGM one place later than in the Tarn rows,
// whose empty row follows CoilPGM. From OutMode at 13 to TimeConstants at 19 both lists agree
// again.
constexpr PgmKeyRow halcyraConfig[] = {
    {"number_of_programs"}, {"VC_MAP"}, {"VC_Range", "VC Range"}, {"VC_pos"}, {nullptr}, {"TK_MAP"},
    {"HC_MAP"}, {"LC_MAP"}, {"MPO_MAP"}, {"T1_DIR"}, {"T2_DIR"}, {"T3_DIR"}, {"CoilPGM"},
    {"OutMode", "Output Mode"}, {"Switch_Tone", "Switch Tone"}, {"Low_Batt_Warning", "Low Batt Warning"},
    {"Tone_Frequency", "Tone Frequency"}, {"Tone_Level", "Tone Level"}, {"ATC"}, {"TimeConstants"},
    {"T1_POS"}, {"T2_POS"}, {"T3_POS"},
};

// Mic_Expansion is a value of each program here, while Tarn has it in the configuration. FB_Notch
// is listed but FBC_Enable is not.
constexpr PgmKeyRow halcyraParams[] = {
    {"input_mux"}, {"preamp_gain0"}, {"preamp_gain1"}, {"CRL", "Channel A Ratio"}, {"CRH", "Channel B Ratio"},
    {"threshold"}, {"Mic_Expansion", "Mic Expansion"}, {"Low_Cut"}, {"High_Cut"}, {"FB_Notch"},
    {"BEQ1_gain", "BEQ1"}, {"BEQ2_gain", "BEQ2"}, {"BEQ3_gain", "BEQ3"}, {"BEQ4_gain", "BEQ4"},
    {"BEQ5_gain", "BEQ5"}, {"BEQ6_gain", "BEQ6"}, {"BEQ7_gain", "BEQ7"}, {"BEQ8_gain", "BEQ8"},
    {"BEQ9_gain", "BEQ9"}, {"BEQ10_gain", "BEQ10"}, {"BEQ11_gain", "BEQ11"}, {"BEQ12_gain", "BEQ12"},
    {"matrix_gain", "Matrix Gain"}, {"MPO_level"}, {"Mic_Cal"},
};

} // namespace

// Each row list is private to this file, so an edit to one touches a single family.
const PgmFamilyKeys pgmKeysVelion4 = {pgmKeyList(velion4Config), pgmKeyList(velion4Params)};
const PgmFamilyKeys pgmKeysVarnellEG = {pgmKeyList(varnellEgConfig), pgmKeyList(varnellEgParams)};
const PgmFamilyKeys pgmKeysHalcyra = {pgmKeyList(halcyraConfig), pgmKeyList(halcyraParams)};
