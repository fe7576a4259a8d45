/*
 * Lays out the plain C records exchanged with a caller: parameters per program, the configuration,
 * detect data, a fitting target and fixed-length arrays. Nothing is computed here. The structs fix
 * the order and width of their members, and the assertions after them stop the build when a
 * compiler sizes or pads one differently. Moving or retyping a member changes what callers read,
 * even where the total size stays the same.
 */
#ifndef DRIVERS_BRISKO_BRISKORECORDS_H
#define DRIVERS_BRISKO_BRISKORECORDS_H

#include <cstddef>
#include <cstdint>

// The records that cross the Brisko library's face. The caller owns them; their
// layouts are fixed (little-endian, natural alignment), so the widths are spelled
// out and every size and odd offset is checked here.

extern "C" {

// One value per program 0 to 4 of every field: value k of program p lies at 10k + 2p.
struct Brisko_Params {
    int16_t input_mux[5];
    // Field 1, so the value of program 2 lies at 10 + 4 = byte 14.
    int16_t preamp_gain[5];
    int16_t CA_ratio[5];
    int16_t CB_ratio[5];
    int16_t CC_ratio[5];
    int16_t CD_ratio[5];
    int16_t CA_threshold[5];
    int16_t CB_threshold[5];
    int16_t CC_threshold[5];
    int16_t CD_threshold[5];
    int16_t time_const[5];
    int16_t Noise_Reduction[5];
    // Field 12; the twelve band rows run on without a gap from byte 120 to byte 239.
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
    int16_t MPO_level[5];
    int16_t FBC_Enable[5];
};

struct Brisko_Config {
    int16_t number_of_programs;
    int16_t program_switch_mode;
    int16_t VC_MAP;
    int16_t VC_Range;
    int16_t VC_pos;
    int16_t Dir_Spacing;
    int16_t Mic_Cal;
    int16_t Cal_Input;
    int16_t Power_On_Delay;
    int16_t Power_On_Level;
    int16_t MANF_ID;
    int16_t OutMode;
    int16_t Switch_Tone;
    int16_t Low_Batt_Warning;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    int16_t Auto_Tcoil;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t reserved1;
    int16_t reserved2;
    int16_t reserved3;
    int16_t reserved4;
    // The 24th short brings the longs to byte 48 without padding. If it were dropped, two bytes of
    // padding would take its place and the record would still measure 88 bytes.
    int16_t test;
    // MANF_reserve_n lies at 48 + 4(n - 1), so the tenth begins at byte 84 and ends the record.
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

struct Brisko_Detect_data {
    int16_t Platform_ID;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t MANF_ID;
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

// AutofitEngine takes such gains as bare pointers and reads up to index 10, so neither array may
// be shorter than eleven.
struct Brisko_Target {
    float sng50[11];
    float sng80[11];
    int16_t MPO;
    int16_t ResGain;
};

struct Brisko_Response {
    // Indices 0 to 64, the same span as the response points that AutofitEngine's targetPoint table
    // picks from.
    float element[65];
};

struct Brisko_Response_Int {
    int16_t element[65];
};

struct Brisko_VC_Array {
    int16_t element[32];
};
}

static_assert(sizeof(Brisko_Params) == 270, "Brisko_Params is 27 fields of five programs");
static_assert(offsetof(Brisko_Params, FBC_Enable) == 260, "FBC_Enable");
static_assert(sizeof(Brisko_Config) == 88, "Brisko_Config is 24 shorts and 10 longs");
// Checked apart from the size, because padding could hide a missing short.
static_assert(offsetof(Brisko_Config, test) == 46, "test");
static_assert(offsetof(Brisko_Config, MANF_reserve_1) == 48, "MANF_reserve_1");
static_assert(sizeof(Brisko_Detect_data) == 56, "Brisko_Detect_data is 8 shorts and 10 longs");
static_assert(offsetof(Brisko_Detect_data, MANF_reserve_1) == 16, "MANF_reserve_1");
// 22 floats take 88 bytes and two shorts 4 more; 92 is a multiple of four, so no tail padding
// follows.
static_assert(sizeof(Brisko_Target) == 92, "Brisko_Target");
static_assert(offsetof(Brisko_Target, MPO) == 88, "MPO");
static_assert(sizeof(Brisko_Response) == 260, "Brisko_Response");
static_assert(sizeof(Brisko_Response_Int) == 130, "Brisko_Response_Int");
static_assert(sizeof(Brisko_VC_Array) == 64, "Brisko_VC_Array");

#endif
