#ifndef DRIVERS_VARNELLEG_VARNELLEGRANGES_H
#define DRIVERS_VARNELLEG_VARNELLEGRANGES_H

#include <cstdint>

#include "drivers/varnelleg/varnellegstate.h"

// The VarnellEG family's value ranges, field by field in record order: the
// largest value Set_params and Set_config keep, the largest value a read keeps,
// the result code that names the field, and its test setting.
namespace varnelleg {

constexpr int paramFieldCount = 27;
constexpr int configFieldCount = 15;
// A test value that leaves the stored value as it is.
constexpr int16_t keepValue = -1;

struct FieldRange {
    int16_t setMax;
    int16_t readClamp;
    int16_t code;
    int16_t testValue;
};

using ParamField = int16_t (EG_Params::*)[programCount];
using ConfigField = int16_t EG_Config::*;

extern const ParamField paramFields[paramFieldCount];
extern const FieldRange paramRanges[paramFieldCount];
extern const ConfigField configFields[configFieldCount];
extern const FieldRange configRanges[configFieldCount];

// Every program's values and every configuration value above its read clamp
// become the read clamp; smaller ones, negative ones included, stay.
void clampRead(EG_Params &params, EG_Config &config);

} // namespace varnelleg

#endif
