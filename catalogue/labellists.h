#ifndef CATALOGUE_LABELLISTS_H
#define CATALOGUE_LABELLISTS_H

#include "catalogue/ampparameterrow.h"

// Value-label lists that rows of several families share, each held once.
// Constant expressions, so every row table that uses them stays constant data.

// (lists are added below this line, one block per list)

#endif
