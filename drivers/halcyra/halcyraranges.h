#ifndef DRIVERS_HALCYRA_HALCYRARANGES_H
#define DRIVERS_HALCYRA_HALCYRARANGES_H

#include <cstdint>

#include "drivers/halcyra/halcyrarecords.h"

// The Halcyra family's value ranges: what Set_params and Set_config accept, what a
// read keeps, the write guard of the manufacturing words and the test setting.
namespace halcyra
{

// Programs 0 to 3 are checked and limited; program 4 is taken as it comes.
constexpr int checkedPrograms = 4;
constexpr int programCount = 5;
constexpr int paramFieldCount = 26;
constexpr int configShortCount = 30;
constexpr int manfReserveCount = 10;
constexpr int firstBandField = 10; // BEQ1_gain

using ParamField = int16_t (Halcyra_Params::*)[programCount];
using ConfigField = int16_t Halcyra_Config::*;

// The 26 parameter fields and the 30 short configuration fields in record order.
extern const ParamField paramFields[paramFieldCount];
extern const ConfigField configFields[configShortCount];

// 3 when a value of programs 0 to 3 lies above its field's maximum, else 0.
int16_t checkParams(const Halcyra_Params &params);
// 3 when a checked configuration value lies above its maximum, else 0.
int16_t checkConfig(const Halcyra_Config &config);
// Values read above their maximum become the maximum; negative values and
// program 4 stay.
void clampParams(Halcyra_Params &params);
void clampConfig(Halcyra_Config &config);

// Stores incoming over stored; reserved1 to reserved3 go through only with the
// write guard in test, and test is never kept.
void storeConfig(Halcyra_Config &stored, const Halcyra_Config &incoming);
// Programs 0 to 3 to the test setting.
void setToTest(Halcyra_Params &params);

} // namespace halcyra

#endif
