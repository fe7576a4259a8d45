// PGM keys of the Brisko, Tarn, Halcyra450 and VX3 families.
#include "files/pgmfamilykeys.h"

// TarnNR uses these rows as well, so a change here reaches both families. The fixed size of 24
// includes the nullptr row at position 12, counted from 0: a 25th row would not compile, but a
// removed row would silently leave a default one at the end. A row with one string leaves its
// second member at the default.
const PgmKeyRow pgmTarnConfigRows[24] = {
    {"number_of_programs"}, {"VC_MAP"}, {"VC_Range", "VC Range"}, {"VC_pos"}, {"TK_MAP"}, {"HC_MAP"},
    {"LC_MAP"}, {"MPO_MAP"}, {"T1_DIR"}, {"T2_DIR"}, {"T3_DIR"}, {"CoilPGM"}, {nullptr},
    {"OutMode", "Output Mode"}, {"Switch_Tone", "Switch Tone"}, {"Low_Batt_Warning", "Low Batt Warning"},
    {"Tone_Frequency", "Tone Frequency"}, {"Tone_Level", "Tone Level"}, {"ATC"}, {"TimeConstants"},
    {"Mic_Expansion", "Mic Expansion"}, {"T1_POS"}, {"T2_POS"}, {"T3_POS"},
};

