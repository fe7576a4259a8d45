// The instrument's usage log, its manufacturer data area with the model
// identifier, and the tubing and tip/vent types of its identity record.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/family.h"
#include "instrument/slotresult.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"

using namespace AmpTypeCode;

namespace
{

constexpr short recordVersion = 1;

} // namespace

// A log the family could not read is no log of the instrument: the slot keeps
// the log of its last read, and the caller learns of the failure. Only the
// Velion16 object keeps its log without a live instrument.
int GenericAmp::readDataLog()
{
    if (noLiveInstrument && familyValues(currentAmpType).dataLog != DataLogKind::object)
        return -1;
    const Family *family = familyOf(*this);
    if (!family || !family->readDataLog) {
        dataLog.clear();
        return -1;
    }
    QHash<QString, int> read;
    if (family->readDataLog(*this, read) != 0)
        return -1;
    dataLog = read;
    return currentAmpType;
}

// The Calder library's page 1 from the instrument, which its usage log is read
// from. A read of the parameters would replace the maps, edits not yet written
// among them, and mark the slot as written: the maps stay as they are, and the
// driver is handed them again so that what it writes next is the fitting.
short GenericAmp::readCalderPage1()
{
    if (noLiveInstrument)
        return slotNoLiveInstrument;
    if (currentAmpType != typeCalder)
        return slotNotBound;
    selectOwnChannel();
    const short result = ampCalder.Read(1);
    if (result == 0) {
        // Not looked at: a record the driver refused is logged, and the next
        // write hands the maps over again.
        static_cast<void>(Set_Config(0));
        static_cast<void>(Set_Params());
        restoreMuteState();
    }
    return result;
}

short GenericAmp::Get_DataLog(Cadmo_DataLog *record)
{
    selectOwnChannel();
    const short result = ampCadmo.Get_DataLog(recordVersion, record);
    restoreMuteState();
    return reportDriverResult("Get_DataLog", result);
}

short GenericAmp::Get_DataLog(Velion8_DataLog *record)
{
    selectOwnChannel();
    const short result = ampVelion8.Get_DataLog(recordVersion, record);
    restoreMuteState();
    return reportDriverResult("Get_DataLog", result);
}

short GenericAmp::Get_DataLog(Calder_DataLog *record)
{
    selectOwnChannel();
    const short result = ampCalder.Get_DataLog(recordVersion, record);
    restoreMuteState();
    return reportDriverResult("Get_DataLog", result);
}

short GenericAmp::Reset_DataLog()
{
    selectOwnChannel();
    const short result = runFamily(&Family::resetDataLog, *this);
    restoreMuteState();
    if (result == 0)
        dataLog.clear();
    return reportDriverResult("Reset_DataLog", result);
}

short GenericAmp::Get_MDA(short version, EG_MDA *data)
{
    const short result
        = currentAmpType == typeVarnellEg ? ampVarnellEG.Get_MDA(version, data) : short(-2);
    Log("GenericAmp.log", earIndex) << "Get_MDA(version = " << version << ", EG_MDA) -> " << result;
    return reportDriverResult("Get_MDA(short version, EG_MDA *data)", result);
}

short GenericAmp::Get_MDA(short version, Velion4_MDA *data)
{
    const short result = currentAmpType == typeVelion4
        ? ampVelion4.Get_MDA(readMdaPasscode(), recordVersion, data)
        : short(-2);
    Log("GenericAmp.log", earIndex)
        << "Get_MDA(version = " << version << ", Velion4_MDA) -> " << result;
    return reportDriverResult("Get_MDA(short version, Velion4_MDA *data)", result);
}

short GenericAmp::Get_MDA(short version, Velion6_MDA *data)
{
    const short result = currentAmpType == typeVelion6
        ? ampVelion6.Get_MDA(int16_t(readMdaPasscode()), recordVersion, data)
        : short(-2);
    Log("GenericAmp.log", earIndex)
        << "Get_MDA(version = " << version << ", Velion6_MDA) -> " << result;
    return reportDriverResult("Get_MDA(short version, Velion6_MDA *data)", result);
}

short GenericAmp::Get_MDA(short version)
{
    if (noLiveInstrument)
        return -1;
    selectOwnChannel();
    const Family *family = familyOf(*this);
    if (!family || !family->readMda)
        return -1;
    const short result = family->readMda(*this, version);
    Log("GenericAmp.log", earIndex) << "Get_MDA(version = " << version << ") -> " << result;
    return reportDriverResult("Get_MDA(short version)", result);
}

short GenericAmp::Set_MDA(short version)
{
    if (noLiveInstrument)
        return -1;
    selectOwnChannel();
    const Family *family = familyOf(*this);
    if (!family || !family->writeMdaModelId)
        return -1;
    const short result = family->writeMdaModelId(*this, version);
    Log("GenericAmp.log", earIndex) << "Set_MDA(version = " << version << ") -> " << result;
    return reportDriverResult("Set_MDA(short version)", result);
}

// The types come from the word where the family's write puts them, whether or
// not its read succeeded; a family that found no word leaves them as they are.
short GenericAmp::Read_TubeTipTypes()
{
    const Family *family = familyOf(*this);
    short result = -2;
    if (family && family->detectTubeTip) {
        int word = -1;
        result = family->detectTubeTip(*this, word);
        if (word >= 0) {
            setTubingTypeKrtSide(word & 7, true);
            setTipVentTypeKrtSide(short((word & 0x38) >> 3), true);
        }
    }
    if (result == 0) {
        setDeviceSync(true);
        restoreMuteState();
        clearFRArrayCache();
    }
    return reportDriverResult("Read_TubeTipTypes", result);
}
