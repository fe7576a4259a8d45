/*
 * Brings the parameter and configuration records into range, or to their test settings, by looping
 * over tables instead of naming fields. Each table of member pointers runs parallel to a table of
 * ranges, index k meaning the same field in both, so a field has to be added or moved in both at
 * once. clampParams and clampConfig serve values being set and report a code; clampRead trims what
 * was read, without a report.
 */
#include "drivers/varnelleg/varnellegranges.h"

#include <algorithm>

namespace varnelleg
{

namespace
{

using P = EG_Params;
using C = EG_Config;

} // namespace

// clang-format off
const ParamField paramFields[paramFieldCount] = {
    &P::input_mux,  &P::preamp_gain0, &P::preamp_gain1, &P::CR1,        &P::CR2,        &P::CR3,
    &P::CR4,        &P::threshold,    &P::Low_Cut,      &P::High_Cut,   &P::Noise_Reduction,
    &P::BEQ1_gain,  &P::BEQ2_gain,    &P::BEQ3_gain,    &P::BEQ4_gain,  &P::BEQ5_gain,  &P::BEQ6_gain,
    &P::BEQ7_gain,  &P::BEQ8_gain,    &P::BEQ9_gain,    &P::BEQ10_gain, &P::BEQ11_gain, &P::BEQ12_gain,
    &P::matrix_gain, &P::MPO_level,   &P::FBC_Enable,   &P::Time_Constants,
};
// clang-format on

const FieldRange paramRanges[paramFieldCount] = {
    { 5, 9, 1, 1 },
    { 7, 7, 2, 4 },
    { 7, 7, 3, 4 },
    { 6, 6, 4, 0 },
    { 6, 6, 5, 0 },
    { 6, 6, 6, 0 },
    { 6, 6, 7, 0 },
    { 6, 6, 8, 0 },
    { 6, 6, 9, 0 },
    { 6, 6, 10, 0 },
    { 3, 3, 11, 0 },
    { 15, 15, 12, 15 },
    { 15, 15, 13, 15 },
    { 15, 15, 14, 15 },
    { 15, 15, 15, 15 },
    { 15, 15, 16, 15 },
    { 15, 15, 17, 15 },
    { 15, 15, 18, 15 },
    { 15, 15, 19, 15 },
    { 15, 15, 20, 15 },
    { 15, 15, 21, 15 },
    { 15, 15, 22, 15 },
    { 15, 15, 23, 15 },
    { 47, 47, 24, 15 },
    { 6, 6, 25, 0 },
    { 1, 1, 26, 1 },
    { 8, 30, 27, 0 },
};

// clang-format off
const ConfigField configFields[configFieldCount] = {
    &C::number_of_programs, &C::VC_MAP,           &C::VC_Mode,        &C::VC_NumSteps, &C::VC_Stepsize,
    &C::VC_pos,             &C::SW_Mode,          &C::OpMode,         &C::Switch_Tone, &C::Low_Batt_Warning,
    &C::Tone_Frequency,     &C::Tone_Level,       &C::ATC,            &C::CoilPGM,     &C::TKCal,
};
// clang-format on

// TKCal holds all five bits of its field: a read keeps 31 ("-15") as the
// instrument holds it, where holding it at 30 would hand the next write a value
// nobody chose.
// clang-format off
const FieldRange configRanges[configFieldCount] = {
    {9, 9, 1, 3},  {1, 1, 2, 0},  {2, 2, 3, keepValue}, {5, 5, 4, 5},  {5, 5, 5, 2},
    {31, 31, 6, 0}, {2, 2, 7, 0}, {3, 3, 8, 0},         {1, 1, 9, 1},  {1, 1, 10, 1},
    {3, 3, 11, 1}, {3, 3, 12, 1}, {1, 1, 13, 0},        {7, 7, 14, 4}, {31, 31, 15, 0},
};
// clang-format on

void clampRead(EG_Params &params, EG_Config &config)
{
    for (int k = 0; k < paramFieldCount; ++k) {
        // The member pointer selects a field's whole array, so this walks its ten programs. The
        // read limit can be wider than the Set limit: a Time_Constants of 20 stays here but
        // becomes 8 in clampParams.
        for (int16_t &value : params.*paramFields[k])
            value = std::min(value, paramRanges[k].readClamp);
    }
    for (int k = 0; k < configFieldCount; ++k)
        config.*configFields[k] = std::min(config.*configFields[k], configRanges[k].readClamp);
}

int16_t clampParams(EG_Params &params)
{
    int16_t code = 0;
    for (int p = 0; p < programCount; ++p) {
        for (int k = 0; k < paramFieldCount; ++k) {
            int16_t &value = (params.*paramFields[k])[p];
            // Negative values become 0 and count as replaced. With input_mux 7 in program 0 and
            // matrix_gain 50 in program 2, the values become 5 and 47 and the code is 24; with the
            // two programs swapped it is 1, because the later program wins.
            const int16_t held = std::clamp<int16_t>(value, 0, paramRanges[k].setMax);
            if (held != value) {
                value = held;
                code = paramRanges[k].code;
            }
        }
    }
    return code;
}

int16_t clampConfig(EG_Config &config)
{
    int16_t code = 0;
    for (int k = 0; k < configFieldCount; ++k) {
        int16_t &value = config.*configFields[k];
        // The upper limit alone is tested, so a negative value passes without a code. VC_Mode 3
        // and CoilPGM 9 become 2 and 7, and the later field's code, 14, is returned.
        if (value > configRanges[k].setMax) {
            value = configRanges[k].setMax;
            code = configRanges[k].code;
        }
    }
    return code;
}

void setToTest(EG_Params &params, EG_Config &config)
{
    for (int k = 0; k < paramFieldCount; ++k) {
        for (int16_t &value : params.*paramFields[k])
            value = paramRanges[k].testValue;
    }
    for (int k = 0; k < configFieldCount; ++k) {
        // VC_Mode carries keepValue; without this test -1 would be stored as its mode. No
        // parameter range uses the marker, so the loop above needs no such test.
        if (configRanges[k].testValue != keepValue)
            config.*configFields[k] = configRanges[k].testValue;
    }
}

} // namespace varnelleg
