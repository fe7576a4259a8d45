#include "instrument/parametervaluestore.h"

#include <algorithm>
#include <limits>

#include "instrument/genericamp.h"

namespace
{

// The start-up volume is checked against the volume control's map and range
// (GenericAmp::validateVcPosition): taken before them, a rocker's step 3 would
// be turned into the position 24 of the slot's former map.
bool readsOtherValues(const ParameterValue &value)
{
    return value.program == ParameterValue::configuration
        && value.name == QLatin1String("VC_Startup");
}

// A text is read as its decimal number (0 when it is none) and held the same
// way, however many digits it has.
void storeConfiguration(GenericAmp &amp, const ParameterValue &value)
{
    if (value.isText)
        amp.set_a_config_short(
            value.name, parametervaluestore::configWord(value.text.toLongLong(nullptr, 10)));
    else
        amp.set_a_config_short(value.name, parametervaluestore::configWord(value.number));
}

void storeParam(GenericAmp &amp, const ParameterValue &value)
{
    if (value.isText)
        amp.set_a_param_text(value.program, value.name, value.text);
    else
        amp.set_a_param(value.program, value.name, value.number);
}

void storeOne(GenericAmp &amp, const ParameterValue &value)
{
    if (value.program == ParameterValue::configuration)
        storeConfiguration(amp, value);
    else
        storeParam(amp, value);
}

} // namespace

short parametervaluestore::configWord(qlonglong value)
{
    return short(std::clamp<qlonglong>(
        value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

void parametervaluestore::store(GenericAmp &amp, const ParameterValues &values)
{
    for (const ParameterValue &value : values) {
        if (!readsOtherValues(value))
            storeOne(amp, value);
    }
    for (const ParameterValue &value : values) {
        if (readsOtherValues(value))
            storeOne(amp, value);
    }
}
