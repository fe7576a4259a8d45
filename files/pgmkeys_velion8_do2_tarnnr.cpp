// PGM keys of the Velion8, DO2 and TarnNR families.
#include "files/pgmfamilykeys.h"

namespace
{

// The rows carry one string each. The names resemble those of Velion4 without matching them, for
// example VC_Digital_Numsteps against VC_DigitalNumSteps, so rows cannot be copied between the
// two.
constexpr PgmKeyRow velion8Config[] = {
    { "AutoSave_Enable" },
    { "ATC" },
    { "EnableHPmode" },
    { "Noise_Level" },
    { "POD" },
    { "POL" },
    { "AD_Sens" },
    { "number_of_programs" },
    { "PGM_Startup" },
    { "Switch_Mode" },
    { "Program_Prompt_Mode" },
    { "Warning_Prompt_Mode" },
    { "Tone_Frequency" },
    { "Tone_Level" },
    { "VC_Enable" },
    { "VC_Analog_Range" },
    { "VC_Mode" },
    { "VC_Digital_Numsteps" },
    { "VC_Digital_Startup" },
    { "VC_Digital_Stepsize" },
    { "VC_Prompt_Mode" },
    { "VC_pos" },
};

// These are the first seven rows of vx3Config in the same order; the battery warning and the two
// tone rows that follow there are left out.
constexpr PgmKeyRow do2Config[] = {
    { "number_of_programs" },
    { "program_switch_mode" },
    { "VC_MAP" },
    { "VC_pos" },
    { "Dir_Spacing", "Dir Spacing" },
    { "OutMode", "Output Mode" },
    { "Switch_Tone", "Switch Tone" },
};

// This matches briskoParams row by row except at position 11, where expansion takes the place of
// Noise_Reduction.
constexpr PgmKeyRow do2Params[] = {
    { "input_mux" },
    { "preamp_gain" },
    { "CA_ratio", "Channel A Ratio" },
    { "CB_ratio", "Channel B Ratio" },
    { "CC_ratio", "Channel C Ratio" },
    { "CD_ratio", "Channel D Ratio" },
    { "CA_threshold", "Channel A threshold" },
    { "CB_threshold", "Channel B threshold" },
    { "CC_threshold", "Channel C threshold" },
    { "CD_threshold", "Channel D threshold" },
    { "time_const", "Time Constant" },
    { "expansion", "Expansion" },
    { "BEQ1_gain", "BEQ1" },
    { "BEQ2_gain", "BEQ2" },
    { "BEQ3_gain", "BEQ3" },
    { "BEQ4_gain", "BEQ4" },
    { "BEQ5_gain", "BEQ5" },
    { "BEQ6_gain", "BEQ6" },
    { "BEQ7_gain", "BEQ7" },
    { "BEQ8_gain", "BEQ8" },
    { "BEQ9_gain", "BEQ9" },
    { "BEQ10_gain", "BEQ10" },
    { "BEQ11_gain", "BEQ11" },
    { "BEQ12_gain", "BEQ12" },
    { "matrix_gain", "Matrix Gain" },
    { "MPO_level" },
    { "FBC_Enable", "FBC" },
};

// Compared with tarnParams, Noise_Reduction is inserted at position 8, so BEQ1_gain moves from 8
// to 9 and the list has 25 rows instead of 24.
constexpr PgmKeyRow tarnNrParams[] = {
    { "input_mux" },
    { "preamp_gain0" },
    { "preamp_gain1" },
    { "CRL", "Channel A Ratio" },
    { "CRH", "Channel B Ratio" },
    { "threshold" },
    { "Low_Cut" },
    { "High_Cut" },
    { "Noise_Reduction" },
    { "BEQ1_gain", "BEQ1" },
    { "BEQ2_gain", "BEQ2" },
    { "BEQ3_gain", "BEQ3" },
    { "BEQ4_gain", "BEQ4" },
    { "BEQ5_gain", "BEQ5" },
    { "BEQ6_gain", "BEQ6" },
    { "BEQ7_gain", "BEQ7" },
    { "BEQ8_gain", "BEQ8" },
    { "BEQ9_gain", "BEQ9" },
    { "BEQ10_gain", "BEQ10" },
    { "BEQ11_gain", "BEQ11" },
    { "BEQ12_gain", "BEQ12" },
    { "matrix_gain", "Matrix Gain" },
    { "MPO_level" },
    { "FBC_Enable", "FBC" },
    { "Mic_Cal" },
};

} // namespace

// The per-program rows are defined with the Cadmo family in another file. They consist of
// constants and so are filled before any dynamic initialization, whatever the order of the files.
const PgmFamilyKeys pgmKeysVelion8 = { pgmKeyList(velion8Config), pgmKeyList(pgmCadmoProgramRows) };
const PgmFamilyKeys pgmKeysDO2 = { pgmKeyList(do2Config), pgmKeyList(do2Params) };
// Only the per-program rows are TarnNR's own; the configuration rows are Tarn's.
const PgmFamilyKeys pgmKeysTarnNR = { pgmKeyList(pgmTarnConfigRows), pgmKeyList(tarnNrParams) };
