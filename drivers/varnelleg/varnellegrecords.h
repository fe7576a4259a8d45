#ifndef DRIVERS_VARNELLEG_VARNELLEGRECORDS_H
#define DRIVERS_VARNELLEG_VARNELLEGRECORDS_H

#include <cstddef>
#include <cstdint>

// The records that cross the VarnellEG library's face. The caller owns them;
// their layouts are fixed (little-endian, natural alignment), so the widths are
// spelled out and every size and odd offset is checked here.

extern "C" {

// One value per program 0 to 9 of every field: value k of program p lies at 20k + 2p.
struct EG_Params {
    int16_t input_mux[10];
    int16_t preamp_gain0[10];
    int16_t preamp_gain1[10];
    int16_t CR1[10];
    int16_t CR2[10];
    int16_t CR3[10];
    int16_t CR4[10];
    int16_t threshold[10];
    int16_t Low_Cut[10];
    int16_t High_Cut[10];
    int16_t Noise_Reduction[10];
    int16_t BEQ1_gain[10];
    int16_t BEQ2_gain[10];
    int16_t BEQ3_gain[10];
    int16_t BEQ4_gain[10];
    int16_t BEQ5_gain[10];
    int16_t BEQ6_gain[10];
    int16_t BEQ7_gain[10];
    int16_t BEQ8_gain[10];
    int16_t BEQ9_gain[10];
    int16_t BEQ10_gain[10];
    int16_t BEQ11_gain[10];
    int16_t BEQ12_gain[10];
    int16_t matrix_gain[10];
    int16_t MPO_level[10];
    int16_t FBC_Enable[10];
    int16_t Time_Constants[10];
};

struct EG_Config {
    int16_t number_of_programs;
    int16_t VC_MAP;
    int16_t VC_Mode;
    int16_t VC_NumSteps;
    int16_t VC_Stepsize;
    int16_t VC_pos;
    int16_t SW_Mode;
    int16_t OpMode;
    int16_t Switch_Tone;
    int16_t Low_Batt_Warning;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    int16_t ATC;
    int16_t CoilPGM;
    int16_t TKCal;
};

// The manufacturer data area, also the detect record.
struct EG_MDA {
    int16_t Platform_ID;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t MANF_ID;
    int16_t reserved1;
    int16_t reserved2;
    int16_t test; // write guard of Set_MDA, stored as 0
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

struct EG_Target {
    float sng50[11];
    float sng80[11];
    float CR[4];
    int16_t TK[4];
    int16_t MPO;
    int16_t SpeechTK;
    int16_t ResGain;
    int16_t Use_CR;
};

struct EG_Response {
    float element[65];
};

struct EG_Response_Int {
    int16_t element[65];
};

} // extern "C"

static_assert(sizeof(EG_Params) == 540, "EG_Params is 540 bytes");
static_assert(sizeof(EG_Config) == 30, "EG_Config is 30 bytes");
static_assert(sizeof(EG_MDA) == 56, "EG_MDA is 56 bytes");
static_assert(offsetof(EG_MDA, test) == 12, "test at 12");
static_assert(offsetof(EG_MDA, MANF_reserve_1) == 16, "MANF_reserve_1 at 16");
static_assert(sizeof(EG_Target) == 120, "EG_Target is 120 bytes");
static_assert(offsetof(EG_Target, TK) == 104, "TK at 104");
static_assert(sizeof(EG_Response) == 260, "EG_Response is 260 bytes");
static_assert(sizeof(EG_Response_Int) == 130, "EG_Response_Int is 130 bytes");

#endif
