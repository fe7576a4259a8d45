#ifndef CATALOGUE_AMPPARAMLOOKUPS_H
#define CATALOGUE_AMPPARAMLOOKUPS_H

#include <QString>

#include "catalogue/ampparameter.h"

// Look-ups over the catalogue by family (AmpTypeCode) and key. Keys compare
// exactly. None of them fails: a parameter the family does not have gives a
// null record, empty text, -1, the caller's default or the value unchanged.

const AmpParameter *findAmpParameter(int ampType, const QString &key);

// Translated in context "AmpParameter".
QString ampParamDisplayName(int ampType, const QString &key);
QString ampParamValueLabel(int ampType, const QString &key, int value);
// The label as stored, untranslated.
QString ampParamValueLabelRaw(int ampType, const QString &key, int value);
// The label of a configuration feature's current value, with the feature's own
// step (a screen's descriptor, not the catalogue's).
QString ampParamValueLabelOf(int ampType, const QString &key, int value, int step);

// Position of the label among the stored labels, or among the translated ones.
short ampParamLabelIndex(int ampType, const QString &key, const QString &label);
short ampParamTrLabelIndex(int ampType, const QString &key, const QString &label);

int ampParamMin(int ampType, const QString &key, short defaultValue);
int ampParamMax(int ampType, const QString &key, short defaultValue);
// The model's gain ceiling for a key that ends in "[N]" (N 0 to 31); the default
// for any other key. The model key is "<family> -> <model>".
int ampParamArrayMax(int ampType, const QString &key, short defaultValue, const QString &modelKey);

// The multiple of the record's step nearest to the value, halves going up.
int ampParamRoundToStep(int ampType, const QString &key, int value);

// As ampParamMin, ampParamMax and ampParamArrayMax, with a full-width fallback for
// an absent parameter or a key without an index (the validators use these, so
// an unknown key lets any value through unchanged).
int ampParamMinOr(int ampType, const QString &key, int fallback);
int ampParamMaxOr(int ampType, const QString &key, int fallback);
int ampParamArrayMaxOr(const QString &key, int fallback, const QString &modelKey);

#endif
