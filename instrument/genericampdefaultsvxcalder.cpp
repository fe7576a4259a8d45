// Factory defaults of the VO1, DO2, VX3, Brisko, Tarn, TarnNR, Halcyra, Cadmo,
// Miravo and Calder families, in the order they are stored: each program list
// stores the input selection before the gains whose checks look at it.
#include "instrument/genericamp.h"

#include "instrument/amptypecode.h"
#include "instrument/factorydefaults.h"

using namespace AmpTypeCode;

using namespace factorydefaults;

namespace
{

// BEQ1_gain to BEQ12_gain of the VX3, Brisko, Tarn and Halcyra families.
Entries classicBands()
{
    // BEQ4_gain is already 12 here, where the Velion list still has 10, so the two lists cannot
    // replace each other. DO2 and TarnNR programs use these bands as well, and Tarn and Halcyra
    // get them through tarnProgramTail(); a change reaches all of them.
    return entries({ { "BEQ1_gain", 8 }, { "BEQ2_gain", 9 }, { "BEQ3_gain", 10 } })
        + run("BEQ", 4, 12, "_gain", 12);
}

// Configuration shared by Tarn and TarnNR. VC_MAP is the one value that differs, 1 for Tarn and 0
// for TarnNR, and so it is the parameter.
Entries tarnConfig(int vcMap)
{
    return entries({ { "number_of_programs", 3 }, { "TimeConstants", 7 }, { "ATC", 0 },
        { "CoilPGM", 4 }, { "HC_MAP", 0 }, { "LC_MAP", 0 }, { "MPO_MAP", 0 }, { "TK_MAP", 0 },
        { "T1_DIR", 0 }, { "T2_DIR", 0 }, { "T3_DIR", 0 }, { "VC_MAP", vcMap },
        { "Low_Batt_Warning", 1 }, { "MANF_ID", 0 }, { "Mic_Expansion", 0 }, { "OutMode", 0 },
        { "Switch_Tone", 1 }, { "Tone_Frequency", 3 }, { "Tone_Level", 2 }, { "VC_Range", 2 } });
}

// The tail of the Tarn, TarnNR and Halcyra programs from the input selection on.
Entries tarnProgramTail()
{
    // input_mux has to stay at the head: the bands, matrix_gain and both preamp gains follow it,
    // and the checks on gains look at the input selection already stored.
    return entries({ { "input_mux", 1 } }) + classicBands()
        + entries({ { "High_Cut", 1 }, { "Low_Cut", 1 }, { "matrix_gain", 20 }, { "Mic_Cal", 20 },
            { "preamp_gain0", 4 }, { "preamp_gain1", 4 } });
}

// The four ratios start at 0 in every family that calls this, while the threshold is the family's
// own and goes to all four channels alike: 6 for DO2, 4 for VX3 and 3 for Brisko.
Entries ratiosAndThresholds(int threshold)
{
    return entries({ { "CA_ratio", 0 }, { "CB_ratio", 0 }, { "CC_ratio", 0 }, { "CD_ratio", 0 },
        { "CA_threshold", threshold }, { "CB_threshold", threshold }, { "CC_threshold", threshold },
        { "CD_threshold", threshold } });
}

} // namespace

// All the MAP and trim_dir entries start at 0, and the single program is the default count.
void GenericAmp::setConfigDefaultsVO1()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 1 }, { "program_switch_mode", 0 }, { "VC_MAP", 0 },
            { "HPFO_MAP", 0 }, { "HPFC_MAP", 0 }, { "FBN_MAP", 0 }, { "HCR_MAP", 0 },
            { "HCTH_MAP", 0 }, { "LCR_MAP", 0 }, { "LCTH_MAP", 0 }, { "LPF_MAP", 0 },
            { "MPO_MAP", 0 }, { "TG_MAP", 0 }, { "trim_dir_1", 0 }, { "trim_dir_2", 0 },
            { "trim_dir_3", 0 }, { "trim_dir_4", 0 }, { "aux1", 0 }, { "aux3", 0 },
            { "MANF_ID", 0 } }));
}

