// Factory defaults of the VarnellEG, Halcyra450, Velion4, Velion6, Velion8 and
// Velion16 families, every value as decimal text, in the order they are stored.
#include "instrument/genericamp.h"

#include "instrument/factorydefaults.h"

using namespace factorydefaults;

namespace
{

// BEQ1_gain to BEQ12_gain of the Halcyra450 and Velion families.
Entries velionBands()
{
    // Entry order is storing order, so the list runs from BEQ1 up: 8, 9, 10, 10, then 12 for BEQ5
    // to BEQ12, both ends of the run included. Four program lists take these values, so a change
    // here reaches Halcyra450, Velion4, Velion6 and Velion8 alike.
    return entries(
               { { "BEQ1_gain", 8 }, { "BEQ2_gain", 9 }, { "BEQ3_gain", 10 }, { "BEQ4_gain", 10 } })
        + run("BEQ", 5, 12, "_gain", 12);
}

} // namespace

// applyHardCodedDefaults runs a family's config defaults once and then its program defaults for
// each index from 0 up to getMaxProgramCount(). It tests only the config pointer before calling
// both, so a family that has one of the pair must have the other.
void GenericAmp::setConfigDefaultsVarnellEG()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 3 }, { "VC_MAP", 0 }, { "VC_Mode", 2 },
            { "VC_NumSteps", 0 }, { "VC_Stepsize", 0 }, { "VC_pos", 0 }, { "SW_Mode", 0 },
            { "Switch_Tone", 1 }, { "Low_Batt_Warning", 1 }, { "Tone_Frequency", 3 },
            { "Tone_Level", 2 }, { "ATC", 0 }, { "CoilPGM", 0 }, { "TKCal", 0 } }));
}

// The bands are written out instead of taken from velionBands() because BEQ4_gain is 12 here and
// 10 there. The run over CR has an empty suffix and so gives the bare names CR1 to CR4. input_mux
// comes before every gain in the list.
void GenericAmp::setProgramDefaultsVarnellEG(int program)
{
    setProgramTexts(*this, program,
        entries({ { "Low_Cut", 1 }, { "High_Cut", 1 }, { "Noise_Reduction", 1 } })
            + run("CR", 1, 4, "", 0)
            + entries({ { "Time_Constants", 7 }, { "Cal_Input", 0 }, { "threshold", 6 },
                { "FBC_Enable", 1 }, { "MPO_level", 0 }, { "input_mux", 1 }, { "BEQ1_gain", 8 },
                { "BEQ2_gain", 9 }, { "BEQ3_gain", 10 } })
            + run("BEQ", 4, 12, "_gain", 12)
            + entries({ { "matrix_gain", 20 }, { "preamp_gain0", 4 }, { "preamp_gain1", 4 } }));
}

// TimeConstants belongs to the configuration in this family, one value for the whole instrument,
// whereas Velion6 and Velion8 keep theirs in each program.
void GenericAmp::setConfigDefaultsHalcyra450()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 3 }, { "VC_MAP", 0 }, { "VC_Range", 0 }, { "TK_MAP", 0 },
            { "HC_MAP", 0 }, { "LC_MAP", 0 }, { "MPO_MAP", 0 }, { "T1_DIR", 0 }, { "T2_DIR", 0 },
            { "T3_DIR", 0 }, { "Channel_Config", 0 }, { "CoilPGM", 0 }, { "Dir_Spacing", 0 },
            { "MANF_ID", 0 }, { "OutMode", 0 }, { "Switch_Tone", 0 }, { "Low_Batt_Warning", 0 },
            { "Tone_Frequency", 1 }, { "Tone_Level", 1 }, { "ATC", 0 }, { "TimeConstants", 0 },
            { "Mic_Expansion", 0 } }));
}

// The four ratios are lettered CA to CD, so they are listed singly and not built by run(), which
// numbers its names. One threshold of 3 serves the program, and input_mux leads the list, ahead of
// the preamp, band and matrix gains.
void GenericAmp::setProgramDefaultsHalcyra450(int program)
{
    setProgramTexts(*this, program,
        entries({ { "input_mux", 1 }, { "preamp_gain0", 4 }, { "preamp_gain1", 4 },
            { "CA_ratio", 0 }, { "CB_ratio", 0 }, { "CC_ratio", 0 }, { "CD_ratio", 0 },
            { "threshold", 3 }, { "Low_Cut", 1 }, { "High_Cut", 1 }, { "Noise_Reduction", 1 } })
            + velionBands()
            + entries({ { "matrix_gain", 20 }, { "MPO_level", 0 }, { "FBC_Enable", 1 },
                { "Cal_Input", 0 }, { "Mic_Cal", 0 } }));
}

