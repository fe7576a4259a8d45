#ifndef INSTRUMENT_PARAMETERVALUESTORE_H
#define INSTRUMENT_PARAMETERVALUESTORE_H

#include "files/parametervalue.h"

class GenericAmp;

// The values that a program-file reader returned, stored into an instrument's
// parameter maps in their order.
namespace parametervaluestore
{

// Configuration numbers and texts go in as 16-bit words, held at the nearer end
// of the range when beyond it; program texts are read by the store as decimals.
void store(GenericAmp &amp, const ParameterValues &values);

} // namespace parametervaluestore

#endif
