#ifndef INSTRUMENT_OUTSIDERECORDS_H
#define INSTRUMENT_OUTSIDERECORDS_H

// Records of the driver libraries that the suite does not deliver ("Cadmo",
// "VXdriver", "LumbraVX3", "Tarn", "Calder"). The program fixes their size and
// byte order: 16-bit fields are signed, everything is little-endian and gap-free.
// The parameter records hold one 16-bit element per program for each field in
// the family's field order; the configuration records are laid out field by
// field by the configuration transfer. Records the program never fills itself
// stay opaque here.

#include <cstddef>
#include <cstdint>

// Programs: 43 fields of five programs.
struct Cadmo_Params {
    int16_t field[43][5];
};
struct Cadmo_Config {
    int16_t words[26];
    int32_t MANF_reserve[10];
};
// Programs of the first VX layout (VO1): 29 fields of four programs.
struct VX_Params {
    int16_t field[29][4];
};
struct VX_Config {
    uint8_t bytes[82];
};
// Programs of the second VX layout (DO2): 27 fields of four programs.
struct DO2_Params {
    int16_t field[27][4];
};
struct DO2_Config {
    uint8_t bytes[48];
};
// Programs of the LumbraVX3 library: 27 fields of four programs.
struct VX3_Params {
    int16_t field[27][4];
};
struct VX3_Config {
    int16_t words[20];
    int32_t MANF_reserve[10];
};
// Programs of the Tarn library: 25 fields of five programs.
struct Tarn_Params {
    int16_t field[25][5];
};
struct Tarn_Config {
    int16_t words[29];
    int16_t padding;
    int32_t MANF_reserve[10];
};
// Calder programs: single fields of five programs and channel fields of
// [5][channels], 555 elements in all.
struct Calder_Params {
    int16_t words[555];
};
struct Calder_Config {
    uint8_t bytes[62];
};

// The detection record of the Calder library, as far as the program uses it.
struct Calder_Detect_data {
    uint8_t reserved0[384];
    int16_t identification[11];
    int16_t reserved1;
    int32_t number;
    uint8_t reserved2[8];
    int32_t detectMode;
    int32_t detectValue;
    uint8_t reserved3[4];
};

// The calibration that a Calder program file carries, handed to the library for
// the length of one call.
struct Calder_Calibration {
    int16_t words[5];
    int16_t InputCal[32];
    int16_t OutputCal[32];
};

// Responses on the 65-point grid: dB as floats, tenths of a dB as shorts.
struct Cadmo_Response {
    float values[65];
};
struct Cadmo_Response_Int {
    int16_t values[65];
};
struct VX_Response {
    float values[65];
};
struct VX_Response_Int {
    int16_t values[65];
};
struct VX3_Response {
    float values[65];
};
struct VX3_Response_Int {
    int16_t values[65];
};
struct Tarn_Response {
    float values[65];
};
struct Tarn_Response_Int {
    int16_t values[65];
};

struct Cadmo_Detect_data;
struct Cadmo_Target;
struct Cadmo_Target2;
struct Cadmo_DataLog;
struct VX_Detect_data;
struct VX_Target;
struct VX3_Detect_data;
struct VX3_Target;
struct Tarn_Detect_data;
struct Tarn_Target;
struct Calder_MDA;
struct Calder_DataLog;
struct Calder_Target;

static_assert(sizeof(Cadmo_Params) == 430, "Cadmo_Params is 430 bytes");
static_assert(sizeof(Cadmo_Config) == 92, "Cadmo_Config is 92 bytes");
static_assert(offsetof(Cadmo_Config, MANF_reserve) == 52, "MANF_reserve_1 at 52");
static_assert(sizeof(VX_Params) == 232, "VX_Params is 232 bytes");
static_assert(sizeof(VX_Config) == 82, "VX_Config is 82 bytes");
static_assert(sizeof(DO2_Params) == 216, "DO2_Params is 216 bytes");
static_assert(sizeof(DO2_Config) == 48, "DO2_Config is 48 bytes");
static_assert(sizeof(VX3_Params) == 216, "VX3_Params is 216 bytes");
static_assert(sizeof(VX3_Config) == 80, "VX3_Config is 80 bytes");
static_assert(offsetof(VX3_Config, MANF_reserve) == 40, "MANF_reserve_1 at 40");
static_assert(sizeof(Tarn_Params) == 250, "Tarn_Params is 250 bytes");
static_assert(sizeof(Tarn_Config) == 100, "Tarn_Config is 100 bytes");
static_assert(offsetof(Tarn_Config, MANF_reserve) == 60, "padding at 58 stays");
static_assert(sizeof(Calder_Params) == 1110, "Calder_Params is 1110 bytes");
static_assert(sizeof(Calder_Config) == 62, "Calder_Config is 62 bytes");
static_assert(sizeof(Calder_Detect_data) == 432, "Calder_Detect_data is 432 bytes");
static_assert(sizeof(Calder_Calibration) == 138, "Calder_Calibration is 69 words");
static_assert(offsetof(Calder_Detect_data, identification) == 384, "identification at 384");
static_assert(offsetof(Calder_Detect_data, number) == 408, "number at 408");
static_assert(offsetof(Calder_Detect_data, detectMode) == 420, "detectMode at 420");
static_assert(offsetof(Calder_Detect_data, detectValue) == 424, "detectValue at 424");
static_assert(
    sizeof(Cadmo_Response) == 260 && sizeof(Cadmo_Response_Int) == 130, "Cadmo responses");
static_assert(sizeof(VX_Response) == 260 && sizeof(VX_Response_Int) == 130, "VX responses");
static_assert(sizeof(VX3_Response) == 260 && sizeof(VX3_Response_Int) == 130, "VX3 responses");
static_assert(sizeof(Tarn_Response) == 260 && sizeof(Tarn_Response_Int) == 130, "Tarn responses");

#endif
