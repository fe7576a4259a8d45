/*
 * Checks, limits and presets the parameter and configuration records by walking tables of member
 * pointers beside tables of values. Entry k of a value table belongs to entry k of its field
 * table, so a field added or moved in one has to be added or moved in the other. The check
 * functions report a value that is too high, while the clamp functions lower it in place from the
 * same maxima.
 */
#include "drivers/halcyra/halcyraranges.h"

#include "drivers/common/driverresults.h"
#include "drivers/common/manufacturingfields.h"
#include "drivers/common/rangewalks.h"
#include "drivers/common/writeguard.h"

namespace halcyra
{

namespace
{

using P = Halcyra_Params;
using C = Halcyra_Config;

// Marks a field without a maximum. It must not reach a comparison as it is, since 0 already lies
// above -1; clampConfig replaces it, and the fields checkConfig walks have none.
constexpr int32_t noLimit = -1;
constexpr int32_t manfReserveMax = 65535;
// Set_config checks the short fields up to TimeConstants.
constexpr int configCheckedShorts = 22;

// A list that is one entry short still compiles and leaves 0 as the last maximum.
constexpr int16_t paramMaxima[paramFieldCount] = {
    5, 7, 7, 6, 6, 6, 1, 6, 6, 6, // input_mux .. FB_Notch
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, // BEQ1_gain .. BEQ12_gain
    47, 6, 1, 31, // matrix_gain .. Mic_Cal
};

// number_of_programs has two bits in the image: a fifth program is refused
// rather than written as the fourth.
constexpr int32_t configMaxima[configShortCount] = {
    3, 1, 4, 31, 1, 3, 3, 3, 3, 3, 1, 1, 1, 4, 255, 1, 1, 1, 3, 3, 1, 15, // .. TimeConstants
    noLimit, noLimit, noLimit, noLimit, noLimit, // reserved1 .. test
    6, 6, 6, // T1_POS .. T3_POS
};

// The microphone expansion and the feedback notch stay off in the test setting.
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
};

} // namespace

// clang-format off
const ParamField paramFields[paramFieldCount] = {
    &P::input_mux,  &P::preamp_gain0, &P::preamp_gain1, &P::CRL,        &P::CRH,        &P::threshold,
    &P::Mic_Expansion, &P::Low_Cut,   &P::High_Cut,     &P::FB_Notch,   &P::BEQ1_gain,  &P::BEQ2_gain,
    &P::BEQ3_gain,  &P::BEQ4_gain,    &P::BEQ5_gain,    &P::BEQ6_gain,  &P::BEQ7_gain,  &P::BEQ8_gain,
    &P::BEQ9_gain,  &P::BEQ10_gain,   &P::BEQ11_gain,   &P::BEQ12_gain, &P::matrix_gain, &P::MPO_level,
    &P::Cal_Input,  &P::Mic_Cal,
};
// clang-format on

// clang-format off
const ConfigField configFields[configShortCount] = {
    &C::number_of_programs, &C::VC_MAP,     &C::VC_Range,       &C::VC_pos,           &C::SW_Mode,
    &C::TK_MAP,             &C::HC_MAP,     &C::LC_MAP,         &C::MPO_MAP,          &C::FBN_MAP,
    &C::T1_DIR,             &C::T2_DIR,     &C::T3_DIR,         &C::CoilPGM,          &C::MANF_ID,
    &C::OutMode,            &C::Switch_Tone, &C::Low_Batt_Warning, &C::Tone_Frequency, &C::Tone_Level,
    &C::ATC,                &C::TimeConstants, &C::reserved1,   &C::reserved2,        &C::reserved3,
    &C::reserved4,          &C::test,       &C::T1_POS,         &C::T2_POS,           &C::T3_POS,
};
// clang-format on

int16_t checkParams(const Halcyra_Params &params)
{
    const auto maximum = [](int k) { return paramMaxima[k]; };
    return drivercommon::programsAboveMaxima(
               params, paramFields, paramFieldCount, checkedPrograms, maximum)
        ? drivercommon::vxBadArgument
        : drivercommon::vxOK;
}

int16_t checkConfig(const Halcyra_Config &config)
{
    const auto maximum = [](int k) { return configMaxima[k]; };
    // The walk stops after TimeConstants, so the positions are not checked here: a T1_POS of 9
    // passes, although clampConfig would lower it to 6.
    if (drivercommon::fieldsAboveMaxima(config, configFields, configCheckedShorts, maximum)
        || drivercommon::reservesAbove(config, manfReserveMax))
        return drivercommon::vxBadArgument;
    return drivercommon::vxOK;
}

void clampParams(Halcyra_Params &params)
{
    // For example, a preamp_gain0 of 9 in program 2 becomes 7.
    drivercommon::holdProgramsAtMaxima(params, paramFields, paramFieldCount, checkedPrograms,
        [](int k) { return paramMaxima[k]; });
}

void clampConfig(Halcyra_Config &config)
{
    // No 16-bit value exceeds INT32_MAX, so reserved1 to reserved4 and test come through
    // unchanged.
    const auto maximum
        = [](int k) { return configMaxima[k] == noLimit ? INT32_MAX : configMaxima[k]; };
    drivercommon::holdFieldsAtMaxima(config, configFields, configShortCount, maximum);
    drivercommon::holdReserves(config, manfReserveMax);
}

void storeConfig(Halcyra_Config &stored, const Halcyra_Config &incoming)
{
    // Copied before the overwrite, because the old manufacturing words may have to be put back.
    const Halcyra_Config kept = stored;
    stored = incoming;
    // Only these three words depend on the guard; reserved4 and the MANF_reserve_ words are taken
    // from incoming either way.
    if (incoming.test != drivercommon::manufacturingWriteGuard) {
        stored.reserved1 = kept.reserved1;
        stored.reserved2 = kept.reserved2;
        stored.reserved3 = kept.reserved3;
    }
    // Cleared whether or not the guard matched, so each later store has to bring the guard again.
    stored.test = 0;
}

void setToTest(Halcyra_Params &params)
{
    drivercommon::setPrograms(params, paramFields, paramFieldCount, checkedPrograms,
        [](int k) { return testSetting[k]; });
}

} // namespace halcyra
