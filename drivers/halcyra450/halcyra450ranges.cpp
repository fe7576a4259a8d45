/*
 * Checks and limits the ear's records by table. A caller's record is refused when a limited value
 * is too high, while a record read from the instrument has such values lowered to the limit and is
 * kept. Both ways test upper bounds only, and they share their limits apart from High_Cut, the
 * telecoil positions and the manufacturing reserves.
 */
#include "drivers/halcyra450/halcyra450ranges.h"

#include <algorithm>

#include "drivers/common/driverresults.h"
#include "drivers/common/manufacturingfields.h"
#include "drivers/common/rangewalks.h"
#include "drivers/common/writeguard.h"

namespace halcyra450
{

namespace
{

using P = Halcyra450_Params;
using C = Halcyra450_Config;

struct ConfigLimit {
    ConfigField field;
    int16_t max;
};

// Set_params maxima; a read keeps High_Cut up to 7.
constexpr int16_t paramMax[paramFieldCount] = {
    7,
    7,
    7,
    6,
    6,
    6,
    6,
    6,
    6,
    6,
    3,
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
    47,
    6,
    1,
    1,
    31,
};
// Index of High_Cut in paramFields, whose order paramMax follows too, so a field moved in one
// table must move in the other and here. A High_Cut of 7 is refused by checkParams, where the
// maximum is 6, but kept by clampRead.
constexpr int highCutField = 9;
constexpr int16_t highCutReadMax = 7;

// The fields both Set_config and a read limit, in record order.
// clang-format off
constexpr ConfigLimit sharedLimits[] = {
    {&C::number_of_programs, 3}, {&C::VC_MAP, 1},      {&C::VC_Range, 4},         {&C::VC_Pos, 31},
    {&C::TK_MAP, 4},             {&C::HC_MAP, 4},      {&C::LC_MAP, 4},           {&C::MPO_MAP, 4},
    {&C::T1_DIR, 1},             {&C::T2_DIR, 1},      {&C::T3_DIR, 1},           {&C::T4_DIR, 1},
    {&C::Channel_Config, 1},     {&C::CoilPGM, 7},     {&C::Dir_Spacing, 7},      {&C::MANF_ID, 255},
    {&C::OutMode, 1},            {&C::Switch_Tone, 1}, {&C::Low_Batt_Warning, 1}, {&C::Tone_Frequency, 3},
    {&C::Tone_Level, 3},         {&C::ATC, 1},         {&C::TimeConstants, 15},   {&C::Mic_Expansion, 1},
};
// clang-format on
// The telecoil positions come from the status block; only Set_config limits them.
constexpr ConfigLimit positionLimits[] = {
    { &C::T1_POS, 100 },
    { &C::T2_POS, 100 },
    { &C::T3_POS, 100 },
    { &C::T4_POS, 100 },
};
// The largest value one 16-bit word can hold.
constexpr int32_t manfReserveReadMax = 65535;

template <typename T> int16_t checkLimits(const T &limits, const C &config)
{
    // A value equal to its maximum passes, and so does a negative one: with a maximum of 3, 4 is
    // refused and -1 accepted.
    for (const ConfigLimit &l : limits) {
        if (config.*l.field > l.max)
            return drivercommon::vxBadArgument;
    }
    return drivercommon::vxOK;
}

} // namespace

// clang-format off
const ParamField paramFields[paramFieldCount] = {
    &P::input_mux,  &P::preamp_gain0, &P::preamp_gain1, &P::CA_ratio,   &P::CB_ratio,    &P::CC_ratio,
    &P::CD_ratio,   &P::threshold,    &P::Low_Cut,      &P::High_Cut,   &P::Noise_Reduction,
    &P::BEQ1_gain,  &P::BEQ2_gain,    &P::BEQ3_gain,    &P::BEQ4_gain,  &P::BEQ5_gain,   &P::BEQ6_gain,
    &P::BEQ7_gain,  &P::BEQ8_gain,    &P::BEQ9_gain,    &P::BEQ10_gain, &P::BEQ11_gain,  &P::BEQ12_gain,
    &P::matrix_gain, &P::MPO_level,   &P::FBC_Enable,   &P::Cal_Input,  &P::Mic_Cal,
};
// clang-format on

int32_t *manfReserve(Halcyra450_Config &config, int index)
{
    // Points into config itself, so a write through it changes the record; index runs from 0 to 9.
    return &drivercommon::manfReserveOf(config, index);
}

int16_t checkParams(const Halcyra450_Params &params)
{
    const auto maximum = [](int k) { return paramMax[k]; };
    return drivercommon::programsAboveMaxima(
               params, paramFields, paramFieldCount, checkedPrograms, maximum)
        ? drivercommon::vxBadArgument
        : drivercommon::vxOK;
}

int16_t checkConfig(const Halcyra450_Config &config)
{
    const int16_t shared = checkLimits(sharedLimits, config);
    return shared != drivercommon::vxOK ? shared : checkLimits(positionLimits, config);
}

void clampRead(Halcyra450_Params &params, Halcyra450_Config &config)
{
    drivercommon::holdProgramsAtMaxima(params, paramFields, paramFieldCount, checkedPrograms,
        [](int k) { return k == highCutField ? highCutReadMax : paramMax[k]; });
    for (const ConfigLimit &l : sharedLimits)
        config.*l.field = std::min(config.*l.field, l.max);
    drivercommon::holdReserves(config, manfReserveReadMax);
}

void storeConfig(Halcyra450_Config &stored, const Halcyra450_Config &incoming)
{
    // The whole record is overwritten next, so the values to keep need a copy taken first.
    const Halcyra450_Config kept = stored;
    stored = incoming;
    stored.reserved1 = kept.reserved1;
    stored.reserved2 = kept.reserved2;
    stored.reserved4 = kept.reserved4;
    // The guard is read from incoming, and test is then cleared in the stored record, so it has to
    // be given again with each call.
    if (incoming.test != drivercommon::manufacturingWriteGuard)
        stored.reserved3 = kept.reserved3;
    stored.test = 0;
}

} // namespace halcyra450