// Names are spelled per family and must be kept exactly: this one has Low_Battery_Warning,
// Output_Mode and VC_StartUp where Velion4 has Low_Batt_Warning, Out_Mode and VC_Startup. A list
// copied from a neighbour would store values under names that are not this family's.
void GenericAmp::setConfigDefaultsVelion6()
{
    setConfigTexts(*this,
        entries({ { "Auto_Telecoil_Enable", 0 }, { "Cal_Input", 0 }, { "Dir_Spacing", 0 },
            { "Low_Battery_Warning", 0 }, { "Mic_Cal", 0 }, { "number_of_programs", 3 },
            { "Output_Mode", 0 }, { "Power_On_Delay", 0 }, { "Power_On_Level", 0 },
            { "Program_Beep_Enable", 0 }, { "Program_StartUp", 0 }, { "Switch_Mode", 1 },
            { "Tone_Frequency", 1 }, { "Tone_Level", 1 }, { "VC_AnalogRange", 0 },
            { "VC_Enable", 0 }, { "VC_Mode", 2 }, { "VC_DigitalNumSteps", 0 }, { "VC_StartUp", 0 },
            { "VC_DigitalStepSize", 4 } }));
}

// Each run over C covers the six channels, so "_Ratio" with 4 gives C1_Ratio to C6_Ratio, all 4.
// With 12 bands, 24 channel values, 11 single ones, TimeConstants1 to TimeConstants6 and
// VcPosition, a program gets 54 entries. input_mux follows the bands but precedes the matrix and
// preamp gains.
void GenericAmp::setProgramDefaultsVelion6(int program)
{
    setProgramTexts(*this, program,
        velionBands() + run("C", 1, 6, "_ExpTK", 0) + run("C", 1, 6, "_MPO", 1)
            + run("C", 1, 6, "_Ratio", 4) + run("C", 1, 6, "_TK", 1)
            + entries({ { "Exp_Attack", 1 }, { "Exp_Ratio", 0 }, { "Exp_Release", 1 },
                { "FBC_Enable", 1 }, { "input_mux", 1 }, { "matrix_gain", 20 }, { "MPO_Attack", 1 },
                { "MPO_Release", 1 }, { "Noise_Reduction", 1 }, { "preamp_gain0", 4 },
                { "preamp_gain1", 4 } })
            + run("TimeConstants", 1, 6, "", 0) + entries({ { "VcPosition", 0 } }));
}

// Two programs are the default here, against three for Velion6. Time_Constants is a configuration
// value, so the program list of this family has none.
void GenericAmp::setConfigDefaultsVelion4()
{
    setConfigTexts(*this,
        entries({ { "ATC", 0 }, { "Auto_Save", 0 }, { "Cal_Input", 0 }, { "Dir_Spacing", 0 },
            { "Low_Batt_Warning", 0 }, { "MAP_HC", 0 }, { "MAP_LC", 0 }, { "MAP_MPO", 0 },
            { "MAP_TK", 0 }, { "Mic_Cal", 0 }, { "number_of_programs", 2 }, { "Power_On_Level", 0 },
            { "Power_On_Delay", 0 }, { "Program_StartUp", 0 }, { "Out_Mode", 0 },
            { "Switch_Mode", 1 }, { "Switch_Tone", 1 }, { "T1_DIR", 0 }, { "T2_DIR", 0 },
            { "Tone_Frequency", 1 }, { "Tone_Level", 1 }, { "Time_Constants", 0 },
            { "VC_AnalogRange", 0 }, { "VC_Beep_Enable", 0 }, { "VC_DigitalNumSteps", 0 },
            { "VC_DigitalStepSize", 4 }, { "VC_Enable", 0 }, { "VC_Mode", 2 }, { "VC_Startup", 0 },
            { "VC_Pos", 0 } }));
}

// Only the ratio is kept per channel, as C1_ratio to C4_ratio with a small r, unlike the C1_Ratio
// of Velion6 and Velion8. The threshold and MPO_level are single values for the whole program.
void GenericAmp::setProgramDefaultsVelion4(int program)
{
    setProgramTexts(*this, program,
        velionBands() + run("C", 1, 4, "_ratio", 0)
            + entries({ { "Expansion_Enable", 0 }, { "FBC_Enable", 1 }, { "High_Cut", 1 },
                { "input_mux", 1 }, { "Low_Cut", 1 }, { "matrix_gain", 20 }, { "MPO_level", 1 },
                { "Noise_Reduction", 1 }, { "preamp_gain0", 4 }, { "preamp_gain1", 4 },
                { "threshold", 0 } }));
}

