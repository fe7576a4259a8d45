// The instrument's usage log, its manufacturer data area with the model
// identifier, and the tubing and tip/vent types of its identity record.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "drivers/common/writeguard.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/family.h"
#include "instrument/rawrecord.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace {

constexpr short recordVersion = 1;
constexpr short velion4WrongPasscode = 49;
constexpr short velion6WrongPasscode = 3;

// The event log of the Cadmo and Velion8 libraries: a header of four words and
// 500 event words.
constexpr int eventLogBytes = 2016;
constexpr int eventCount = 500;
// The Calder library's records: the words krt reads or writes lie within these.
constexpr int calderDataLogBytes = 180;
constexpr int calderMdaBytes = 432;
constexpr int calderWriteCodeOffset = 416;
constexpr int calderModelIdOffset = 428;
// The Calder library accepts a manufacturer-data write only with this word.
constexpr int32_t calderWriteCode = 0x4D444157;

using EventLog = RawRecord<eventLogBytes>;
using CalderLog = RawRecord<calderDataLogBytes>;
using CalderMda = RawRecord<calderMdaBytes>;
using Velion4Mda = RawRecord<velion4mda::bytes>;
using Velion6Mda = RawRecord<velion6mda::bytes>;
// Room for every family's identity record (56, 60 or 64 bytes).
using IdentityRecord = RawRecord<64>;

void storeEventLog(QHash<QString, int> &log, const EventLog &record)
{
    const char *const header[] = {"DateCode", "Clock", "EventNum", "EventPtr"};
    for (int k = 0; k < 4; ++k)
        log.insert(header[k], record.word(4 * k));
    for (int event = 0; event < eventCount; ++event)
        log.insert(QString("EventStatus%1").arg(event), record.word(16 + 4 * event));
}

void storeCalderLog(QHash<QString, int> &log, const CalderLog &record)
{
    const char *const first[] = {"usage_Logg_enabled", "total_time",   "activation_count",
                                 "time_in_mem1",       "time_in_mem2", "time_in_mem3",
                                 "time_in_mem4",       "time_in_mem5", "usage_buffer_enabled"};
    for (int k = 0; k < 9; ++k)
        log.insert(first[k], record.word(4 * k));
    const int activations = record.word(8);
    for (int i = 0; i < 16; ++i) {
        const int ring = ((activations - 3 - i) % 16 + 16) % 16;
        log.insert(QString("usage_buffer%1").arg(i), record.word(36 + 4 * ring));
    }
    const char *const battery[] = {"batt_life_enabled", "new_batt_thres", "old_batt_thres",
                                   "volume_ambient_noise_enabled", "num_of_batt_change"};
    for (int k = 0; k < 5; ++k)
        log.insert(battery[k], record.word(100 + 4 * k));
    for (int i = 0; i < 5; ++i) {
        log.insert(QString("avg_volume%1").arg(i), record.word(120 + 4 * i));
        log.insert(QString("avg_amb_noise%1").arg(i), record.word(140 + 4 * i));
        log.insert(QString("gain_noise_gradient%1").arg(i), record.word(160 + 4 * i));
    }
}

} // namespace

int GenericAmp::readDataLog()
{
    if (noLiveInstrument && currentAmpType != typeVelion16)
        return -1;
    if (currentAmpType == typeVelion16) {
        dataLog.clear();
        readVelion16DataLog();
        return currentAmpType;
    }
    QHash<QString, int> read;
    short result = 0;
    switch (currentAmpType) {
    case typeCadmo: case typeCadmo4: {
        EventLog record;
        result = Get_DataLog(record.as<Cadmo_DataLog>());
        storeEventLog(read, record);
        break;
    }
    case typeVelion8: {
        EventLog record;
        result = Get_DataLog(record.as<Velion8_DataLog>());
        storeEventLog(read, record);
        break;
    }
    case typeCalder: {
        Set_RL_Channel(false);
        CalderLog record;
        result = Get_DataLog(record.as<Calder_DataLog>());
        storeCalderLog(read, record);
        break;
    }
    default:
        dataLog.clear();
        return -1;
    }
    // A record the driver did not fill is no log of the instrument: the slot
    // keeps the log of its last read, and the caller learns of the failure.
    if (result != 0)
        return -1;
    dataLog = read;
    return currentAmpType;
}

