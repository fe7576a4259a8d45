/*
 * Keeps the permitted values of the records and applies them through shared walks over tables of
 * member pointers. The maxima and the test setting are matched to paramFields and configFields
 * purely by index, so a field added, removed or moved in one table must change in the others too.
 * Values coming from a caller are refused when too large, while values read from an instrument are
 * pulled down to the maximum. Neither path tests a lower bound.
 */
#include "drivers/tarnnr/tarnnrranges.h"

#include <climits>

#include "drivers/common/manufacturingfields.h"
#include "drivers/common/rangewalks.h"

namespace tarnnr
{

namespace
{

// Larger than an int16_t can hold, so a field with this maximum always passes.
constexpr int32_t noLimit = INT32_MAX;
constexpr int32_t manfReserveMax = 65535;
// Set_config checks the short fields up to reserved1.
constexpr int configCheckedShorts = 22;

// Indexed like paramFields: entry 21, for example, is the 47 of matrix_gain. Several maxima are
// below what the field's bits can carry, such as 5 for the three bits of input_mux.
constexpr int16_t paramMaxima[paramFieldCount] = {
    5, 7, 7, 6, 6, 6, 6, 6, 3, // input_mux .. Noise_Reduction
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, // BEQ1_gain .. BEQ12_gain
    47, 6, 1, 1, 31, // matrix_gain .. Mic_Cal
};

constexpr int32_t configSetMaxima[configCheckedShorts] = {
    4,
    1,
    4,
    31,
    3,
    3,
    3,
    3,
    1,
    1,
    1,
    4,
    255,
    1,
    1,
    1,
    3,
    3,
    1,
    15,
    1,
    noLimit,
};

// The first 21 entries equal configSetMaxima; the rest covers fields that only a read limits. The
// positions arrive as eight bits, so a read of 200 is held to 6.
constexpr int32_t configReadMaxima[configShortCount] = {
    4, 1, 4, 31, 3, 3, 3, 3, 1, 1, 1, 4, 255, 1, 1, 1, 3, 3, 1, 15, 1, noLimit, noLimit, noLimit,
    noLimit, noLimit, // reserved1 .. test
    6, 6, 6, // T1_POS .. T3_POS
};

// In the order of paramFields: threshold is 1, the twelve bands are 15, matrix_gain is 12 and the
// last four fields are 0.
constexpr int16_t testSetting[paramFieldCount] = {
    1,
    4,
    4,
    0,
    0,
    1,
    0,
    0,
    0,
    15,
    15,
    15,
    15,
    15,
    15,
    15,
    15,
    15,
    15,
    15,
    15,
    12,
    0,
    0,
    0,
    0,
};

} // namespace

// clang-format off
const ParamField paramFields[paramFieldCount] = {
    &TarnNR_Params::input_mux,    &TarnNR_Params::preamp_gain0, &TarnNR_Params::preamp_gain1,
    &TarnNR_Params::CRL,          &TarnNR_Params::CRH,          &TarnNR_Params::threshold,
    &TarnNR_Params::Low_Cut,      &TarnNR_Params::High_Cut,     &TarnNR_Params::Noise_Reduction,
    &TarnNR_Params::BEQ1_gain,    &TarnNR_Params::BEQ2_gain,    &TarnNR_Params::BEQ3_gain,
    &TarnNR_Params::BEQ4_gain,    &TarnNR_Params::BEQ5_gain,    &TarnNR_Params::BEQ6_gain,
    &TarnNR_Params::BEQ7_gain,    &TarnNR_Params::BEQ8_gain,    &TarnNR_Params::BEQ9_gain,
    &TarnNR_Params::BEQ10_gain,   &TarnNR_Params::BEQ11_gain,   &TarnNR_Params::BEQ12_gain,
    &TarnNR_Params::matrix_gain,  &TarnNR_Params::MPO_level,    &TarnNR_Params::FBC_Enable,
    &TarnNR_Params::Cal_Input,    &TarnNR_Params::Mic_Cal,
};
// clang-format on

// clang-format off
const ConfigField configFields[configShortCount] = {
    &TarnNR_Config::number_of_programs, &TarnNR_Config::VC_MAP,        &TarnNR_Config::VC_Range,
    &TarnNR_Config::VC_pos,             &TarnNR_Config::TK_MAP,        &TarnNR_Config::HC_MAP,
    &TarnNR_Config::LC_MAP,             &TarnNR_Config::MPO_MAP,       &TarnNR_Config::T1_DIR,
    &TarnNR_Config::T2_DIR,             &TarnNR_Config::T3_DIR,        &TarnNR_Config::CoilPGM,
    &TarnNR_Config::MANF_ID,            &TarnNR_Config::OutMode,       &TarnNR_Config::Switch_Tone,
    &TarnNR_Config::Low_Batt_Warning,   &TarnNR_Config::Tone_Frequency, &TarnNR_Config::Tone_Level,
    &TarnNR_Config::ATC,                &TarnNR_Config::TimeConstants, &TarnNR_Config::Mic_Expansion,
    &TarnNR_Config::reserved1,          &TarnNR_Config::reserved2,     &TarnNR_Config::reserved3,
    &TarnNR_Config::reserved4,          &TarnNR_Config::test,          &TarnNR_Config::T1_POS,
    &TarnNR_Config::T2_POS,             &TarnNR_Config::T3_POS,
};
// clang-format on

int16_t checkParams(const TarnNR_Params &params)
{
    const auto maximum = [](int k) { return paramMaxima[k]; };
    // The walk stops at program 3, so a band gain of 16 is refused there but accepted in program
    // 4.
    return drivercommon::programsAboveMaxima(
               params, paramFields, paramFieldCount, checkedPrograms, maximum)
        ? 3
        : 0;
}

int16_t checkConfig(const TarnNR_Config &config)
{
    const auto maximum = [](int k) { return configSetMaxima[k]; };
    // The reserves are not short fields and have no place in configFields, so they need a test of
    // their own.
    if (drivercommon::fieldsAboveMaxima(config, configFields, configCheckedShorts, maximum)
        || drivercommon::reservesAbove(config, manfReserveMax))
        return 3;
    return 0;
}

void clampParams(TarnNR_Params &params)
{
    drivercommon::holdProgramsAtMaxima(params, paramFields, paramFieldCount, checkedPrograms,
        [](int k) { return paramMaxima[k]; });
}

void clampConfig(TarnNR_Config &config)
{
    // Goes over all 29 short fields, seven more than checkConfig looks at.
    drivercommon::holdFieldsAtMaxima(
        config, configFields, configShortCount, [](int k) { return configReadMaxima[k]; });
    drivercommon::holdReserves(config, manfReserveMax);
}

void storeConfig(TarnNR_Config &stored, const TarnNR_Config &incoming)
{
    // The copy has to be taken before the assignment below, which overwrites the whole record,
    // including the words that must survive.
    const TarnNR_Config kept = stored;
    stored = incoming;
    stored.reserved1 = kept.reserved1;
    stored.reserved2 = kept.reserved2;
    stored.reserved4 = kept.reserved4;
    // The guard is read from incoming and compared exactly; with any other value the caller's
    // reserved3 is dropped without an error.
    if (incoming.test != reserved3WriteGuard)
        stored.reserved3 = kept.reserved3;
    // The guard is not kept, so it opens the way for one call only and has to be set again for the
    // next.
    stored.test = 0;
}

void setToTest(TarnNR_Params &params)
{
    // Changes the record only; nothing is packed or sent here.
    drivercommon::setPrograms(params, paramFields, paramFieldCount, checkedPrograms,
        [](int k) { return testSetting[k]; });
}

} // namespace tarnnr
