#ifndef DRIVERS_VELION4_VELION4RECORDS_H
#define DRIVERS_VELION4_VELION4RECORDS_H

// The records of the Velion4 library face. Callers own them and pass them by
// pointer; byte offsets are part of the interface.

#include <cstddef>
#include <cstdint>

extern "C" {

// Every per-program parameter holds the value of programs 0 to 4.
struct Velion4_Params {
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
    int16_t C1_ratio[5];
    int16_t C2_ratio[5];
    int16_t C3_ratio[5];
    int16_t C4_ratio[5];
    int16_t Expansion_Enable[5];
    int16_t FBC_Enable[5];
    int16_t High_Cut[5];
    int16_t input_mux[5];
    int16_t Low_Cut[5];
    int16_t matrix_gain[5];
    int16_t MPO_level[5];
    int16_t Noise_Reduction[5];
    int16_t preamp_gain0[5];
    int16_t preamp_gain1[5];
    int16_t threshold[5];
};

struct Velion4_Config {
    int16_t ATC;
    int16_t Auto_Save;
    int16_t Cal_Input;
    int16_t Dir_Spacing;
    int16_t Low_Batt_Warning;
    int16_t MAP_HC;
    int16_t MAP_LC;
    int16_t MAP_MPO;
    int16_t MAP_TK;
    int16_t Mic_Cal;
    int16_t number_of_programs; // the last ordinary program; program 4 is the telecoil program
    int16_t Power_On_Level;
    int16_t Power_On_Delay;
    int16_t Program_StartUp;
    int16_t Out_Mode;
    int16_t Switch_Mode;
    int16_t Switch_Tone;
    int16_t T1_DIR;
    int16_t T2_DIR;
    int16_t test;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    int16_t Time_Constants;
    int16_t VC_AnalogRange;
    int16_t VC_Beep_Enable;
    int16_t VC_DigitalNumSteps;
    int16_t VC_DigitalStepSize;
    int16_t VC_Enable;
    int16_t VC_Mode;
    int16_t VC_Startup;
    int16_t Active_PGM;
    int16_t T1_POS;
    int16_t T2_POS;
    int16_t VC_Pos;
};

struct Generic_Detect_data {
    int16_t Platform_ID;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t LayoutVersion;
    int16_t MANF_ID;
    int16_t ModelID;
    int16_t reserved1;
    int16_t reserved2;
    int16_t reserved3;
    int16_t reserved4;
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
};

struct Velion4_MDA {
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t LayoutVersion;
    int16_t ManufacturerID;
    int16_t Platform_ID;
    int32_t ModelID;
    int32_t PassCode;
    int32_t MANF_reserve[94];
};

struct Velion4_Target {
    float sng50[11];
    float sng80[11];
    float CR[4];
    int16_t TK;
    int16_t MPO;
    int16_t ResGain;
    int16_t useCR;
    int16_t isNL2;
};

struct Velion4_Response {
    float element[65];
};

struct TC_Table {
    int16_t element[20];
};
}

static_assert(sizeof(Velion4_Params) == 270, "Velion4_Params is 270 bytes");
static_assert(offsetof(Velion4_Params, C1_ratio) == 120, "C1_ratio at 120");
static_assert(offsetof(Velion4_Params, threshold) == 260, "threshold at 260");
static_assert(sizeof(Velion4_Config) == 68, "Velion4_Config is 68 bytes");
static_assert(offsetof(Velion4_Config, Power_On_Delay) == 24, "Power_On_Delay at 24");
static_assert(offsetof(Velion4_Config, test) == 38, "test at 38");
static_assert(offsetof(Velion4_Config, Active_PGM) == 60, "Active_PGM at 60");
static_assert(offsetof(Velion4_Config, VC_Pos) == 66, "VC_Pos at 66");
static_assert(sizeof(Generic_Detect_data) == 60, "Generic_Detect_data is 60 bytes");
static_assert(offsetof(Generic_Detect_data, MANF_reserve_1) == 20, "MANF_reserve_1 at 20");
static_assert(offsetof(Generic_Detect_data, MANF_reserve_10) == 56, "MANF_reserve_10 at 56");
static_assert(sizeof(Velion4_MDA) == 396, "Velion4_MDA is 396 bytes");
static_assert(offsetof(Velion4_MDA, ModelID) == 12, "ModelID at 12");
static_assert(offsetof(Velion4_MDA, PassCode) == 16, "PassCode at 16");
static_assert(offsetof(Velion4_MDA, MANF_reserve) == 20, "MANF_reserve at 20");
static_assert(sizeof(Velion4_Target) == 116, "Velion4_Target is 116 bytes");
static_assert(offsetof(Velion4_Target, CR) == 88, "CR at 88");
static_assert(offsetof(Velion4_Target, TK) == 104, "TK at 104");
static_assert(offsetof(Velion4_Target, isNL2) == 112, "isNL2 at 112");
static_assert(sizeof(Velion4_Response) == 260, "Velion4_Response is 260 bytes");
static_assert(sizeof(TC_Table) == 40, "TC_Table is 40 bytes");

#endif
