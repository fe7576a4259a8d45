#ifndef CATALOGUE_AMPPARAMVALIDATE_H
#define CATALOGUE_AMPPARAMVALIDATE_H

#include <QString>

// Keep a raw parameter value inside its family's range. A clamp writes one
// record to "errors.log" and tells the user in the main window's status bar; a
// parameter the catalogue does not hold passes unchanged.

int ampParamValidate(int ampType, const QString &key, int value);

// Upper bound from the model's gain-ceiling array, for keys that end in "[N]".
// The model key is "<family> -> <model>".
int ampParamValidateArray(int ampType, const QString &key, int value, const QString &modelKey);

// The matrix gain: the raw value counts attenuation, so the model's matrix-gain
// ceiling (its telecoil ceiling on a telecoil program) is the lower bound.
// Instrument 0 is the first slot, any other value the second.
int ampParamValidateForSide(
    int ampType, const QString &key, int value, short instrument, short program);

#endif
