#ifndef CATALOGUE_AMPPARAMETERROW_H
#define CATALOGUE_AMPPARAMETERROW_H

// The rows of the parameter catalogue as constant data. Tables of rows are
// constant-initialised (no code runs to build them), so they exist before any
// static constructor of the program runs. The catalogue table of AmpParameter
// records is built from them.

// Display names and translatable labels are written as
// QT_TRANSLATE_NOOP("AmpParameter", text): the text itself, and lupdate takes it
// into the translation files. Plain labels (numbers, units) are bare literals.
#include <QtGlobal>

struct LabelList {
    const char *const *labels; // nullptr entry: a null label
    int count;
};

template <int N> constexpr LabelList labelList(const char *const (&labels)[N])
{
    return LabelList { labels, N };
}

struct AmpParameterRow {
    int ampType;
    const char *key;
    const char *displayName;
    int defaultValue;
    int min;
    int max;
    int step;
    int paramClass; // 1 fitting (per program), 2 configuration
    LabelList valueLabels;
    int printFlag;
};

// One slice of the table, in table order.
struct AmpParameterRows {
    const AmpParameterRow *rows;
    int count;
};

#endif