// The list is built in three parts so that input_mux, the last entry of the first part, is stored
// before the EQ gains of the loop and before matrix_gain and preamp_gain in the third.
void GenericAmp::setProgramDefaultsVO1(int program)
{
    Entries list = entries({ { "hp_filter_corner", 0 }, { "lp_filter_corner", 0 }, { "aux2", 0 },
        { "feedback_notch", 0 }, { "channel_crossover", 2 }, { "HC_ratio", 0 },
        { "HC_threshold", 2 }, { "HC_time_const", 7 }, { "LC_ratio", 0 }, { "LC_threshold", 2 },
        { "LC_time_const", 7 }, { "MPO_level", 0 }, { "input_mux", 3 } });
    // The frequency is part of the name, so 1000 gives EQ1000_gain. The steps are 500 up to 5000
    // and then jump to 6500, with no EQ5500_gain or EQ6000_gain, which is why the values are
    // listed and not counted.
    for (int hz : { 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6500 })
        list.append({ QString("EQ%1_gain").arg(hz), 4 });
    list += entries({ { "MPO_time_const", 0 }, { "LC_expansion", 0 }, { "HC_expansion", 0 },
        { "matrix_gain", 20 }, { "preamp_gain", 4 }, { "hp_filter_order", 1 },
        { "FBC_Enable", 1 } });
    setProgramTexts(*this, program, list);
}

// restoreDefaults sets the platform ID for this family before these values are stored, a step it
// takes for no other type.
void GenericAmp::setConfigDefaultsDO2()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 1 }, { "program_switch_mode", 0 },
            { "FB_Filter_Config", 1 }, { "Dir_Spacing", 0 }, { "Cal_Input", 0 }, { "MANF_ID", 0 },
            { "Mic_Cal", 0 }, { "OutMode", 0 }, { "Switch_Tone", 1 }, { "VC_MAP", 0 } }));
}

// This family has a single preamp_gain, not the preamp_gain0 and preamp_gain1 pair of the Tarn
// families. Eight ratios and thresholds, four settings, twelve bands and three closing values make
// 27 entries.
void GenericAmp::setProgramDefaultsDO2(int program)
{
    setProgramTexts(*this, program,
        ratiosAndThresholds(6)
            + entries(
                { { "expansion", 0 }, { "time_const", 7 }, { "MPO_level", 0 }, { "input_mux", 1 } })
            + classicBands()
            + entries({ { "matrix_gain", 20 }, { "preamp_gain", 1 }, { "FBC_Enable", 0 } }));
}

// Tone_Level is 3 here and 2 in the Brisko and Tarn lists, although Tone_Frequency is 3 in all of
// them.
void GenericAmp::setConfigDefaultsVX3()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 1 }, { "VC_MAP", 0 }, { "program_switch_mode", 0 },
            { "Dir_Spacing", 0 }, { "MANF_ID", 0 }, { "Low_Batt_Warning", 1 },
            { "FB_Filter_Config", 1 }, { "Switch_Tone", 1 }, { "Tone_Frequency", 3 },
            { "Tone_Level", 3 } }));
}

// Apart from the order of the last three entries, this differs from the Brisko program in its
// values only: threshold 4 against 3, matrix_gain 20 against 15, and FBC_Enable 0 against 1.
void GenericAmp::setProgramDefaultsVX3(int program)
{
    setProgramTexts(*this, program,
        ratiosAndThresholds(4)
            + entries({ { "Noise_Reduction", 1 }, { "time_const", 7 }, { "MPO_level", 1 },
                { "input_mux", 1 } })
            + classicBands()
            + entries({ { "FBC_Enable", 0 }, { "matrix_gain", 20 }, { "preamp_gain", 1 } }));
}

void GenericAmp::setConfigDefaultsBrisko()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 1 }, { "program_switch_mode", 0 }, { "Dir_Spacing", 0 },
            { "MANF_ID", 0 }, { "Auto_Tcoil", 0 }, { "Low_Batt_Warning", 1 },
            { "Power_On_Delay", 1 }, { "Power_On_Level", 0 }, { "Switch_Tone", 1 },
            { "Tone_Frequency", 3 }, { "Tone_Level", 2 }, { "VC_MAP", 0 }, { "VC_Range", 2 } }));
    // The start position is asked of the family library and not written here as a number. When
    // restoreDefaults leads here, it has already requested the simulation interface, so no
    // instrument is needed for the answer.
    setVcStartupFromLibrary(*this);
}

// FBC_Enable starts at 1 here, while DO2 and VX3 start it at 0.
void GenericAmp::setProgramDefaultsBrisko(int program)
{
    setProgramTexts(*this, program,
        ratiosAndThresholds(3)
            + entries({ { "Noise_Reduction", 1 }, { "time_const", 7 }, { "MPO_level", 1 },
                { "input_mux", 1 } })
            + classicBands()
            + entries({ { "matrix_gain", 15 }, { "preamp_gain", 1 }, { "FBC_Enable", 1 } }));
}

void GenericAmp::setConfigDefaultsTarn()
{
    setConfigTexts(*this, tarnConfig(1));
}

