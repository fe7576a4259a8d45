#include "instrument/family.h"

#include <utility>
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
        standardFamily<&GenericAmp::ampTarn, &GenericAmp::setConfigDefaultsTarn,
                       &GenericAmp::setProgramDefaultsTarn>(typeTarn),
        cadmo(typeCadmo),
        standardFamily<&GenericAmp::ampTarnNR, &GenericAmp::setConfigDefaultsTarnNR,
                       &GenericAmp::setProgramDefaultsTarnNR>(typeTarnNr),
        standardFamily<&GenericAmp::ampHalcyra, &GenericAmp::setConfigDefaultsHalcyra,
                       &GenericAmp::setProgramDefaultsHalcyra>(typeHalcyra),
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

// clang-format off
const std::pair<int, FamilyValues> values[] = {
    //                 ch  slots atc    tc tone   nl2 coil4  model id     shift  words tube/tip           whole  pid 1 gain log    trim
    {typeVO1,         {2,  4,    false, 0, false, 1,  false, "reserved2", true,  4,    "",                false, 0,  true,  false, 4}},
    {typeDO2,         {4,  4,    false, 0, false, 1,  false, "reserved2", true,  4,    "",                false, 5,  true,  false, 0}},
    {typeDO2_Special, {4,  4,    false, 0, false, 1,  false, "reserved2", true,  4,    "",                false, 6,  true,  false, 0}},
    {typeVX3,         {4,  4,    false, 0, false, 1,  false, "reserved2", true,  5,    "MANF_reserve_10", false, 0,  true,  false, 0}},
    {typeBrisko,      {4,  5,    true,  0, true,  1,  false, "reserved3", false, 5,    "MANF_reserve_10", true,  0,  true,  false, 0}},
    {typeHalcyra450,  {4,  5,    true,  0, false, 1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3}},
    {typeTarn,        {2,  5,    true,  2, true,  1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3}},
    {typeTarnNr,      {2,  5,    true,  2, true,  1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3}},
    {typeHalcyra,     {2,  5,    true,  2, true,  1,  true,  "reserved3", false, 5,    "MANF_reserve_10", true,  0,  false, false, 3}},
    {typeCadmo,       {8,  5,    true,  2, true,  2,  false, "reserved1", false, 5,    "MANF_reserve_10", false, 0,  false, true,  0}},
    {typeCadmo4,      {8,  5,    true,  2, true,  2,  false, "reserved1", false, 5,    "MANF_reserve_10", false, 0,  false, true,  0}},
    {typeVarnellEg,   {4,  5,    true,  2, true,  1,  true,  "reserved1", false, 5,    "MANF_reserve_10", true,  0,  false, false, 0}},
    {typeVelion4,     {4,  5,    true,  0, true,  1,  false, "ModelID",   false, 5,    "MANF_reserve_6",  true,  0,  false, false, 2}},
    {typeVelion6,     {6,  5,    true,  0, true,  1,  false, "ModelID",   false, 5,    "MANF_reserve_6",  true,  20, false, false, 0}},
    {typeVelion8,     {8,  5,    true,  2, true,  2,  false, "reserved1", false, 5,    "MANF_reserve_10", false, 0,  false, true,  0}},
    {typeVelion16,    {16, 5,    true,  2, true,  2,  false, "ModelID",   false, 5,    "MANF_reserve_10", false, 0,  false, true,  0}},
    {typeCalder,      {8,  5,    true,  1, false, 1,  false, "",          false, 5,    "",                false, 0,  false, false, 0}},
};
// clang-format on

} // namespace

const FamilyValues &familyValues(int ampType)
{
    static const FamilyValues none;
    for (const auto &[code, row] : values) {
        if (code == ampType)
            return row;
    }
    return none;
}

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