void GenericAmp::readVelion16DataLog()
{
    velion16Call("ReadDataLog");
    const com::Ptr<com::Object> log = comObjectResult(velion16Com, "GetDataLog");
    const com::Ptr<com::Object> keys = comObjectResult(log.get(), "Keys");
    const com::Ptr<com::Object> values = comObjectResult(log.get(), "Values");
    if (!keys || !values)
        return;
    const int count = com::invoke(log.get(), "Count").value.toInt();
    for (int k = 0; k < count; ++k) {
        dataLog.insert(com::invoke(keys.get(), "Item", {k}).value.toString(),
                       com::invoke(values.get(), "Item", {k}).value.toInt());
    }
}

short GenericAmp::Get_DataLog(Cadmo_DataLog *record)
{
    Set_RL_Channel(false);
    const short result = ampCadmo.Get_DataLog(recordVersion, record);
    restoreMuteState();
    return reportDriverResult("Get_DataLog", result);
}

short GenericAmp::Get_DataLog(Velion8_DataLog *record)
{
    Set_RL_Channel(false);
    const short result = ampVelion8.Get_DataLog(recordVersion, record);
    restoreMuteState();
    return reportDriverResult("Get_DataLog", result);
}

short GenericAmp::Get_DataLog(Calder_DataLog *record)
{
    Set_RL_Channel(false);
    const short result = ampCalder.Get_DataLog(recordVersion, record);
    restoreMuteState();
    return reportDriverResult("Get_DataLog", result);
}

short GenericAmp::Reset_DataLog()
{
    Set_RL_Channel(false);
    const short result = runFamily(&Family::resetDataLog, *this);
    restoreMuteState();
    if (result == 0)
        dataLog.clear();
    return reportDriverResult("Reset_DataLog", result);
}

short GenericAmp::Get_MDA(short version, EG_MDA *data)
{
    const short result = currentAmpType == typeVarnellEg ? ampVarnellEG.Get_MDA(version, data) : short(-2);
    Log("GenericAmp.log", earIndex) << "Get_MDA(version = " << version << ", EG_MDA) -> " << result;
    return reportDriverResult("Get_MDA(short version, EG_MDA *data)", result);
}

short GenericAmp::Get_MDA(short version, Velion4_MDA *data)
{
    const short result =
        currentAmpType == typeVelion4 ? ampVelion4.Get_MDA(readMdaPasscode(), recordVersion, data) : short(-2);
    Log("GenericAmp.log", earIndex) << "Get_MDA(version = " << version << ", Velion4_MDA) -> " << result;
    return reportDriverResult("Get_MDA(short version, Velion4_MDA *data)", result);
}

short GenericAmp::Get_MDA(short version, Velion6_MDA *data)
{
    const short result =
        currentAmpType == typeVelion6 ? ampVelion6.Get_MDA(int16_t(readMdaPasscode()), recordVersion, data) : short(-2);
    Log("GenericAmp.log", earIndex) << "Get_MDA(version = " << version << ", Velion6_MDA) -> " << result;
    return reportDriverResult("Get_MDA(short version, Velion6_MDA *data)", result);
}

short GenericAmp::Get_MDA(short version)
{
    if (noLiveInstrument)
        return -1;
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVelion4: {
        Velion4Mda scratch;
        result = ampVelion4.Get_MDA(mdaPasscodeV4, version, scratch.as<Velion4_MDA>());
        if (result == velion4WrongPasscode)
            mdaPasscodeErrorV4 = true;
        break;
    }
    case typeVarnellEg: {
        EG_MDA scratch{};
        result = ampVarnellEG.Get_MDA(version, &scratch);
        break;
    }
    case typeVelion6: {
        Velion6Mda scratch;
        result = ampVelion6.Get_MDA(int16_t(mdaPasscodeV6), version, scratch.as<Velion6_MDA>());
        if (result == velion6WrongPasscode)
            mdaPasscodeErrorV6 = true;
        break;
    }
    case typeCalder:
        break;
    default:
        return -1;
    }
    Log("GenericAmp.log", earIndex) << "Get_MDA(version = " << version << ") -> " << result;
    return reportDriverResult("Get_MDA(short version)", result);
}

short GenericAmp::Set_MDA(short version)
{
    if (noLiveInstrument)
        return -1;
    Set_RL_Channel(false);
    short result = -2;
    switch (currentAmpType) {
    case typeVelion4: result = setVelion4ModelId(version); break;
    case typeVarnellEg: result = setVarnellEgModelId(version); break;
    case typeCalder: result = setCalderModelId(); break;
    case typeVelion6: result = setVelion6ModelId(version); break;
    default: return -1;
    }
    Log("GenericAmp.log", earIndex) << "Set_MDA(version = " << version << ") -> " << result;
    return reportDriverResult("Set_MDA(short version)", result);
}

