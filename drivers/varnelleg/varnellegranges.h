#ifndef DRIVERS_VARNELLEG_VARNELLEGRANGES_H
#define DRIVERS_VARNELLEG_VARNELLEGRANGES_H

#include <cstdint>

#include "drivers/varnelleg/varnellegstate.h"

// The VarnellEG family's value ranges, field by field in record order: the
// largest value Set_params and Set_config keep, the largest value a read keeps,
// the result code that names the field, and its test setting.
namespace varnelleg
{

constexpr int paramFieldCount = 27;
constexpr int configFieldCount = 15;
// BEQ1_gain to BEQ12_gain follow Noise_Reduction in record order.
constexpr int firstBandField = 11;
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

// Set_params and Set_config report a clamped field as this base plus the field's
// code, apart from the error codes, so that a caller can tell "field clamped,
// record stored" from a failure.
constexpr int16_t clampedFieldBase = 100;

// Holds every program's values to 0 .. Set max in place: the code of the last
// value replaced, programs outer and fields inner, or 0.
int16_t clampParams(EG_Params &params);
// Holds the configuration values to their Set max in place, negative ones kept:
// the code of the last field replaced, or 0.
int16_t clampConfig(EG_Config &config);
// Every program's and the configuration's test settings; fields without one
// keep their values.
void setToTest(EG_Params &params, EG_Config &config);

// Every program's values and every configuration value above its read clamp
// become the read clamp; smaller ones, negative ones included, stay.
void clampRead(EG_Params &params, EG_Config &config);

} // namespace varnelleg

#endif
