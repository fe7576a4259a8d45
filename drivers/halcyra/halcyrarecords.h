#ifndef DRIVERS_HALCYRA_HALCYRARECORDS_H
#define DRIVERS_HALCYRA_HALCYRARECORDS_H

#include <cstddef>
#include <cstdint>

// The records that cross the Halcyra library's face. The caller owns them; their
// layouts are fixed (little-endian, natural alignment), so the widths are spelled
// out and every size and odd offset is checked here.

extern "C" {

// One value per program 0 to 4 of every field: value k of program p lies at 10k + 2p.
struct Halcyra_Params {
    int16_t input_mux[5];
    int16_t preamp_gain0[5];
    int16_t preamp_gain1[5];
    int16_t CRL[5];
    int16_t CRH[5];
    int16_t threshold[5];
    int16_t Mic_Expansion[5];
    int16_t Low_Cut[5];
    int16_t High_Cut[5];
    int16_t FB_Notch[5];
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
    int16_t Cal_Input[5];
    int16_t Mic_Cal[5];
};

struct Halcyra_Config {
    int16_t number_of_programs; // 0 to 4 for one to five programs
    int16_t VC_MAP;
    int16_t VC_Range;
    int16_t VC_pos; // read back from the instrument
    int16_t SW_Mode;
    int16_t TK_MAP;
    int16_t HC_MAP;
    int16_t LC_MAP;
    int16_t MPO_MAP;
    int16_t FBN_MAP;
    int16_t T1_DIR;
    int16_t T2_DIR;
    int16_t T3_DIR;
    int16_t CoilPGM;
    int16_t MANF_ID;
    int16_t OutMode;
    int16_t Switch_Tone;
    int16_t Low_Batt_Warning;
    int16_t Tone_Frequency;
    int16_t Tone_Level;
    int16_t ATC;
    int16_t TimeConstants;
    int16_t reserved1; // the platform word of the manufacturing area
    int16_t reserved2;
    int16_t reserved3;
    int16_t reserved4; // program image checksum
    int16_t test; // write guard of reserved1 to reserved3
    int16_t T1_POS; // positions read back from the instrument
    int16_t T2_POS;
    int16_t T3_POS;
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

struct Halcyra_Detect_data {
    int16_t Platform_ID;
    int16_t AlgVer_Major;
    int16_t AlgVer_Minor;
    int16_t MANF_ID;
    int16_t reserved1;
    int16_t reserved2;
    int16_t reserved3;
    int16_t reserved4; // manufacturing checksum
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

// Target gains for 50 and 80 dB SPL input at the eleven target points.
struct Halcyra_Target {
    float sng50[11];
    float sng80[11];
    int16_t MPO;
    int16_t ResGain;
};

struct Halcyra_Response {
    float element[65];
};

// In tenths of a decibel.
struct Halcyra_Response_Int {
    int16_t element[65];
};

} // extern "C"

static_assert(sizeof(Halcyra_Params) == 260, "Halcyra_Params is 260 bytes");
static_assert(offsetof(Halcyra_Params, FB_Notch) == 90, "FB_Notch lies at 90");
static_assert(offsetof(Halcyra_Params, Mic_Cal) == 250, "Mic_Cal lies at 250");
static_assert(sizeof(Halcyra_Config) == 100, "Halcyra_Config is 100 bytes");
static_assert(offsetof(Halcyra_Config, T3_POS) == 58, "T3_POS lies at 58");
static_assert(offsetof(Halcyra_Config, MANF_reserve_1) == 60, "MANF_reserve_1 lies at 60");
static_assert(sizeof(Halcyra_Detect_data) == 56, "Halcyra_Detect_data is 56 bytes");
static_assert(offsetof(Halcyra_Detect_data, MANF_reserve_1) == 16, "MANF_reserve_1 lies at 16");
static_assert(sizeof(Halcyra_Target) == 92, "Halcyra_Target is 92 bytes");
static_assert(offsetof(Halcyra_Target, ResGain) == 90, "ResGain lies at 90");
static_assert(sizeof(Halcyra_Response) == 260, "Halcyra_Response is 260 bytes");
static_assert(sizeof(Halcyra_Response_Int) == 130, "Halcyra_Response_Int is 130 bytes");

#endif
