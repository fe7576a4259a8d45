#include "instrument/family.h"

#include <vector>

#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

using namespace AmpTypeCode;
using namespace familyrows;

namespace {

const std::vector<Family> &families()
{
    static const std::vector<Family> rows = {
        vo1(),
        do2(typeDO2),
        do2(typeDO2_Special),
        vx3(),
        brisko(),
        halcyra450(),
        standardFamily<&GenericAmp::ampTarn>(typeTarn),
        cadmo(typeCadmo),
        standardFamily<&GenericAmp::ampTarnNR>(typeTarnNr),
        standardFamily<&GenericAmp::ampHalcyra>(typeHalcyra),
        varnellEg(),
        cadmo(typeCadmo4),
        velion4(),
        velion8(),
        velion16(),
        calder(),
        velion6(),
    };
    return rows;
}

} // namespace

const Family *familyOf(int ampType)
{
    for (const Family &family : families()) {
        if (family.ampType == ampType)
            return &family;
    }
    return nullptr;
}

const Family *familyOf(const GenericAmp &amp)
{
    return familyOf(amp.ampType());
}
