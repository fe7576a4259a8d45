#ifndef INSTRUMENT_PARAMETERVALUESTORE_H
#define INSTRUMENT_PARAMETERVALUESTORE_H

#include <QtGlobal>

#include "files/parametervalue.h"

class GenericAmp;

// The values that a reader of outside text (a program file, a program text, a
// document) found, stored into an instrument's parameter maps.
namespace parametervaluestore
{

// A configuration value as the 16-bit word the store keeps: a value beyond the
// word is held at its nearer end, since cut to its low bits it would become
// another value (65537 would read 1, 40000 -25536).
short configWord(qlonglong value);

// Configuration numbers and texts go in as 16-bit words (configWord); program
// texts are read by the store as decimals. The values are stored in their
// order, except that a configuration value whose check reads other values goes
// in after all of them, so that it is checked against what the reader found.
void store(GenericAmp &amp, const ParameterValues &values);

} // namespace parametervaluestore

#endif