// Each writes the record back only when the read filled it: otherwise the
// read's failure is the result and nothing is written.
short GenericAmp::setVelion4ModelId(short version)
{
    Velion4Mda mda;
    const short read = ampVelion4.Get_MDA(mdaPasscodeV4, version, mda.as<Velion4_MDA>());
    if (read == velion4WrongPasscode)
        mdaPasscodeErrorV4 = true;
    if (read != 0)
        return read;
    mda.setWord(velion4mda::modelId, modelId);
    mda.setWord(velion4mda::passCode, mdaPasscodeV4);
    return ampVelion4.Set_MDA(version, mda.as<Velion4_MDA>());
}

short GenericAmp::setVarnellEgModelId(short version)
{
    EG_MDA mda{};
    const short read = ampVarnellEG.Get_MDA(version, &mda);
    if (read != 0)
        return read;
    mda.reserved1 = int16_t(modelId);
    mda.test = drivercommon::manufacturingWriteGuard;
    return ampVarnellEG.Set_MDA(version, &mda);
}

short GenericAmp::setCalderModelId()
{
    CalderMda mda;
    const short read = ampCalder.Get_MDA(mda.as<Calder_MDA>());
    if (read != 0)
        return read;
    mda.setWord(calderWriteCodeOffset, calderWriteCode);
    mda.setWord(calderModelIdOffset, modelId);
    return ampCalder.Set_MDA(mda.as<Calder_MDA>());
}

short GenericAmp::setVelion6ModelId(short version)
{
    Velion6Mda mda;
    const short read = ampVelion6.Get_MDA(int16_t(mdaPasscodeV6), version, mda.as<Velion6_MDA>());
    if (read == velion6WrongPasscode)
        mdaPasscodeErrorV6 = true;
    if (read != 0)
        return read;
    mda.setShortWord(velion6mda::modelId, int16_t(modelId));
    mda.setShortWord(velion6mda::passCode, int16_t(mdaPasscodeV6));
    return ampVelion6.Set_MDA(version, mda.as<Velion6_MDA>());
}

short GenericAmp::Read_TubeTipTypes()
{
    IdentityRecord record;
    short result = -2;
    int wordOffset = -1;
    switch (currentAmpType) {
    case typeVX3: result = ampLumbraVX3.detect(record.as<VX3_Detect_data>()); wordOffset = 52; break;
    case typeBrisko: result = ampBrisko.Detect(record.as<Brisko_Detect_data>()); wordOffset = 52; break;
    case typeHalcyra450: result = ampHalcyra450.Detect(record.as<Halcyra450_Detect_data>()); wordOffset = 52; break;
    case typeTarn: result = ampTarn.Detect(record.as<Tarn_Detect_data>()); wordOffset = 52; break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Detect(record.as<Cadmo_Detect_data>()); wordOffset = 52; break;
    case typeTarnNr: result = ampTarnNR.Detect(record.as<TarnNR_Detect_data>()); wordOffset = 52; break;
    case typeHalcyra: result = ampHalcyra.Detect(record.as<Halcyra_Detect_data>()); wordOffset = 52; break;
    case typeVarnellEg: result = ampVarnellEG.Detect(record.as<EG_MDA>()); wordOffset = 52; break;
    case typeVelion8: result = ampVelion8.Detect(record.as<Generic_Detect_data>()); wordOffset = 56; break;
    case typeVelion4: result = ampVelion4.Detect(record.as<Generic_Detect_data>()); wordOffset = 40; break;
    case typeVelion6: result = ampVelion6.Detect(record.as<Generic_Detect_data>()); wordOffset = 32; break;
    case typeVelion16:
        setTubingTypeKrtSide(velion16DetectionItem("MANF_reserve_10") & 7, true);
        setTipVentTypeKrtSide(short((velion16DetectionItem("MANF_reserve_10") & 0x38) >> 3), true);
        break;
    default:
        break;
    }
    if (wordOffset >= 0) {
        const int word = record.word(wordOffset);
        setTubingTypeKrtSide(word & 7, true);
        setTipVentTypeKrtSide(short((word & 0x38) >> 3), true);
    }
    if (result == 0) {
        setDeviceSync(true);
        restoreMuteState();
        clearFRArrayCache();
    }
    return reportDriverResult("Read_TubeTipTypes", result);
}
