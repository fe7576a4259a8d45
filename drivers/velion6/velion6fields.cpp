/*
 * Holds the text names of the record rows and the upper limits of the common fields, as constant
 * arrays that pair by index with the member-pointer tables of the header. A name and its row share
 * an index, so reordering one side alone would attach names or limits to the wrong fields without
 * any build error.
 */
#include "drivers/velion6/velion6fields.h"

namespace velion6
{

const char *const bandNames[bandRowCount]
    = { "BEQ1_gain", "BEQ2_gain", "BEQ3_gain", "BEQ4_gain", "BEQ5_gain", "BEQ6_gain", "BEQ7_gain",
          "BEQ8_gain", "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain" };
const char *const expTkNames[channelRowCount]
    = { "C1_ExpTK", "C2_ExpTK", "C3_ExpTK", "C4_ExpTK", "C5_ExpTK", "C6_ExpTK" };
const char *const mpoNames[channelRowCount]
    = { "C1_MPO", "C2_MPO", "C3_MPO", "C4_MPO", "C5_MPO", "C6_MPO" };
const char *const tkNames[channelRowCount]
    = { "C1_TK", "C2_TK", "C3_TK", "C4_TK", "C5_TK", "C6_TK" };
const char *const ratioNames[channelRowCount]
    = { "C1_Ratio", "C2_Ratio", "C3_Ratio", "C4_Ratio", "C5_Ratio", "C6_Ratio" };
const char *const lowGainNames[channelRowCount]
    = { "C1_LowGain", "C2_LowGain", "C3_LowGain", "C4_LowGain", "C5_LowGain", "C6_LowGain" };
const char *const highGainNames[channelRowCount]
    = { "C1_HighGain", "C2_HighGain", "C3_HighGain", "C4_HighGain", "C5_HighGain", "C6_HighGain" };
const char *const commonNames[commonRowCount] = { "Exp_Attack", "Exp_Ratio", "Exp_Release",
    "FBC_Enable", "input_mux", "matrix_gain", "MPO_Attack", "MPO_Release", "Noise_Reduction",
    "preamp_gain0", "preamp_gain1", "TimeConstants1", "TimeConstants2", "TimeConstants3",
    "TimeConstants4", "TimeConstants5", "TimeConstants6" };
// Entry i limits entry i of commonNames: input_mux, at index 4, goes up to 14 and matrix_gain, at
// index 5, up to 47.
const int16_t commonHighBounds[commonRowCount]
    = { 7, 3, 7, 1, 14, 47, 3, 3, 3, 7, 7, 8, 8, 8, 8, 8, 8 };

} // namespace velion6