// The analog and digital VC names carry an underscore between all their words here, as in
// VC_Digital_Stepsize, while Velion4 and Velion6 write VC_DigitalStepSize.
void GenericAmp::setConfigDefaultsVelion8()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 2 }, { "Switch_Mode", 1 }, { "VC_Mode", 3 },
            { "VC_Analog_Range", 0 }, { "VC_pos", 0 }, { "Dir_Spacing", 0 }, { "AD_Sens", 0 },
            { "Tone_Frequency", 1 }, { "Tone_Level", 1 }, { "Noise_Level", 1 }, { "ATC", 0 },
            { "POL", 0 }, { "POD", 0 }, { "Cal_Input", 0 }, { "Mic_Cal", 0 }, { "EnableHPmode", 0 },
            { "AutoSave_Enable", 0 }, { "Program_Prompt_Mode", 0 }, { "Warning_Prompt_Mode", 0 },
            { "VC_Prompt_Mode", 0 }, { "PGM_Startup", 0 }, { "VC_Enable", 0 },
            { "VC_Digital_Numsteps", 0 }, { "VC_Digital_Startup", 0 },
            { "VC_Digital_Stepsize", 0 } }));
}

// input_mux is 0 in this family, not the 1 of the smaller Velions, and is stored first. Eight
// channels with three values each, twelve bands and seven single entries make 43 per program.
void GenericAmp::setProgramDefaultsVelion8(int program)
{
    setProgramTexts(*this, program,
        entries({ { "input_mux", 0 }, { "preamp_gain0", 4 }, { "preamp_gain1", 4 } })
            + run("C", 1, 8, "_Ratio", 4) + run("C", 1, 8, "_TK", 1) + run("C", 1, 8, "_MPO", 1)
            + velionBands()
            + entries({ { "matrix_gain", 20 }, { "Noise_Reduction", 1 }, { "FBC_Enable", 1 },
                { "TimeConstants", 0 } }));
}

// The program count is called Num_Programs in this family, not number_of_programs. Many settings
// start at values other than 0, so an entry dropped from this list cannot be assumed to mean zero.
void GenericAmp::setConfigDefaultsVelion16()
{
    setConfigTexts(*this,
        entries({ { "Switch_Mode", 3 }, { "VC_Mode", 3 }, { "VC_Enable", 1 }, { "Auto_Save", 1 },
            { "VC_Prompt_Mode", 2 }, { "Program_Prompt_Mode", 2 }, { "Warning_Prompt_Mode", 2 },
            { "Power_On_VC", 2 }, { "Power_On_Program", 5 }, { "VC_Num_Steps", 5 },
            { "VC_Step_Size", 5 }, { "VC_Analog_Range", 4 }, { "Num_Programs", 2 },
            { "Prompt_Level", 6 }, { "Tone_Frequency", 3 }, { "Dir_Spacing", 7 },
            { "Dir_Mic_Cal", 31 }, { "Dir_Mic_Cal_Input", 1 }, { "ADir_Sensitivity", 3 },
            { "Auto_Telecoil", 0 }, { "Pulsegate_Mode", 2 }, { "Pulsegate_Sensitivity", 1 },
            { "Power_On_Level", 3 }, { "Power_On_Delay", 3 }, { "Noise_Level", 7 },
            { "High_Power_Mode", 1 }, { "test", 0 } }));
}

// This family shares no band list with the others: it has 16 bands, and their number stands at the
// end of the name.
void GenericAmp::setProgramDefaultsVelion16(int program)
{
    Entries list = entries({ { "Input_Mux", 13 }, { "Preamp_Gain_1", 12 }, { "Preamp_Gain_2", 12 },
        { "Preamp_Gain_Digital_1", 3 }, { "Preamp_Gain_Digital_2", 3 }, { "Matrix_Gain", 47 },
        { "Feedback_Canceller", 2 }, { "Noise_Reduction", 4 }, { "Low_Level_Expansion", 1 } });
    // Each pass adds the five values of one band, so band 3 gives BEQ_Gain_3, Comp_Ratio_3,
    // Comp_Time_Consts_3, Comp_Threshold_3 and MPO_Threshold_3. Sixteen passes make 80 entries, 92
    // with the nine before and the three after.
    for (int band = 1; band <= 16; ++band) {
        const QString n = QString::number(band);
        list += Entries { { "BEQ_Gain_" + n, 20 }, { "Comp_Ratio_" + n, 35 },
            { "Comp_Time_Consts_" + n, 8 }, { "Comp_Threshold_" + n, 22 },
            { "MPO_Threshold_" + n, 11 } };
    }
    list += entries({ { "MPO_Attack", 3 }, { "MPO_Release", 3 }, { "Input_Filter_Low_Cut", 9 } });
    // Nothing is stored until this call; the lines above only build the list, with Input_Mux at
    // its head.
    setProgramTexts(*this, program, list);
}
