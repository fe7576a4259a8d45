#ifndef CATALOGUE_CATALOGUE_ROWS_H
#define CATALOGUE_CATALOGUE_ROWS_H

#include "catalogue/ampparameterrow.h"

// The slices of the catalogue, in table order. Each is constant data defined in
// its own file.
extern const AmpParameterRows briskoHalcyraRows; // Brisko, Halcyra, Halcyra450
extern const AmpParameterRows velionRows; // Velion6, Velion4, Velion8
extern const AmpParameterRows velion16Rows; // Velion16
extern const AmpParameterRows tarnVarnellRows; // Tarn, TarnNR, VarnellEG
extern const AmpParameterRows vo1Do2Vx3Rows; // VO1, DO2, VX3, DO2 special
extern const AmpParameterRows cadmoMiravoRows; // Cadmo, Miravo

#endif
