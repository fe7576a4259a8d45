/*
 * Moves configuration and parameter records between a caller's buffer and the driver wrapper of
 * the slot's family. The two public functions look up the slot's type code in one constant table
 * and call the function pointer found there. Nearly all those pointers are instances of one
 * template, which passes the wrapper and its read and write methods to exchangeRecord. The buffer
 * travels as void *, so the caller must supply the record type that belongs to the slot's current
 * family.
 */
#include "instrument/familyrecords.h"

#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "instrument/recordexchange.h"

using namespace AmpTypeCode;

namespace familyrecords {

namespace {

using Exchange = short (*)(GenericAmp &, void *, bool);

// The member pointers are template arguments, not run-time ones, so each instance is a plain
// function of type Exchange and wrappers of unrelated classes fit in one table.
template <auto wrapper, auto read, auto write> short exchange(GenericAmp &amp, void *record, bool toDriver)
{
    return exchangeRecord(amp.*wrapper, read, write, record, toDriver);
}

// The Calder write takes the record alone.
short exchangeCalderConfig(GenericAmp &amp, void *record, bool toDriver)
{
    // Nothing checks this cast: the buffer has to hold a Calder_Config, for the read as well as
    // the write.
    auto *config = static_cast<Calder_Config *>(record);
    return toDriver ? amp.ampCalder.Set_config(config) : amp.ampCalder.Get_config(1, config);
}

// Each row fills both pointers, and the callers rely on that: they test the row for null but not
// its members.
struct FamilyRecords {
    int ampType;
    Exchange config;
    Exchange params;
};

// Codes with the same wrapper can still need different entries: typeVO1 uses get_config and
// set_config of VX, typeDO2 uses get_config2 and set_config2.
const FamilyRecords families[] = {
    {typeVO1, exchange<&GenericAmp::ampVX, &VX::get_config, &VX::set_config>,
     exchange<&GenericAmp::ampVX, &VX::get_params, &VX::set_params>},
    {typeDO2, exchange<&GenericAmp::ampVX, &VX::get_config2, &VX::set_config2>,
     exchange<&GenericAmp::ampVX, &VX::get_params2, &VX::set_params2>},
    {typeDO2_Special, exchange<&GenericAmp::ampVX, &VX::get_config2, &VX::set_config2>,
     exchange<&GenericAmp::ampVX, &VX::get_params2, &VX::set_params2>},
    {typeVX3, exchange<&GenericAmp::ampLumbraVX3, &LumbraVX3::get_config, &LumbraVX3::set_config>,
     exchange<&GenericAmp::ampLumbraVX3, &LumbraVX3::get_params, &LumbraVX3::set_params>},
    {typeBrisko, exchange<&GenericAmp::ampBrisko, &Brisko::Get_config, &Brisko::Set_config>,
     exchange<&GenericAmp::ampBrisko, &Brisko::Get_params, &Brisko::Set_params>},
    {typeHalcyra450, exchange<&GenericAmp::ampHalcyra450, &Halcyra450::Get_config, &Halcyra450::Set_config>,
     exchange<&GenericAmp::ampHalcyra450, &Halcyra450::Get_params, &Halcyra450::Set_params>},
    {typeTarn, exchange<&GenericAmp::ampTarn, &Tarn::Get_config, &Tarn::Set_config>,
     exchange<&GenericAmp::ampTarn, &Tarn::Get_params, &Tarn::Set_params>},
    {typeCadmo, exchange<&GenericAmp::ampCadmo, &Cadmo::Get_config, &Cadmo::Set_config>,
     exchange<&GenericAmp::ampCadmo, &Cadmo::Get_params, &Cadmo::Set_params>},
    {typeCadmo4, exchange<&GenericAmp::ampCadmo, &Cadmo::Get_config, &Cadmo::Set_config>,
     exchange<&GenericAmp::ampCadmo, &Cadmo::Get_params, &Cadmo::Set_params>},
    {typeTarnNr, exchange<&GenericAmp::ampTarnNR, &TarnNR::Get_config, &TarnNR::Set_config>,
     exchange<&GenericAmp::ampTarnNR, &TarnNR::Get_params, &TarnNR::Set_params>},
    {typeHalcyra, exchange<&GenericAmp::ampHalcyra, &Halcyra::Get_config, &Halcyra::Set_config>,
     exchange<&GenericAmp::ampHalcyra, &Halcyra::Get_params, &Halcyra::Set_params>},
    {typeVarnellEg, exchange<&GenericAmp::ampVarnellEG, &Varnell_EG::Get_config, &Varnell_EG::Set_config>,
     exchange<&GenericAmp::ampVarnellEG, &Varnell_EG::Get_params, &Varnell_EG::Set_params>},
    {typeVelion4, exchange<&GenericAmp::ampVelion4, &Velion4::Get_config, &Velion4::Set_config>,
     exchange<&GenericAmp::ampVelion4, &Velion4::Get_params, &Velion4::Set_params>},
    {typeVelion8, exchange<&GenericAmp::ampVelion8, &Velion8::Get_config, &Velion8::Set_config>,
     exchange<&GenericAmp::ampVelion8, &Velion8::Get_params, &Velion8::Set_params>},
    {typeVelion6, exchange<&GenericAmp::ampVelion6, &Velion6::Get_config, &Velion6::Set_config>,
     exchange<&GenericAmp::ampVelion6, &Velion6::Get_paramsClassic, &Velion6::Set_paramsClassic>},
    {typeCalder, exchangeCalderConfig, exchange<&GenericAmp::ampCalder, &Calder::Get_Params, &Calder::Set_Params>},
};

// The first matching row wins, so a second row for the same code would never be reached. The
// pointer is into the constant table and stays valid.
const FamilyRecords *familyOf(int ampType)
{
    for (const FamilyRecords &family : families) {
        if (family.ampType == ampType)
            return &family;
    }
    return nullptr;
}

} // namespace

short exchangeConfig(GenericAmp &amp, void *record, bool toDriver)
{
    // The type is looked up afresh on each call, so a slot that changes family gets the new
    // family's entries.
    const FamilyRecords *family = familyOf(amp.ampType());
    return family ? family->config(amp, record, toDriver) : -2;
}

short exchangeParams(GenericAmp &amp, void *record, bool toDriver)
{
    const FamilyRecords *family = familyOf(amp.ampType());
    // Without a row, -2 comes back before the buffer or a driver is touched.
    return family ? family->params(amp, record, toDriver) : -2;
}

} // namespace familyrecords
