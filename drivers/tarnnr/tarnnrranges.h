#ifndef DRIVERS_TARNNR_TARNNRRANGES_H
#define DRIVERS_TARNNR_TARNNRRANGES_H

#include <cstdint>

#include "drivers/tarnnr/tarnnrrecords.h"

// The TarnNR family's value ranges: what Set_params and Set_config accept, what a
// read keeps, the write guard of reserved3 and the test setting.
namespace tarnnr
{

// Programs 0 to 3 are checked and limited; program 4 is taken as it comes.
constexpr int checkedPrograms = 4;
constexpr int programCount = 5;
constexpr int paramFieldCount = 26;
constexpr int configShortCount = 29;

// The value in test that lets a caller's reserved3 through Set_config. An
// interlock against writing manufacturing data by accident, not a secret.
constexpr int16_t reserved3WriteGuard = 0x5A3C;

using ParamField = int16_t (TarnNR_Params::*)[programCount];
using ConfigField = int16_t TarnNR_Config::*;

// The 26 parameter fields and the 29 short configuration fields in record order.
extern const ParamField paramFields[paramFieldCount];
extern const ConfigField configFields[configShortCount];

// 3 when a value of programs 0 to 3 lies above its field's maximum, else 0.
int16_t checkParams(const TarnNR_Params &params);
// 3 when a checked configuration value lies above its maximum, else 0.
int16_t checkConfig(const TarnNR_Config &config);
// Values read at or above their maximum become the maximum; negative values
// and program 4 stay.
void clampParams(TarnNR_Params &params);
void clampConfig(TarnNR_Config &config);

// Stores incoming over stored, keeping the manufacturing words and the
// checksum; reserved3 goes through only with the write guard in test.
void storeConfig(TarnNR_Config &stored, const TarnNR_Config &incoming);
// Programs 0 to 3 to the test setting.
void setToTest(TarnNR_Params &params);

} // namespace tarnnr

#endif
