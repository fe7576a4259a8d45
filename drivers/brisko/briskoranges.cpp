#include "drivers/brisko/briskoranges.h"

#include "drivers/common/driverresults.h"
#include "drivers/common/manufacturingfields.h"
#include "drivers/common/rangewalks.h"
#include "drivers/common/writeguard.h"

namespace brisko
{

namespace
{

constexpr int32_t manfReserveMax = 65535;
// Set_config checks the short fields up to reserved4; a read limits those up to
// reserved1.
constexpr int configCheckedShorts = 23;
constexpr int configClampedShorts = 20;

// A parameter field's largest value, its factory setting and its test setting.
// The compressor thresholds take every value of their three bits: a read keeps
// an instrument's 7 as it holds it, where holding it at 6 would hand the next
// write a value nobody chose.
struct ParamRange {
    int16_t max;
    int16_t factory;
    int16_t test;
};

// clang-format off
constexpr ParamRange paramRanges[paramFieldCount] = {
    {15, 1, 1},  {3, 1, 1},                                            // input_mux, preamp_gain
    {15, 0, 0},  {15, 0, 0},  {15, 0, 0},  {15, 0, 0},                 // CA_ratio .. CD_ratio
    {7, 6, 1},   {7, 6, 1},   {7, 6, 1},   {7, 6, 1},                  // CA_threshold .. CD_threshold
    {15, 8, 0},  {3, 0, 0},                                            // time_const, Noise_Reduction
    {20, 12, 17}, {20, 12, 17}, {20, 12, 17}, {20, 12, 17}, {20, 12, 17}, {20, 12, 17},
    {20, 12, 17}, {20, 12, 17}, {20, 12, 17}, {20, 12, 17}, {20, 12, 17}, {20, 12, 17},
    {47, 15, 12}, {11, 1, 1},  {1, 0, 0},                              // matrix_gain, MPO_level, FBC_Enable
};
// clang-format on

// VC_Range takes every value of its three bits, for the same reason.
constexpr int32_t configMaxima[configCheckedShorts] = {
    3, 1, 1, 7, 31, 7, 31, 1, 3, 3, 255, 1, 1, 1, 3, 3, 1, 255,
    255, // number_of_programs .. AlgVer_Minor
    65535, 65535, 65535, 65535, // reserved1 .. reserved4
};

// The fields Set_config takes from the caller only with the write guard.
constexpr ConfigField guardedFields[] = {
    &Brisko_Config::reserved1,
    &Brisko_Config::reserved2,
    &Brisko_Config::reserved3,
    &Brisko_Config::Dir_Spacing,
    &Brisko_Config::Cal_Input,
    &Brisko_Config::Mic_Cal,
};

} // namespace

// clang-format off
const ParamField paramFields[paramFieldCount] = {
    &Brisko_Params::input_mux,    &Brisko_Params::preamp_gain,  &Brisko_Params::CA_ratio,
    &Brisko_Params::CB_ratio,     &Brisko_Params::CC_ratio,     &Brisko_Params::CD_ratio,
    &Brisko_Params::CA_threshold, &Brisko_Params::CB_threshold, &Brisko_Params::CC_threshold,
    &Brisko_Params::CD_threshold, &Brisko_Params::time_const,   &Brisko_Params::Noise_Reduction,
    &Brisko_Params::BEQ1_gain,    &Brisko_Params::BEQ2_gain,    &Brisko_Params::BEQ3_gain,
    &Brisko_Params::BEQ4_gain,    &Brisko_Params::BEQ5_gain,    &Brisko_Params::BEQ6_gain,
    &Brisko_Params::BEQ7_gain,    &Brisko_Params::BEQ8_gain,    &Brisko_Params::BEQ9_gain,
    &Brisko_Params::BEQ10_gain,   &Brisko_Params::BEQ11_gain,   &Brisko_Params::BEQ12_gain,
    &Brisko_Params::matrix_gain,  &Brisko_Params::MPO_level,    &Brisko_Params::FBC_Enable,
};
// clang-format on

// clang-format off
const ParamField beqFields[bandCount] = {
    &Brisko_Params::BEQ1_gain, &Brisko_Params::BEQ2_gain,  &Brisko_Params::BEQ3_gain,
    &Brisko_Params::BEQ4_gain, &Brisko_Params::BEQ5_gain,  &Brisko_Params::BEQ6_gain,
    &Brisko_Params::BEQ7_gain, &Brisko_Params::BEQ8_gain,  &Brisko_Params::BEQ9_gain,
    &Brisko_Params::BEQ10_gain, &Brisko_Params::BEQ11_gain, &Brisko_Params::BEQ12_gain,
};
// clang-format on

// clang-format off
const ConfigField configFields[configShortCount] = {
    &Brisko_Config::number_of_programs, &Brisko_Config::program_switch_mode, &Brisko_Config::VC_MAP,
    &Brisko_Config::VC_Range,           &Brisko_Config::VC_pos,              &Brisko_Config::Dir_Spacing,
    &Brisko_Config::Mic_Cal,            &Brisko_Config::Cal_Input,           &Brisko_Config::Power_On_Delay,
    &Brisko_Config::Power_On_Level,     &Brisko_Config::MANF_ID,             &Brisko_Config::OutMode,
    &Brisko_Config::Switch_Tone,        &Brisko_Config::Low_Batt_Warning,    &Brisko_Config::Tone_Frequency,
    &Brisko_Config::Tone_Level,         &Brisko_Config::Auto_Tcoil,          &Brisko_Config::AlgVer_Major,
    &Brisko_Config::AlgVer_Minor,       &Brisko_Config::reserved1,           &Brisko_Config::reserved2,
    &Brisko_Config::reserved3,          &Brisko_Config::reserved4,           &Brisko_Config::test,
};
// clang-format on

int32_t &manfReserve(Brisko_Config &config, int index)
{
    return drivercommon::manfReserveOf(config, index);
}

int32_t manfReserve(const Brisko_Config &config, int index)
{
    return drivercommon::manfReserveOf(config, index);
}

int32_t &manfReserve(Brisko_Detect_data &detect, int index)
{
    return drivercommon::manfReserveOf(detect, index);
}

int16_t checkParams(const Brisko_Params &params)
{
    const auto maximum = [](int f) { return paramRanges[f].max; };
    return drivercommon::programsAboveMaxima(
               params, paramFields, paramFieldCount, programCount, maximum)
        ? drivercommon::vxBadArgument
        : drivercommon::vxOK;
}

int16_t checkConfig(const Brisko_Config &config)
{
    const auto maximum = [](int f) { return configMaxima[f]; };
    if (drivercommon::fieldsAboveMaxima(config, configFields, configCheckedShorts, maximum)
        || drivercommon::reservesAbove(config, manfReserveMax))
        return drivercommon::vxBadArgument;
    return drivercommon::vxOK;
}

void clampParams(Brisko_Params &params)
{
    drivercommon::holdProgramsAtMaxima(params, paramFields, paramFieldCount, settablePrograms,
        [](int f) { return paramRanges[f].max; });
}

void clampConfig(Brisko_Config &config)
{
    drivercommon::holdFieldsAtMaxima(
        config, configFields, configClampedShorts, [](int f) { return configMaxima[f]; });
    drivercommon::holdReserves(config, manfReserveMax);
}

void storeConfig(Brisko_Config &stored, const Brisko_Config &incoming)
{
    const Brisko_Config kept = stored;
    stored = incoming;
    if (incoming.test != drivercommon::manufacturingWriteGuard) {
        for (ConfigField field : guardedFields)
            stored.*field = kept.*field;
    }
    stored.test = 0;
}

void setFactoryPrograms(Brisko_Params &params)
{
    drivercommon::setPrograms(params, paramFields, paramFieldCount, settablePrograms,
        [](int f) { return paramRanges[f].factory; });
}

void setToTest(Brisko_Params &params)
{
    drivercommon::setPrograms(params, paramFields, paramFieldCount, settablePrograms,
        [](int f) { return paramRanges[f].test; });
}

} // namespace brisko
