#ifndef DRIVERS_HALCYRA450_HALCYRA450RANGES_H
#define DRIVERS_HALCYRA450_HALCYRA450RANGES_H

#include <cstdint>

#include "drivers/halcyra450/halcyra450records.h"

// The Halcyra450 family's value ranges: what Set_params and Set_config accept,
// what a read keeps, and how Set_config takes a caller's record.
namespace halcyra450
{

// Programs 0 to 3 are checked and limited; program 4 is taken as it comes.
constexpr int checkedPrograms = 4;
constexpr int programCount = 5;
constexpr int paramFieldCount = 28;
constexpr int manfReserveCount = 10;

using ParamField = int16_t (Halcyra450_Params::*)[programCount];
using ConfigField = int16_t Halcyra450_Config::*;

// The 28 parameter fields in record order.
extern const ParamField paramFields[paramFieldCount];
int32_t *manfReserve(Halcyra450_Config &config, int index);

// 3 when a value of programs 0 to 3 lies above its field's maximum, else 0.
int16_t checkParams(const Halcyra450_Params &params);
// 3 when a limited configuration value lies above its maximum, else 0.
int16_t checkConfig(const Halcyra450_Config &config);
// Values read at or above their read maximum become that maximum; negative
// values and program 4 stay.
void clampRead(Halcyra450_Params &params, Halcyra450_Config &config);

// Stores incoming over stored, keeping reserved1, reserved2 and the checksum in
// reserved4; reserved3 goes through only with the write guard in test, and test
// is stored as 0.
void storeConfig(Halcyra450_Config &stored, const Halcyra450_Config &incoming);

} // namespace halcyra450

#endif
