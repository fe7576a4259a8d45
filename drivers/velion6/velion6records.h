/*
 * Fixes the memory layout of the data exchanged with callers and of the internal program record.
 * The same programs appear in three forms: the internal record with channel gains and real ratios,
 * the Classic view with ratio codes, and the high and low gain view with gains in dB. Conversions
 * match the fields by name, since their offsets differ between the forms. The assertions at the
 * end stop the build when a size or a checked offset moves.
 */
#ifndef DRIVERS_VELION6_VELION6RECORDS_H
#define DRIVERS_VELION6_VELION6RECORDS_H

// The records of the Velion6 library face. Callers own them and pass them by
// pointer; byte offsets are part of the interface. Every per-program parameter
// holds the value of programs 0 to 4.

#include <cstddef>
#include <cstdint>

extern "C" {

// The library's own record of the programs, from which the image is packed; it
// crosses no export. The ratios are kept in the order C4, C5, C6, C1, C2, C3.
struct Velion6_Params {
    // Goes into the image as a word of its own. The response model reads the ear's separate
    // activeProgram instead.
    int16_t ActiveProgram;
    // Band gain codes, five bits each in the image. The model takes code 0 as -40 dB and adds 2 dB
    // per code up to 0 dB at 20, so 18 means -4 dB.
    int16_t BEQ1_gain[5];
    int16_t BEQ2_gain[5];
    int16_t BEQ3_gain[5];
    int16_t BEQ4_gain[5];
    int16_t BEQ5_gain[5];
    int16_t BEQ6_gain[5];
    int16_t BEQ7_gain[5];
    int16_t BEQ8_gain[5];
    int16_t BEQ9_gain[5];
    int16_t BEQ10_gain[5];
    int16_t BEQ11_gain[5];
    int16_t BEQ12_gain[5];
    // Expansion threshold codes: the model takes 0 as 20 dB and any other code as 28 + 2 * code,
    // so 1 means 30 dB.
    int16_t C1_ExpTK[5];
    int16_t C2_ExpTK[5];
    int16_t C3_ExpTK[5];
    int16_t C4_ExpTK[5];
    int16_t C5_ExpTK[5];
    int16_t C6_ExpTK[5];
    // Channel attenuation codes of 2 dB each: 3 lowers both bands of the channel by 6 dB.
    int16_t C1_Gain[5];
    int16_t C2_Gain[5];
    int16_t C3_Gain[5];
    int16_t C4_Gain[5];
    int16_t C5_Gain[5];
    int16_t C6_Gain[5];
    // Output limit codes: 1 is the saturation level, each further code 2 dB less, and 0 is 1 dB
    // above it.
    int16_t C1_MPO[5];
    int16_t C2_MPO[5];
    int16_t C3_MPO[5];
    int16_t C4_MPO[5];
    int16_t C5_MPO[5];
    int16_t C6_MPO[5];
    // Real ratios, not codes. The image holds 1.0 to 8.0, and a read returns them in hundredths.
    // Because C4 comes first here, stepping through memory from C1_Ratio does not follow the
    // channel order.
    float C4_Ratio[5];
    float C5_Ratio[5];
    float C6_Ratio[5];
    float C1_Ratio[5];
    float C2_Ratio[5];
    float C3_Ratio[5];
    // Compression threshold codes, 34 + 2 * code in dB: 5 means 44 dB.
    int16_t C1_TK[5];
    int16_t C2_TK[5];
    int16_t C3_TK[5];
    int16_t C4_TK[5];
    int16_t C5_TK[5];
    int16_t C6_TK[5];
    int16_t Exp_Attack[5];
    // Selects an expansion slope in the model, from 1.25 for 0 to 2.0 for 3.
    int16_t Exp_Ratio[5];
    int16_t Exp_Release[5];
    int16_t FBC_Enable[5];
    // Also decides which preamp gain applies: 2 and 3 use preamp_gain1, all others preamp_gain0.
    // In the model 4 to 6 are the directional inputs.
    int16_t input_mux[5];
    // Attenuation in dB, so 15 means -15 dB.
    int16_t matrix_gain[5];
    int16_t MPO_Attack[5];
    int16_t MPO_Release[5];
    int16_t Noise_Reduction[5];
    // Code 0 is 0 dB and 1 to 7 run from 12 to 30 dB in steps of 3, so the default 4 means 21 dB.
    int16_t preamp_gain0[5];
    int16_t preamp_gain1[5];
    int16_t TimeConstants1[5];
    int16_t TimeConstants2[5];
    int16_t TimeConstants3[5];
    int16_t TimeConstants4[5];
    int16_t TimeConstants5[5];
    int16_t TimeConstants6[5];
    // One position for all programs; the model lowers the output with each step up.
    int16_t VcPosition;
};

// Has no channel gain rows. Every field is an int16_t, so the record has no padding.
struct Velion6_ParamsClassic {
    int16_t ActiveProgram;
    // The band code less the channel's gain code, so a value can fall below 0 after a conversion
    // from the internal record.
    int16_t BEQ1_gain[5];
    int16_t BEQ2_gain[5];
    int16_t BEQ3_gain[5];
    int16_t BEQ4_gain[5];
    int16_t BEQ5_gain[5];
    int16_t BEQ6_gain[5];
    int16_t BEQ7_gain[5];
    int16_t BEQ8_gain[5];
    int16_t BEQ9_gain[5];
    int16_t BEQ10_gain[5];
    int16_t BEQ11_gain[5];
    int16_t BEQ12_gain[5];
    int16_t C1_ExpTK[5];
    int16_t C2_ExpTK[5];
    int16_t C3_ExpTK[5];
    int16_t C4_ExpTK[5];
    int16_t C5_ExpTK[5];
    int16_t C6_ExpTK[5];
    int16_t C1_MPO[5];
    int16_t C2_MPO[5];
    int16_t C3_MPO[5];
    int16_t C4_MPO[5];
    int16_t C5_MPO[5];
    int16_t C6_MPO[5];
    // Codes of the ratio table.
    int16_t C1_Ratio[5];
    int16_t C2_Ratio[5];
    int16_t C3_Ratio[5];
    int16_t C4_Ratio[5];
    int16_t C5_Ratio[5];
    int16_t C6_Ratio[5];
    int16_t C1_TK[5];
    int16_t C2_TK[5];
    int16_t C3_TK[5];
    int16_t C4_TK[5];
    int16_t C5_TK[5];
    int16_t C6_TK[5];
    int16_t Exp_Attack[5];
    int16_t Exp_Ratio[5];
    int16_t Exp_Release[5];
    int16_t FBC_Enable[5];
    int16_t input_mux[5];
    int16_t matrix_gain[5];
    int16_t MPO_Attack[5];
    int16_t MPO_Release[5];
    int16_t Noise_Reduction[5];
    int16_t preamp_gain0[5];
    int16_t preamp_gain1[5];
    int16_t TimeConstants1[5];
    int16_t TimeConstants2[5];
    int16_t TimeConstants3[5];
    int16_t TimeConstants4[5];
    int16_t TimeConstants5[5];
    int16_t TimeConstants6[5];
    int16_t VcPosition;
};

// Carries the channel gains in dB in place of gain codes, and the ratio as a result of them.
struct Velion6_ParamsHighLowGain {
    int16_t ActiveProgram;
    // Conversion from the internal record raises these codes to at least 10 and lowers the
    // channel's gains to match.
    int16_t BEQ1_gain[5];
    int16_t BEQ2_gain[5];
    int16_t BEQ3_gain[5];
    int16_t BEQ4_gain[5];
    int16_t BEQ5_gain[5];
    int16_t BEQ6_gain[5];
    int16_t BEQ7_gain[5];
    int16_t BEQ8_gain[5];
    int16_t BEQ9_gain[5];
    int16_t BEQ10_gain[5];
    int16_t BEQ11_gain[5];
    int16_t BEQ12_gain[5];
    int16_t C1_ExpTK[5];
    int16_t C2_ExpTK[5];
    int16_t C3_ExpTK[5];
    int16_t C4_ExpTK[5];
    int16_t C5_ExpTK[5];
    int16_t C6_ExpTK[5];
    int16_t C1_HighGain[5];
    int16_t C2_HighGain[5];
    int16_t C3_HighGain[5];
    int16_t C4_HighGain[5];
    int16_t C5_HighGain[5];
    int16_t C6_HighGain[5];
    // A limit for the caller to see; the internal record has no counterpart.
    int16_t C1_HighGainMin[5];
    int16_t C2_HighGainMin[5];
    int16_t C3_HighGainMin[5];
    int16_t C4_HighGainMin[5];
    int16_t C5_HighGainMin[5];
    int16_t C6_HighGainMin[5];
    // Computed from the gains when the view is converted into the internal record, so setting a
    // ratio here has no effect on the result.
    float C1_Ratio[5];
    float C2_Ratio[5];
    float C3_Ratio[5];
    float C4_Ratio[5];
    float C5_Ratio[5];
    float C6_Ratio[5];
    int16_t C1_LowGain[5];
    int16_t C2_LowGain[5];
    int16_t C3_LowGain[5];
    int16_t C4_LowGain[5];
    int16_t C5_LowGain[5];
    int16_t C6_LowGain[5];
    int16_t C1_MPO[5];
    int16_t C2_MPO[5];
    int16_t C3_MPO[5];
    int16_t C4_MPO[5];
    int16_t C5_MPO[5];
    int16_t C6_MPO[5];
    int16_t C1_TK[5];
    int16_t C2_TK[5];
    int16_t C3_TK[5];
    int16_t C4_TK[5];
    int16_t C5_TK[5];
    int16_t C6_TK[5];
    int16_t Exp_Attack[5];
    int16_t Exp_Ratio[5];
    int16_t Exp_Release[5];
    int16_t FBC_Enable[5];
    int16_t input_mux[5];
    int16_t matrix_gain[5];
    int16_t MPO_Attack[5];
    int16_t MPO_Release[5];
    int16_t Noise_Reduction[5];
    int16_t preamp_gain0[5];
    int16_t preamp_gain1[5];
    int16_t TimeConstants1[5];
    int16_t TimeConstants2[5];
    int16_t TimeConstants3[5];
    int16_t TimeConstants4[5];
    int16_t TimeConstants5[5];
    int16_t TimeConstants6[5];
    int16_t VcPosition;
};

struct Velion6_Config {
    int16_t Auto_Telecoil_Enable;
    int16_t Cal_Input;
    // An index: 0 to 7 select port spacings from 5 to 14 mm in the model.
    int16_t Dir_Spacing;
    int16_t Low_Battery_Warning;
    int16_t Mic_Cal;
    int16_t number_of_programs;
    int16_t Output_Mode;
    int16_t Power_On_Delay;
    int16_t Power_On_Level;
    int16_t Program_Beep_Enable;
    int16_t Program_StartUp;
    int16_t Switch_Mode;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    // The image field has three bits, but the model knows ranges 0 to 4 and takes others as 4.
    int16_t VC_AnalogRange;
    int16_t VC_Enable;
    // 1 and 2 make the model use the digital step size, other values the analog range.
    int16_t VC_Mode;
    int16_t VC_DigitalNumSteps;
    int16_t VC_StartUp;
    // One less than the step in dB: 0 means 1 dB per position.
    int16_t VC_DigitalStepSize;
};

// Starts with the same twenty fields in the same order as Velion6_Config; the auto-save flag
// follows at byte 40.
struct Velion6_Config2 {
    int16_t Auto_Telecoil_Enable;
    int16_t Cal_Input;
    int16_t Dir_Spacing;
    int16_t Low_Battery_Warning;
    int16_t Mic_Cal;
    int16_t number_of_programs;
    int16_t Output_Mode;
    int16_t Power_On_Delay;
    int16_t Power_On_Level;
    int16_t Program_Beep_Enable;
    int16_t Program_StartUp;
    int16_t Switch_Mode;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    int16_t VC_AnalogRange;
    int16_t VC_Enable;
    int16_t VC_Mode;
    int16_t VC_DigitalNumSteps;
    int16_t VC_StartUp;
    int16_t VC_DigitalStepSize;
    int16_t Auto_Save_Enable;
};

// The five leading int16_t fields end at byte 10, so two bytes of padding bring the first int32_t
// to 12. Two more at the end round the size up to 64.
struct Generic_Detect_data {
    int16_t Platform_ID;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t LayoutVersion;
    int16_t MANF_ID;
    int32_t MANF_reserve_1;
    int32_t MANF_reserve_2;
    int32_t MANF_reserve_3;
    int32_t MANF_reserve_4;
    int32_t MANF_reserve_5;
    int32_t MANF_reserve_6;
    int32_t MANF_reserve_7;
    int32_t MANF_reserve_8;
    int32_t MANF_reserve_9;
    int32_t MANF_reserve_10;
    int16_t ModelID;
    int16_t reserved1;
    int16_t reserved2;
    int16_t reserved3;
    int16_t reserved4;
};

struct Velion6_MDA {
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t LayoutVersion;
    int16_t ManufacturerID;
    int16_t ModelID;
    int16_t PassCode;
    int16_t Platform_ID;
    int16_t MANF_reserve[94];
};

struct Velion6_Target {
    float sng50[11];
    float sng80[11];
    int16_t MPO;
    int16_t ResGain;
};

// Begins with the same two curves as Velion6_Target, but CR stands at byte 88, where the shorter
// record has MPO, so one cannot be passed in place of the other.
struct Velion6_Target2 {
    float sng50[11];
    float sng80[11];
    float CR[8];
    int16_t SpeechTK;
    int16_t MPO[8];
    int16_t ResGain;
};

// One value per point of the model's grid, from 198.425 Hz to about 8000 Hz.
struct Velion6_Response {
    float element[65];
};
}

