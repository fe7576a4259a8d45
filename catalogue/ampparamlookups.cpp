/*
 * Answers questions about catalogue parameters from a hash built on first use over ampParameters.
 * Each look-up by family and key goes through findAmpParameter and then reads the record's labels,
 * range or step; texts are translated at the moment of the call. The gain-ceiling look-ups take
 * another path: they read an index from the key's end and use glb_data. The hash holds pointers
 * into the table, so the table must be built before the first look-up and stay unchanged.
 */
#include "catalogue/ampparamlookups.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"

namespace
{

// Highest index N of a key's "[N]" suffix that names a gain-ceiling entry.
constexpr int lastArrayIndex = 31;

QString translated(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("AmpParameter", text.toUtf8().constData());
}

QString labelAt(const AmpParameter &parameter, int value, int step)
{
    // Division drops the remainder, so a value between two steps takes the lower step's label: min
    // 0, step 5, value 7 gives index 1. The step must not be zero.
    const int index = (value - parameter.min) / step;
    if (index < 0 || index >= parameter.valueLabels.size())
        return QString();
    return parameter.valueLabels.at(index);
}

short indexIn(const QStringList &labels, const QString &label)
{
    // The match is exact and case-sensitive; the first of equal labels wins, and an absent one
    // gives -1.
    return static_cast<short>(labels.indexOf(label));
}

int floorDiv(int value, int divisor)
{
    const int quotient = value / divisor;
    // C++ division rounds towards zero; this rounds down: -7 by 5 has quotient -1 and remainder
    // -2, so the result is -2.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The catalogue is constant: every (family, key) is indexed once, at its first
// row, so a look-up finds what a scan from the top would find.
const QHash<QPair<int, QString>, const AmpParameter *> &parameterIndex()
{
    static const QHash<QPair<int, QString>, const AmpParameter *> index = [] {
        QHash<QPair<int, QString>, const AmpParameter *> rows;
        // The end record stops the scan; without it the pointer would run past the table.
        for (const AmpParameter *p = ampParameters.data(); p->ampType != -1; ++p) {
            const QPair<int, QString> id(p->ampType, p->key);
            if (!rows.contains(id))
                rows.insert(id, p);
        }
        return rows;
    }();
    return index;
}

} // namespace

const AmpParameter *findAmpParameter(int ampType, const QString &key)
{
    if (ampType == -1)
        return nullptr;
    return parameterIndex().value(qMakePair(ampType, key), nullptr);
}

QString ampParamDisplayName(int ampType, const QString &key)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    return p ? translated(p->displayName) : QString();
}

QString ampParamValueLabelRaw(int ampType, const QString &key, int value)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    return p ? labelAt(*p, value, p->step) : QString();
}

QString ampParamValueLabel(int ampType, const QString &key, int value)
{
    return translated(ampParamValueLabelRaw(ampType, key, value));
}

// The step comes from the caller's feature, not from the catalogue: a feature
// without a step has no label rather than dividing by zero.
QString ampParamValueLabelOf(int ampType, const QString &key, int value, int step)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    return p && step != 0 ? labelAt(*p, value, step) : QString();
}

short ampParamLabelIndex(int ampType, const QString &key, const QString &label)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    return p ? indexIn(p->valueLabels, label) : -1;
}

short ampParamTrLabelIndex(int ampType, const QString &key, const QString &label)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    if (!p)
        return -1;
    // Translated anew on each call, so the search follows the language installed at that moment.
    QStringList labels;
    labels.reserve(p->valueLabels.size());
    for (const QString &stored : p->valueLabels)
        labels.append(translated(stored));
    return indexIn(labels, label);
}

int ampParamMinOr(int ampType, const QString &key, int fallback)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    return p ? p->min : fallback;
}

int ampParamMaxOr(int ampType, const QString &key, int fallback)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    return p ? p->max : fallback;
}

int ampParamMin(int ampType, const QString &key, short defaultValue)
{
    return ampParamMinOr(ampType, key, defaultValue);
}

int ampParamMax(int ampType, const QString &key, short defaultValue)
{
    return ampParamMaxOr(ampType, key, defaultValue);
}

int ampParamArrayMaxOr(const QString &key, int fallback, const QString &modelKey)
{
    for (int n = 0; n <= lastArrayIndex; ++n) {
        // The opening bracket is part of the match, so a key ending in "[11]" is not taken for
        // index 1.
        if (key.endsWith(QString("[%1]").arg(n))) {
            const QStringList &ceilings = glb_data.gainCeilingArrays[modelKey];
            // A list too short for the index gives 0, not the fallback, and so does a text that is
            // no number.
            return n < ceilings.size() ? ceilings.at(n).toInt() : 0;
        }
    }
    return fallback;
}

int ampParamArrayMax(int, const QString &key, short defaultValue, const QString &modelKey)
{
    return ampParamArrayMaxOr(key, defaultValue, modelKey);
}

int ampParamRoundToStep(int ampType, const QString &key, int value)
{
    const AmpParameter *p = findAmpParameter(ampType, key);
    if (!p)
        return value;
    const int lower = floorDiv(value, p->step) * p->step;
    // With step 5, value 7 has lower 5 and 4 < 5 keeps 5; value 8 gives 6 >= 5, hence 10. The
    // result is not held to the record's min and max.
    return 2 * (value - lower) >= p->step ? lower + p->step : lower;
}
