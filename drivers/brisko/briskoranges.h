#ifndef DRIVERS_BRISKO_BRISKORANGES_H
#define DRIVERS_BRISKO_BRISKORANGES_H

#include <cstdint>

#include "drivers/brisko/briskorecords.h"

// The Brisko family's value ranges: what Set_params and Set_config accept and
// what a read keeps, the manufacturer-only fields behind the write guard, and
// the factory and test settings.
namespace brisko
{

constexpr int programCount = 5;
// Programs 0 to 3 are limited after a read and take the factory and test
// settings; program 4 is taken as it comes.
constexpr int settablePrograms = 4;
constexpr int paramFieldCount = 27;
constexpr int configShortCount = 24;
constexpr int manfReserveCount = 10;
constexpr int bandCount = 12;

using ParamField = int16_t (Brisko_Params::*)[programCount];
using ConfigField = int16_t Brisko_Config::*;

// The 27 parameter fields and the 24 short configuration fields in record order.
extern const ParamField paramFields[paramFieldCount];
extern const ConfigField configFields[configShortCount];
// BEQ1_gain to BEQ12_gain.
extern const ParamField beqFields[bandCount];
int32_t &manfReserve(Brisko_Config &config, int index);
int32_t manfReserve(const Brisko_Config &config, int index);
int32_t &manfReserve(Brisko_Detect_data &detect, int index);

// 3 when a value of any program lies above its field's maximum, else 0.
int16_t checkParams(const Brisko_Params &params);
// 3 when a short field up to reserved4 or a MANF_reserve_ field lies above its
// maximum, else 0.
int16_t checkConfig(const Brisko_Config &config);
// Values read above the maximum that Set_params and Set_config accept become
// that maximum, so that a record read can be written back; negative values and
// program 4 stay.
void clampParams(Brisko_Params &params);
void clampConfig(Brisko_Config &config);

// Stores incoming over stored; the manufacturer-only fields go through only with
// the write guard in test, and test is stored as 0.
void storeConfig(Brisko_Config &stored, const Brisko_Config &incoming);

// Programs 0 to 3 to the factory setting and to the test setting.
void setFactoryPrograms(Brisko_Params &params);
void setToTest(Brisko_Params &params);

} // namespace brisko

#endif
