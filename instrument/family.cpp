#include "instrument/family.h"

#include <vector>

#include <QSet>

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"

// The rows of the families, each made in its family's file
// (instrument/families/).
namespace familyrows
{
Family vo1();
Family do2();
Family do2Special();
Family vx3();
Family brisko();
Family halcyra450();
Family tarn();
Family cadmo();
Family tarnNr();
Family halcyra();
Family varnellEg();
Family cadmo4();
Family velion4();
Family velion8();
Family velion16();
Family calder();
Family velion6();
} // namespace familyrows

namespace
{

// The one list of families: one row per family code.
const std::vector<Family> &familyTable()
{
    using namespace familyrows;
    static const std::vector<Family> rows = {
        vo1(),
        do2(),
        do2Special(),
        vx3(),
        brisko(),
        halcyra450(),
        tarn(),
        cadmo(),
        tarnNr(),
        halcyra(),
        varnellEg(),
        cadmo4(),
        velion4(),
        velion8(),
        velion16(),
        calder(),
        velion6(),
    };
    return rows;
}

// The defaults, for a code that names no family: no channels, no program
// slots, no keys. The log tells of each such code once; an empty slot has them
// without a word.
const FamilyValues &unknownFamilyValues(int ampType)
{
    static const FamilyValues defaults;
    static QSet<int> told;
    if (ampType != AmpTypeCode::typeNone && !told.contains(ampType)) {
        told.insert(ampType);
        Log("GenericAmp.log", 4)
            << "familyValues(): the code " << ampType
            << " names no family; it has the default values (no channels, no program slots)";
    }
    return defaults;
}

} // namespace

const FamilyValues &familyValues(int ampType)
{
    const Family *family = familyOf(ampType);
    return family ? family->values : unknownFamilyValues(ampType);
}

const Family *familyOf(int ampType)
{
    for (const Family &family : familyTable()) {
        if (family.ampType == ampType)
            return &family;
    }
    return nullptr;
}

const Family *familyOf(const GenericAmp &amp)
{
    return familyOf(amp.ampType());
}

RecordAnswer wholeRecordAnswer(short result)
{
    if (result == 0)
        return RecordAnswer::taken;
    return result == 3 ? RecordAnswer::refused : RecordAnswer::failed;
}
