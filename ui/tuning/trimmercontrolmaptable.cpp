// The trimmer map from the family's values: the number of trimmers, the
// parameters a trimmer may drive with the configuration key naming the driving
// trimmer, and the keys of the trimmers' directions. One table serves both
// sides.
#include "ui/tuning/trimmercontrolmap.h"

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"

QString trimmerPositionKey(int side, int trimmer)
{
    return QString(familyValues(glb_data.slot(side - 1).ampType()).trimmerKeys.position)
        .arg(trimmer);
}

int TrimmerControlMap::mapAmpType()
{
    return glb_data.ha1.ampType() != -1 ? glb_data.ha1.ampType() : glb_data.ha2.ampType();
}

void TrimmerControlMap::buildTrimmerMap()
{
    trimmerMap.clear();
    dirKeys.clear();
    const FamilyValues &family = familyValues(mapAmpType());
    numberOfTrimmers = qint16(family.trimmers);
    for (const TrimmerRow &row : family.trimmerKeys)
        trimmerMap << TrimmerMapRow { row.parameter, row.name, row.mapKey };
    numberOfParams = qint16(trimmerMap.size());
    for (int k = 1; k <= numberOfTrimmers; ++k)
        dirKeys << QString(family.trimmerKeys.direction).arg(k);
}
