// Which of the instrument's trimmers controls a parameter of the fitting
// table, where that trimmer stands and the colour that marks it.
#include "ui/tuning/freqtable.h"

#include "instrument/family.h"
#include "instrument/genericamp.h"

// Any trimmer number above 0 counts; the number is left in mappedTrimmer.
bool freqTable::isMappedToTrimmer(const QString &key)
{
    const TrimmerKeys &trimmers = familyValues(amp->ampType()).trimmerKeys;
    if (trimmers.rowCount == 0) {
        mappedTrimmer = 0;
        return false;
    }
    for (const TrimmerRow &row : trimmers) {
        if (key == QLatin1String(row.parameter)) {
            mappedTrimmer = amp->get_a_config(row.mapKey);
            return mappedTrimmer > 0;
        }
    }
    return false;
}

// Given like a stored value of the parameter the trimmer controls.
int freqTable::trimmerPosition(int trimmer) const
{
    return amp->get_a_config(
        QString(familyValues(amp->ampType()).trimmerKeys.position).arg(trimmer));
}

QColor freqTable::trimmerColor(int trimmer)
{
    switch (trimmer) {
    case 1:
        return QColor("red");
    case 2:
        return QColor("yellow");
    case 3:
        return QColor("blue");
    case 4:
        return QColor("green");
    default:
        return QColor();
    }
}