static_assert(sizeof(Velion6_Params) == 656, "Velion6_Params is 656 bytes");
static_assert(offsetof(Velion6_Params, C1_Gain) == 182, "C1_Gain at 182");
// The int16_t rows before it end at 302; two bytes of padding align the floats to 4.
static_assert(offsetof(Velion6_Params, C4_Ratio) == 304, "C4_Ratio at 304");
static_assert(offsetof(Velion6_Params, C3_Ratio) == 404, "C3_Ratio at 404");
static_assert(offsetof(Velion6_Params, C1_TK) == 424, "C1_TK at 424");
static_assert(offsetof(Velion6_Params, Exp_Attack) == 484, "Exp_Attack at 484");
static_assert(offsetof(Velion6_Params, VcPosition) == 654, "VcPosition at 654");
static_assert(sizeof(Velion6_ParamsClassic) == 534, "Velion6_ParamsClassic is 534 bytes");
static_assert(offsetof(Velion6_ParamsClassic, C1_Ratio) == 242, "C1_Ratio at 242");
static_assert(offsetof(Velion6_ParamsClassic, Exp_Attack) == 362, "Exp_Attack at 362");
static_assert(offsetof(Velion6_ParamsClassic, VcPosition) == 532, "VcPosition at 532");
static_assert(sizeof(Velion6_ParamsHighLowGain) == 776, "Velion6_ParamsHighLowGain is 776 bytes");
static_assert(offsetof(Velion6_ParamsHighLowGain, C1_HighGainMin) == 242, "C1_HighGainMin at 242");
// The same two bytes of padding occur here, after C6_HighGainMin.
static_assert(offsetof(Velion6_ParamsHighLowGain, C1_Ratio) == 304, "C1_Ratio at 304");
static_assert(offsetof(Velion6_ParamsHighLowGain, C1_LowGain) == 424, "C1_LowGain at 424");
static_assert(offsetof(Velion6_ParamsHighLowGain, C1_MPO) == 484, "C1_MPO at 484");
static_assert(offsetof(Velion6_ParamsHighLowGain, C1_TK) == 544, "C1_TK at 544");
static_assert(offsetof(Velion6_ParamsHighLowGain, Exp_Attack) == 604, "Exp_Attack at 604");
static_assert(offsetof(Velion6_ParamsHighLowGain, VcPosition) == 774, "VcPosition at 774");
static_assert(sizeof(Velion6_Config) == 40, "Velion6_Config is 40 bytes");
static_assert(sizeof(Velion6_Config2) == 42, "Velion6_Config2 is 42 bytes");
static_assert(sizeof(Generic_Detect_data) == 64, "Generic_Detect_data is 64 bytes");
static_assert(offsetof(Generic_Detect_data, MANF_reserve_1) == 12, "MANF_reserve_1 at 12");
static_assert(offsetof(Generic_Detect_data, ModelID) == 52, "ModelID at 52");
static_assert(offsetof(Generic_Detect_data, reserved4) == 60, "reserved4 at 60");
static_assert(sizeof(Velion6_MDA) == 202, "Velion6_MDA is 202 bytes");
static_assert(offsetof(Velion6_MDA, MANF_reserve) == 14, "MANF_reserve at 14");
static_assert(sizeof(Velion6_Target) == 92, "Velion6_Target is 92 bytes");
static_assert(sizeof(Velion6_Target2) == 140, "Velion6_Target2 is 140 bytes");
static_assert(offsetof(Velion6_Target2, SpeechTK) == 120, "SpeechTK at 120");
static_assert(offsetof(Velion6_Target2, ResGain) == 138, "ResGain at 138");
static_assert(sizeof(Velion6_Response) == 260, "Velion6_Response is 260 bytes");

#endif