namespace {

// The two nullptr rows hold positions 6 and 7, so Power_On_Delay stands at 8; without them each
// later row would move up by two. The second strings cannot be derived by turning underscores into
// blanks: Power_On_Level goes with "Power ON Level".
constexpr PgmKeyRow briskoConfig[] = {
    {"number_of_programs"}, {"program_switch_mode"}, {"VC_MAP"}, {"VC_Range", "VC Range"}, {"VC_pos"},
    {"Dir_Spacing", "Dir Spacing"}, {nullptr}, {nullptr}, {"Power_On_Delay", "Power On Delay"},
    {"Power_On_Level", "Power ON Level"}, {"OutMode", "Output Mode"}, {"Switch_Tone", "Switch Tone"},
    {"Low_Batt_Warning", "Low Batt Warning"}, {"Tone_Frequency", "Tone Frequency"},
    {"Tone_Level", "Tone Level"}, {"Auto_Tcoil", "Auto TCoil"}, {"AlgVer_Major", "AlgVer Major"},
    {"AlgVer_Minor", "AlgVer Minor"},
};

// Brisko's and VX3's per-program entries.
constexpr PgmKeyRow briskoParams[] = {
    {"input_mux"}, {"preamp_gain"}, {"CA_ratio", "Channel A Ratio"}, {"CB_ratio", "Channel B Ratio"},
    {"CC_ratio", "Channel C Ratio"}, {"CD_ratio", "Channel D Ratio"},
    {"CA_threshold", "Channel A threshold"}, {"CB_threshold", "Channel B threshold"},
    {"CC_threshold", "Channel C threshold"}, {"CD_threshold", "Channel D threshold"},
    {"time_const", "Time Constant"}, {"Noise_Reduction", "Noise Reduction"},
    {"BEQ1_gain", "BEQ1"}, {"BEQ2_gain", "BEQ2"}, {"BEQ3_gain", "BEQ3"}, {"BEQ4_gain", "BEQ4"},
    {"BEQ5_gain", "BEQ5"}, {"BEQ6_gain", "BEQ6"}, {"BEQ7_gain", "BEQ7"}, {"BEQ8_gain", "BEQ8"},
    {"BEQ9_gain", "BEQ9"}, {"BEQ10_gain", "BEQ10"}, {"BEQ11_gain", "BEQ11"}, {"BEQ12_gain", "BEQ12"},
    {"matrix_gain", "Matrix Gain"}, {"MPO_level"}, {"FBC_Enable", "FBC"},
};

// Two preamp gains, two ratios and a single threshold stand before the BEQ rows, so BEQ1_gain is
// at position 8 here but at 12 in briskoParams.
constexpr PgmKeyRow tarnParams[] = {
    {"input_mux"}, {"preamp_gain0"}, {"preamp_gain1"}, {"CRL", "Channel A Ratio"}, {"CRH", "Channel B Ratio"},
    {"threshold"}, {"Low_Cut"}, {"High_Cut"},
    {"BEQ1_gain", "BEQ1"}, {"BEQ2_gain", "BEQ2"}, {"BEQ3_gain", "BEQ3"}, {"BEQ4_gain", "BEQ4"},
    {"BEQ5_gain", "BEQ5"}, {"BEQ6_gain", "BEQ6"}, {"BEQ7_gain", "BEQ7"}, {"BEQ8_gain", "BEQ8"},
    {"BEQ9_gain", "BEQ9"}, {"BEQ10_gain", "BEQ10"}, {"BEQ11_gain", "BEQ11"}, {"BEQ12_gain", "BEQ12"},
    {"matrix_gain", "Matrix Gain"}, {"MPO_level"}, {"FBC_Enable", "FBC"}, {"Mic_Cal"},
};

// Channel_Config at position 11 pushes CoilPGM to 12, one further than in the Tarn rows. VC_Pos
// and VC_pos differ only in case, which QString keys in a QMap keep apart.
constexpr PgmKeyRow halcyra450Config[] = {
    {"number_of_programs"}, {"VC_MAP"}, {"VC_Range"}, {"VC_Pos", "VC_pos"}, {"TK_MAP"}, {"HC_MAP"},
    {"LC_MAP"}, {"MPO_MAP"}, {"T1_DIR"}, {"T2_DIR"}, {"T3_DIR"}, {"Channel_Config"}, {"CoilPGM"},
    {"Dir_Spacing"}, {"OutMode"}, {"Switch_Tone"}, {"Low_Batt_Warning"}, {"Tone_Frequency"},
    {"Tone_Level"}, {"ATC"}, {"TimeConstants"}, {"Mic_Expansion"}, {"T1_POS"}, {"T2_POS"}, {"T3_POS"},
};

// Four ratios share the one threshold row.
constexpr PgmKeyRow halcyra450Params[] = {
    {"input_mux"}, {"preamp_gain0"}, {"preamp_gain1"}, {"CA_ratio"}, {"CB_ratio"}, {"CC_ratio"},
    {"CD_ratio"}, {"threshold"}, {"Low_Cut"}, {"High_Cut"}, {"Noise_Reduction"}, {"BEQ1_gain"},
    {"BEQ2_gain"}, {"BEQ3_gain"}, {"BEQ4_gain"}, {"BEQ5_gain"}, {"BEQ6_gain"}, {"BEQ7_gain"},
    {"BEQ8_gain"}, {"BEQ9_gain"}, {"BEQ10_gain"}, {"BEQ11_gain"}, {"BEQ12_gain"}, {"matrix_gain"},
    {"MPO_level"}, {"FBC_Enable"}, {"Cal_Input"}, {"Mic_Cal"},
};

// Unlike briskoConfig this has no VC_Range row, so VC_pos is at position 3 instead of 4.
constexpr PgmKeyRow vx3Config[] = {
    {"number_of_programs"}, {"program_switch_mode"}, {"VC_MAP"}, {"VC_pos"}, {"Dir_Spacing", "Dir Spacing"},
    {"OutMode", "Output Mode"}, {"Switch_Tone", "Switch Tone"}, {"Low_Batt_Warning", "Low Batt Warning"},
    {"Tone_Frequency", "Tone Frequency"}, {"Tone_Level", "Tone Level"},
};

} // namespace

// The configuration list comes first and the per-program list second; exchanged, they would still
// compile.
const PgmFamilyKeys pgmKeysBrisko = {pgmKeyList(briskoConfig), pgmKeyList(briskoParams)};
const PgmFamilyKeys pgmKeysTarn = {pgmKeyList(pgmTarnConfigRows), pgmKeyList(tarnParams)};
const PgmFamilyKeys pgmKeysHalcyra450 = {pgmKeyList(halcyra450Config), pgmKeyList(halcyra450Params)};
// VX3 has its own configuration but shares briskoParams, so an edit there for Brisko changes VX3
// too.
const PgmFamilyKeys pgmKeysVX3 = {pgmKeyList(vx3Config), pgmKeyList(briskoParams)};
