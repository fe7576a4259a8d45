/*
 * Holds the tables that tie each configuration and program value name to its word, start bit and
 * width, and hands them out as ranges for a range-based for loop. Packing and unpacking both walk
 * the same table, so changing an entry moves the value in both directions at once, and with it the
 * meaning of pages already stored in an instrument. No entry crosses a 32-bit word: bit plus width
 * is at most 32, and no two entries of a table overlap. New entries must keep to both rules.
 */
#include "chipcore/velion16/velion16layout.h"

namespace velion16layout
{

namespace
{

// Configuration page, words 0 to 2.
const Field configTable[] = {
    { "Switch_Mode", 0, 0, 2 },
    { "VC_Mode", 0, 2, 2 },
    { "VC_Enable", 0, 4, 1 },
    { "VC_Prompt_Mode", 0, 5, 3 },
    { "Program_Prompt_Mode", 0, 8, 2 },
    { "Warning_Prompt_Mode", 0, 10, 2 },
    { "Power_On_VC", 0, 12, 5 },
    { "Power_On_Program", 0, 17, 3 },
    { "VC_Num_Steps", 0, 20, 3 },
    { "VC_Step_Size", 0, 23, 3 },
    { "VC_Analog_Range", 0, 26, 3 },
    { "Num_Programs", 0, 29, 3 },
    { "Prompt_Level", 1, 0, 3 },
    { "Tone_Frequency", 1, 3, 3 },
    { "Dir_Spacing", 1, 7, 3 },
    { "Dir_Mic_Cal", 1, 10, 5 },
    { "Dir_Mic_Cal_Input", 1, 15, 1 },
    { "ADir_Sensitivity", 1, 16, 2 },
    { "Auto_Telecoil", 1, 18, 1 },
    { "Pulsegate_Mode", 1, 19, 2 },
    { "Pulsegate_Sensitivity", 1, 21, 2 },
    { "Power_On_Level", 1, 23, 2 },
    { "Power_On_Delay", 1, 25, 2 },
    { "Noise_Level", 1, 27, 3 },
    { "High_Power_Mode", 1, 30, 1 },
    { "Auto_Save", 1, 31, 1 },
};

// Program page, words 0 to 13; Matrix_Gain is split over two fields of its own.
const Field programTable[] = {
    { "Input_Mux", 0, 0, 4 },
    { "Preamp_Gain_1", 0, 4, 4 },
    { "Preamp_Gain_2", 0, 8, 4 },
    { "Preamp_Gain_Digital_1", 0, 12, 2 },
    { "Preamp_Gain_Digital_2", 0, 14, 2 },
    { "Feedback_Canceller", 0, 22, 2 },
    { "Noise_Reduction", 0, 24, 3 },
    { "Low_Level_Expansion", 0, 27, 1 },
    { "BEQ_Gain_1", 1, 0, 5 },
    { "BEQ_Gain_2", 1, 5, 5 },
    { "BEQ_Gain_3", 1, 10, 5 },
    { "BEQ_Gain_4", 1, 15, 5 },
    { "BEQ_Gain_5", 1, 20, 5 },
    { "BEQ_Gain_6", 1, 25, 5 },
    { "BEQ_Gain_7", 2, 0, 5 },
    { "BEQ_Gain_8", 2, 5, 5 },
    { "BEQ_Gain_9", 2, 10, 5 },
    { "BEQ_Gain_10", 2, 15, 5 },
    { "BEQ_Gain_11", 2, 20, 5 },
    { "BEQ_Gain_12", 2, 25, 5 },
    { "BEQ_Gain_13", 3, 0, 5 },
    { "BEQ_Gain_14", 3, 5, 5 },
    { "BEQ_Gain_15", 3, 10, 5 },
    { "BEQ_Gain_16", 3, 15, 5 },
    { "Comp_Ratio_1", 3, 20, 6 },
    { "Comp_Ratio_2", 3, 26, 6 },
    { "Comp_Ratio_3", 4, 0, 6 },
    { "Comp_Ratio_4", 4, 6, 6 },
    { "Comp_Ratio_5", 4, 12, 6 },
    { "Comp_Ratio_6", 4, 18, 6 },
    { "Comp_Ratio_7", 4, 24, 6 },
    { "Comp_Ratio_8", 5, 0, 6 },
    { "Comp_Ratio_9", 5, 6, 6 },
    { "Comp_Ratio_10", 5, 12, 6 },
    { "Comp_Ratio_11", 5, 18, 6 },
    { "Comp_Ratio_12", 5, 24, 6 },
    { "Comp_Ratio_13", 6, 0, 6 },
    { "Comp_Ratio_14", 6, 6, 6 },
    { "Comp_Ratio_15", 6, 12, 6 },
    { "Comp_Ratio_16", 6, 18, 6 },
    { "Comp_Time_Consts_1", 6, 24, 4 },
    { "Comp_Time_Consts_2", 6, 28, 4 },
    { "Comp_Time_Consts_3", 7, 0, 4 },
    { "Comp_Time_Consts_4", 7, 4, 4 },
    { "Comp_Time_Consts_5", 7, 8, 4 },
    { "Comp_Time_Consts_6", 7, 12, 4 },
    { "Comp_Time_Consts_7", 7, 16, 4 },
    { "Comp_Time_Consts_8", 7, 20, 4 },
    { "Comp_Time_Consts_9", 7, 24, 4 },
    { "Comp_Time_Consts_10", 7, 28, 4 },
    { "Comp_Time_Consts_11", 8, 0, 4 },
    { "Comp_Time_Consts_12", 8, 4, 4 },
    { "Comp_Time_Consts_13", 8, 8, 4 },
    { "Comp_Time_Consts_14", 8, 12, 4 },
    { "Comp_Time_Consts_15", 8, 16, 4 },
    { "Comp_Time_Consts_16", 8, 20, 4 },
    { "Comp_Threshold_1", 8, 24, 5 },
    { "Comp_Threshold_2", 9, 0, 5 },
    { "Comp_Threshold_3", 9, 5, 5 },
    { "Comp_Threshold_4", 9, 10, 5 },
    { "Comp_Threshold_5", 9, 15, 5 },
    { "Comp_Threshold_6", 9, 20, 5 },
    { "Comp_Threshold_7", 9, 25, 5 },
    { "Comp_Threshold_8", 10, 0, 5 },
    { "Comp_Threshold_9", 10, 5, 5 },
    { "Comp_Threshold_10", 10, 10, 5 },
    { "Comp_Threshold_11", 10, 15, 5 },
    { "Comp_Threshold_12", 10, 20, 5 },
    { "Comp_Threshold_13", 10, 25, 5 },
    { "Comp_Threshold_14", 11, 0, 5 },
    { "Comp_Threshold_15", 11, 5, 5 },
    { "Comp_Threshold_16", 11, 10, 5 },
    { "MPO_Threshold_1", 11, 15, 4 },
    { "MPO_Threshold_2", 11, 19, 4 },
    { "MPO_Threshold_3", 11, 23, 4 },
    { "MPO_Threshold_4", 11, 27, 4 },
    { "MPO_Threshold_5", 12, 0, 4 },
    { "MPO_Threshold_6", 12, 4, 4 },
    { "MPO_Threshold_7", 12, 8, 4 },
    { "MPO_Threshold_8", 12, 12, 4 },
    { "MPO_Threshold_9", 12, 16, 4 },
    { "MPO_Threshold_10", 12, 20, 4 },
    { "MPO_Threshold_11", 12, 24, 4 },
    { "MPO_Threshold_12", 12, 28, 4 },
    { "MPO_Threshold_13", 13, 0, 4 },
    { "MPO_Threshold_14", 13, 4, 4 },
    { "MPO_Threshold_15", 13, 8, 4 },
    { "MPO_Threshold_16", 13, 12, 4 },
    { "MPO_Attack", 13, 16, 3 },
    { "MPO_Release", 13, 19, 3 },
    { "Input_Filter_Low_Cut", 13, 28, 4 },
};

} // namespace

// The count comes from the array itself, so a new row is picked up without further change. The
// range points into a constant table that lives as long as the program, so callers may keep it. As
// an example of a row, VC_Num_Steps at word 0, bit 20, width 3 stores the value 3 by setting bits
// 20 and 21. Word 1 leaves bit 6 uncovered.
Fields configFields()
{
    return { configTable, sizeof(configTable) / sizeof(configTable[0]) };
}

// Bits 16 to 21 of word 0 are left out because the two parts of Matrix_Gain go there; a row placed
// on them would clash with packParams. Fields move to the next word when they no longer fit:
// BEQ_Gain_6 ends at bit 29 of word 1, so BEQ_Gain_7 starts word 2. The names are also lookup
// keys. The modeller builds the per-channel ones from a prefix and a number from 1 to 16 and reads
// a missing name as 0, so a renamed row would change the curve without an error.
Fields programFields()
{
    return { programTable, sizeof(programTable) / sizeof(programTable[0]) };
}

} // namespace velion16layout
