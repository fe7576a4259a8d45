#ifndef CATALOGUE_AMPPARAMETERS_H
#define CATALOGUE_AMPPARAMETERS_H

#include <vector>

#include "catalogue/ampparameter.h"

// The parameter catalogue: every family's records in table order, then the end
// record (amp type -1). Scans stop at the end record.
using AmpParameterTable = std::vector<AmpParameter>;

// Builds the table from the constant rows. It runs once, during static
// construction, right after the global data object (see app/globals.cpp).
AmpParameterTable buildAmpParameters();

extern const AmpParameterTable ampParameters;

#endif
