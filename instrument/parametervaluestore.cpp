#include "instrument/parametervaluestore.h"

#include <algorithm>
#include <limits>

#include "instrument/genericamp.h"

namespace
{

// The parameter store keeps configuration values as 16-bit numbers: a value
// beyond them is held at the nearer end, since cut to its low bits it would
// become another value, 40000 for instance -25536.
short configWord(qlonglong value)
{
    return short(std::clamp<qlonglong>(
        value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

// A text is read as its decimal number (0 when it is none) and held the same
// way, however many digits it has.
void storeConfiguration(GenericAmp &amp, const ParameterValue &value)
{
    if (value.isText)
        amp.set_a_config_short(value.name, configWord(value.text.toLongLong(nullptr, 10)));
    else
        amp.set_a_config_short(value.name, configWord(value.number));
}

void storeParam(GenericAmp &amp, const ParameterValue &value)
{
    if (value.isText)
        amp.set_a_param_text(value.program, value.name, value.text);
    else
        amp.set_a_param(value.program, value.name, value.number);
}

} // namespace

void parametervaluestore::store(GenericAmp &amp, const ParameterValues &values)
{
    for (const ParameterValue &value : values) {
        if (value.program == ParameterValue::configuration)
            storeConfiguration(amp, value);
        else
            storeParam(amp, value);
    }
}