// The six values of the head are the family's own, and everything from input_mux on comes from
// tarnProgramTail(), which Halcyra uses too.
void GenericAmp::setProgramDefaultsTarn(int program)
{
    setProgramTexts(*this, program,
        entries({ { "CRL", 0 }, { "CRH", 0 }, { "Cal_Input", 0 }, { "threshold", 6 },
            { "FBC_Enable", 1 }, { "MPO_level", 0 } })
            + tarnProgramTail());
}

void GenericAmp::setConfigDefaultsTarnNR()
{
    setConfigTexts(*this, tarnConfig(0));
}

// TarnNR stores Low_Cut and High_Cut at the head of its list, so it writes out its own ending
// instead of calling tarnProgramTail(), which would store both again. A change to a value of that
// tail has to be repeated here if TarnNR is to follow it.
void GenericAmp::setProgramDefaultsTarnNR(int program)
{
    setProgramTexts(*this, program,
        entries({ { "Low_Cut", 1 }, { "High_Cut", 1 }, { "Noise_Reduction", 1 }, { "CRL", 0 },
            { "CRH", 0 }, { "Cal_Input", 0 }, { "threshold", 6 }, { "FBC_Enable", 1 },
            { "MPO_level", 0 }, { "input_mux", 1 } })
            + classicBands()
            + entries({ { "matrix_gain", 20 }, { "Mic_Cal", 20 }, { "preamp_gain0", 4 },
                { "preamp_gain1", 4 } }));
}

// Close to tarnConfig(0), but with FBN_MAP added and without Mic_Expansion, which this family
// keeps in each program.
void GenericAmp::setConfigDefaultsHalcyra()
{
    setConfigTexts(*this,
        entries({ { "number_of_programs", 3 }, { "TimeConstants", 7 }, { "ATC", 0 },
            { "CoilPGM", 4 }, { "HC_MAP", 0 }, { "LC_MAP", 0 }, { "MPO_MAP", 0 }, { "TK_MAP", 0 },
            { "FBN_MAP", 0 }, { "T1_DIR", 0 }, { "T2_DIR", 0 }, { "T3_DIR", 0 }, { "VC_MAP", 0 },
            { "Low_Batt_Warning", 1 }, { "MANF_ID", 0 }, { "OutMode", 0 }, { "Switch_Tone", 1 },
            { "Tone_Frequency", 3 }, { "Tone_Level", 2 }, { "VC_Range", 2 } }));
}

// FB_Notch takes the place that FBC_Enable has in the Tarn program; this family's list has no
// FBC_Enable.
void GenericAmp::setProgramDefaultsHalcyra(int program)
{
    setProgramTexts(*this, program,
        entries({ { "CRL", 0 }, { "CRH", 0 }, { "Cal_Input", 0 }, { "threshold", 6 },
            { "Mic_Expansion", 0 }, { "FB_Notch", 1 }, { "MPO_level", 0 } })
            + tarnProgramTail());
}

void GenericAmp::setConfigDefaultsCadmo()
{
    // MANF_ID goes through the text setter and the other settings through the one for shorts. An
    // entry moved from one list to the other would be stored by the wrong setter.
    setConfigTexts(*this, entries({ { "MANF_ID", 0 } }));
    setConfigShorts(*this,
        entries({ { "number_of_programs", 0 }, { "Low_Batt_Warning", 0 }, { "Noise_Level", 0 },
            { "POD", 0 }, { "POL", 0 }, { "Switch_Tone", 0 }, { "Tone_Frequency", 0 },
            { "Tone_Level", 0 }, { "Tone_Reference", 0 }, { "VC_MAP", 0 }, { "VC_pos", 0 },
            { "VC_Range", 0 }, { "Switch_Mode", 0 }, { "Dir_Spacing", 0 }, { "AD_Sens", 0 },
            { "ATC", 0 }, { "Cal_Input", 0 }, { "Mic_Cal", 0 }, { "EnableHPMode", 0 } }));
    // Miravo (20) shares these defaults but has no start position to ask for.
    if (currentAmpType == typeCadmo)
        setVcStartupFromLibrary(*this);
}

