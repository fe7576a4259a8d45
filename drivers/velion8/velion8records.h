/*
 * Fixes the byte layout of the records passed between the Velion8 library and its callers:
 * settings per program and per instrument, detection data, the data log, targets and responses.
 * The records are plain data, ordered so that no 32-bit field needs padding before it. The
 * assertions at the end check sizes and two offsets at compile time. They do not notice two fields
 * of one type changing places, so the order has to be kept by hand.
 */
#ifndef DRIVERS_VELION8_VELION8RECORDS_H
#define DRIVERS_VELION8_VELION8RECORDS_H

// The records of the Velion8 library face. Callers own them and pass them by
// pointer; byte offsets are part of the interface. Every per-program parameter
// holds the value of programs 0 to 4.

#include <cstddef>
#include <cstdint>

extern "C" {

// Each field takes 10 bytes, so program p of field f, both counted from 0, lies at byte 10 * f + 2
// * p: C1_Ratio is field 3, and its value for program 2 is at byte 34.
struct Velion8_Params {
    int16_t input_mux[5];
    int16_t preamp_gain0[5];
    int16_t preamp_gain1[5];
    int16_t C1_Ratio[5];
    int16_t C2_Ratio[5];
    int16_t C3_Ratio[5];
    int16_t C4_Ratio[5];
    int16_t C5_Ratio[5];
    int16_t C6_Ratio[5];
    int16_t C7_Ratio[5];
    int16_t C8_Ratio[5];
    int16_t C1_TK[5];
    int16_t C2_TK[5];
    int16_t C3_TK[5];
    int16_t C4_TK[5];
    int16_t C5_TK[5];
    int16_t C6_TK[5];
    int16_t C7_TK[5];
    int16_t C8_TK[5];
    int16_t C1_MPO[5];
    int16_t C2_MPO[5];
    int16_t C3_MPO[5];
    int16_t C4_MPO[5];
    int16_t C5_MPO[5];
    int16_t C6_MPO[5];
    int16_t C7_MPO[5];
    int16_t C8_MPO[5];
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
    int16_t matrix_gain[5];
    int16_t Noise_Reduction[5];
    int16_t FBC_Enable[5];
    int16_t TimeConstants[5];
};

struct Velion8_Config {
    int16_t AutoSave_Enable;
    int16_t ATC;
    int16_t EnableHPmode;
    int16_t Noise_Level;
    int16_t POL;
    int16_t POD;
    int16_t AD_Sens;
    int16_t Cal_Input;
    int16_t Dir_Spacing;
    int16_t Mic_Cal;
    int16_t number_of_programs;
    int16_t PGM_Startup;
    int16_t Switch_Mode;
    int16_t Program_Prompt_Mode;
    int16_t Warning_Prompt_Mode;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    int16_t VC_Enable;
    int16_t VC_Analog_Range;
    int16_t VC_Digital_Numsteps;
    int16_t VC_Digital_Startup;
    int16_t VC_Digital_Stepsize;
    int16_t VC_Mode;
    int16_t VC_pos;
    int16_t VC_Prompt_Mode;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t MANF_ID;
    int16_t PlatformID;
    // The three shorts from here on bring the count to 32, so MANF_reserve_1 lands on byte 64
    // without padding; a 33rd short would push it to 68.
    int16_t reserved1;
    int16_t reserved2;
    int16_t test;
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

// The manufacturing area of an instrument of any family of the range.
struct Generic_Detect_data {
    // The platform stands at byte 0 here but at byte 56 in Velion8_Config: the two records share
    // field names, not offsets, so values must be carried over field by field.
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

struct Velion8_Events {
    int32_t EventStatus;
};

// The instrument's data log; every value is a 24-bit quantity.
struct Velion8_DataLog {
    int32_t DateCode;
    int32_t Clock;
    int32_t EventNum;
    int32_t EventPtr;
    // Four header values and 500 events make 504 slots. The five frames of 101 slots bring 505;
    // the extra one is the checksum, which has no place in this record.
    Velion8_Events Events[500];
};

struct Velion8_Target {
    float sng50[11];
    float sng80[11];
    int16_t MPO;
    int16_t ResGain;
};

struct Velion8_Target2 {
    float sng50[11];
    float sng80[11];
    float CR[8];
    int16_t SpeechTK;
    int16_t MPO[8];
    int16_t ResGain;
    int16_t Use_CR;
};

struct Velion8_Response {
    float element[65];
};

// The same number of points as Velion8_Response in half the bytes, so values must be converted one
// by one, not copied as a block.
struct Velion8_Response_Int {
    int16_t element[65];
};

} // extern "C"

static_assert(sizeof(Velion8_Params) == 430, "Velion8_Params is 430 bytes");
static_assert(sizeof(Velion8_Config) == 104, "Velion8_Config is 104 bytes");
static_assert(
    offsetof(Velion8_Config, MANF_reserve_1) == 64, "MANF_reserve_1 follows the 32 short fields");
static_assert(sizeof(Generic_Detect_data) == 60, "Generic_Detect_data is 60 bytes");
static_assert(offsetof(Generic_Detect_data, MANF_reserve_1) == 20,
    "MANF_reserve_1 follows the 10 short fields");
static_assert(sizeof(Velion8_DataLog) == 2016, "Velion8_DataLog is 504 slots");
static_assert(sizeof(Velion8_Target) == 92, "Velion8_Target is 92 bytes");
// 30 floats and 11 shorts make 142 bytes; the alignment of the floats adds two bytes of padding at
// the end.
static_assert(sizeof(Velion8_Target2) == 144, "Velion8_Target2 is 144 bytes");
static_assert(sizeof(Velion8_Response) == 260, "Velion8_Response is 65 floats");
static_assert(sizeof(Velion8_Response_Int) == 130, "Velion8_Response_Int is 65 shorts");

#endif