// Miravo programs get these values too. The band gains are the family's own, 12, 14, 15 and then
// 16 for BEQ4 to BEQ12, so classicBands() is not used.
void GenericAmp::setProgramDefaultsCadmo(int program)
{
    Entries list = entries({ { "input_mux", 0 } });
    // Channels count from 1, so the first pass gives C1_MPO = 2, C1_Ratio = 0 and C1_TK = 3. Eight
    // passes add 24 entries behind input_mux, which must stay first.
    for (int channel = 1; channel <= 8; ++channel) {
        const QString prefix = QString("C%1_").arg(channel);
        list += Entries { { prefix + "MPO", 2 }, { prefix + "Ratio", 0 }, { prefix + "TK", 3 } };
    }
    list += entries({ { "TimeConstants", 7 }, { "BEQ1_gain", 12 }, { "BEQ2_gain", 14 },
                { "BEQ3_gain", 15 } })
        + run("BEQ", 4, 12, "_gain", 16)
        + entries({ { "preamp_gain0", 4 }, { "preamp_gain1", 4 }, { "Noise_Reduction", 1 },
            { "matrix_gain", 15 }, { "FBC_Enable", 1 } });
    setProgramTexts(*this, program, list);
}

// The count is named num_programs in this family and is stored as text, while the rest are shorts.
// In restoreDefaults the model's program file is loaded only after these defaults and those of the
// programs.
void GenericAmp::setConfigDefaultsCalder()
{
    setConfigTexts(*this, entries({ { "num_programs", 1 } }));
    setConfigShorts(*this,
        entries({ { "startup_delay", 0 }, { "low_batt_thres", 11 }, { "batt_check_interval", 1 },
            { "low_batt_thres_count", 0 }, { "low_batt_beep_duration", 0 },
            { "low_batt_num_of_beeps", 1 }, { "batt_kill_thres", 0 }, { "sw_mode", 0 },
            { "sw_beep_enable", 1 }, { "sw_beep_freq", 500 }, { "sw_beep_level", 60 },
            { "sw_beep_single", 0 }, { "sw_beep_audio_disable", 0 }, { "sw_beep_duration", 0 },
            { "shut_down_beep_number", 6 }, { "warning_beep_freq", 500 },
            { "warning_beep_level", 60 }, { "warning_beep_number", 3 }, { "user_control_mode", 2 },
            { "vc_Range", 12 }, { "vc_step_size", 3 }, { "vc_enable_beeps", 1 },
            { "rocker_mode", 0 }, { "rocker_long_threshold", 3 }, { "DataLog_enable", 1 } }));
}

void GenericAmp::setProgramDefaultsCalder(int program)
{
    Entries list;
    // Channel names carry a bracketed index that counts from 0, Exp_Ratio[0] to Exp_Ratio[7],
    // unlike the C1 to C8 of Cadmo. All eight channels are filled although Num_Channels below
    // starts at 3.
    for (int channel = 0; channel < 8; ++channel) {
        const QString index = QString("[%1]").arg(channel);
        list += Entries { { "Exp_Ratio" + index, 0 }, { "CT1" + index, 3 }, { "CT2" + index, 5 },
            { "CR1" + index, 0 }, { "CR2" + index, 0 }, { "MPO_Level" + index, 20 } };
    }
    // Eight channels have seven boundaries between them, in rising order: XFREQUE[0] = 375 up to
    // XFREQUE[6] = 5625. The loop's bound of 7 is the length of this array and must change with
    // it, since a larger bound would read past its end.
    const int crossovers[] = { 375, 875, 1375, 1875, 2875, 3875, 5625 };
    for (int j = 0; j < 7; ++j)
        list.append({ QString("XFREQUE[%1]").arg(j), crossovers[j] });
    // The brackets are split between prefix and suffix, so the run gives BEQ[0] to BEQ[31], 32
    // gains of -20.
    list += run("BEQ[", 0, 31, "]", -20);
    list += entries({ { "Input_Mode", 0 }, { "Noise_Gen_Enable", 0 }, { "Noise_Gen_Level", 20 },
        { "NG_Only", 1 }, { "Noise_Gen_Response", 0 }, { "Mixing_Ratio", -6 }, { "OMNI_THRES", 65 },
        { "OPEN_EARMODE", 0 }, { "CUTOFF_FREQ", 600 }, { "Num_Channels", 3 }, { "MPO_Enable", 0 },
        { "WDRC_MODE", 0 }, { "Noise_BiQuad_Response", 0 }, { "BiQuad_Filter_Enable", 0 },
        { "Input_BiQuad", 0 }, { "Output_BiQuad", 0 }, { "FBC_ENABLED", 0 }, { "ENR_Enable", 0 },
        { "ENR_Config", 2 }, { "INR_Enable", 0 }, { "INR_Config", 2 }, { "WNR_Enable", 0 },
        { "WNR_Config", 2 }, { "Dual_Mic_Mode", 0 }, { "Auto_SW", 0 } });
    // This family stores its programs through setProgramValues, not the setProgramTexts of the
    // other lists here. The 48 channel values, 7 crossovers, 32 gains and 25 single settings make
    // 112 entries for each program.
    setProgramValues(*this, program, list);
}
