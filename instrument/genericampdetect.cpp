// Detection of the instrument in a slot, the family libraries' initialisation
// and closing, the connection checks, the validation before a write and the
// instrument's serial number.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/amptypecode.h"
#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/comobjectresult.h"
#include "instrument/family.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/slotresult.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion16classid.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/com/classtable.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace
{

// The detection's result when the programmer answered and no instrument did.
constexpr int noInstrumentFound = 2;

// A family's close as it came; a close that ran and failed gets a record of
// its own. A family without a library has nothing to close.
short closed(int slot, const char *family, short result)
{
    if (result != 0 && result != slotNotBound)
        Log("hardware_access.log", slot) << "Close() of " << family << " failed: " << result;
    return result;
}

// A member of a COM object that answers a number; -2 when there is no object or
// the call fails.
int numberOf(QObject *target, const char *member, const QVariantList &arguments = {})
{
    if (!target)
        return -2;
    const com::Outcome outcome = com::invoke(target, member, arguments);
    return outcome.ok() ? outcome.value.toInt() : -2;
}

// The detection driver's reason for a failed step: the newest text of its error
// queue, without the routine that it names first, or else the result itself.
QString detectionReason(QObject *detector, int result)
{
    if (result == -2)
        return QStringLiteral("the detection driver could not be reached");
    const com::Ptr<com::Object> queue = comObjectResult(detector, "GetErrorQueue");
    const int count = queue ? numberOf(queue.get(), "Count") : 0;
    const com::Outcome newest
        = count > 0 ? com::invoke(queue.get(), "Item", { count - 1 }) : com::Outcome {};
    QString text = newest.ok() ? newest.value.toString() : QString();
    const int routineEnd = text.indexOf(QStringLiteral("(): "));
    if (routineEnd >= 0)
        text.remove(0, routineEnd + 4);
    return text.isEmpty() ? QStringLiteral("driver result %1").arg(result) : text;
}

// A value of the detection dictionary; an absent key or dictionary reads 0.
int infoItem(QObject *info, const QString &key)
{
    if (!info)
        return 0;
    const com::Outcome outcome = com::invoke(info, "Item", { key });
    return outcome.ok() ? outcome.value.toInt() : 0;
}

int recordField(const DetectRecord &record, const QString &name)
{
    if (name == QLatin1String("reserved1"))
        return uint16_t(record.reserved1);
    if (name == QLatin1String("reserved2"))
        return uint16_t(record.reserved2);
    if (name == QLatin1String("reserved3"))
        return uint16_t(record.reserved3);
    return uint16_t(record.ModelID);
}

// 0 when the dictionary names the recorded instrument, else the mismatch code.
int mismatchOf(QObject *info, const DetectRecord &record, int ampType)
{
    if (infoItem(info, "Platform_ID") != uint16_t(record.Platform_ID))
        return 100;
    if (infoItem(info, "MANF_ID") != uint16_t(record.MANF_ID))
        return 101;
    // A family without a model field has its model taken as equal.
    const QString model = familyValues(ampType).modelIdKey;
    if (!model.isEmpty() && infoItem(info, model) != recordField(record, model))
        return 102;
    for (int k = 0; k < familyValues(ampType).serialWords; ++k) {
        if (infoItem(info, QString("MANF_reserve_%1").arg(k + 1)) != record.MANF_reserve[k])
            return 103;
    }
    return 0;
}

const char *mismatchRecord(int code)
{
    switch (code) {
    case 100:
        return "ERROR: Instrument Validation: Different Platform ID.";
    case 101:
        return "ERROR: Instrument Validation: Different Manufacturer ID.";
    case 102:
        return "ERROR: Instrument Validation: Different Model ID.";
    default:
        return "ERROR: Instrument Validation: Different Serial Number.";
    }
}

// The two Latin-1 characters of a word's low 16 bits, high byte first; none
// when they are 0.
QString characterPair(int word)
{
    const uint16_t w = uint16_t(word);
    if (w == 0)
        return QString();
    return QString(QChar(ushort(w >> 8))) + QChar(ushort(w & 0xFF));
}

} // namespace

// Releasing a detection object closes its chip driver's programmer, and with it
// the process's session on the programmer that the family libraries share: the
// family's next call would fail with a programmer error until the libraries are
// initialised again. So the object of a detection lives until the next
// detection, whose initialisation follows the release, and the validations
// before each write use it.
void GenericAmp::releaseDetectionObject()
{
    if (detectionObject)
        detectionObject->release();
    detectionObject = nullptr;
}

com::Object *GenericAmp::freshDetectionObject()
{
    releaseDetectionObject();
    com::ClassTable::createInstance(velion16ClassId(), &detectionObject);
    return detectionObject;
}

com::Object *GenericAmp::currentDetectionObject()
{
    return detectionObject ? detectionObject : freshDetectionObject();
}

int GenericAmp::openDetectedAmp(short channel)
{
    modelId = -1;
    valuesCorrected = false;
    Log("hardware_access.log", earIndex)
        << "GenericAmp::openDetectedAmp: initial ampType() = " << currentAmpType;
    sideChannel = channel;
    QObject *detector = freshDetectionObject();
    // A stand-by family whose interface setting reaches every family library.
    setAmpType(23);
    // Not looked at: the detection that follows tells a programmer that does
    // not answer.
    static_cast<void>(Set_Interface_Type(short(glb_data.interfaceType)));
    static_cast<void>(Set_RL_Channel(true));

    numberOf(detector, "SetInterfaceType", { glb_data.interfaceType });
    detectFailureText.clear();
    const int sideResult = numberOf(detector, "SetRLChannel", { int(channel) });
    if (sideResult != 0) {
        detectFailureText = detectionReason(detector, sideResult);
        setAmpType(-1);
        return -2;
    }
    const int detectResult = numberOf(detector, "Detect");
    if (detectResult != 0) {
        // No instrument on a programmer that answered needs no more words.
        if (detectResult != noInstrumentFound)
            detectFailureText = detectionReason(detector, detectResult);
        setAmpType(-1);
        noLiveInstrument = true;
        selectProgram(0, false);
        return currentAmpType;
    }
    Log("hardware_access.log", earIndex)
        << "GenericAmp::openDetectedAmp: detected ampType() = " << currentAmpType;
    noLiveInstrument = false;
    const com::Ptr<com::Object> info = comObjectResult(detector, "GetDetectionInfo");
    validationArmed = true;
    instrumentValidated = true;
    algVerMajor = uint16_t(infoItem(info.get(), "AlgVer_Major"));
    algVerMinor = uint16_t(infoItem(info.get(), "AlgVer_Minor"));
    if (!bindDetectedFamily(info.get())) {
        setAmpType(-1);
        noLiveInstrument = true;
        return -3;
    }
    selectProgram(0, false);
    return currentAmpType;
}

bool GenericAmp::bindDetectedFamily(QObject *info)
{
    setAmpType(int16_t(ampTypeFromDetectionInfo(info)));
    // The identity of an earlier instrument in this slot must not survive into
    // this one's record.
    detectMap.clear();
    const int model = detectModelId(info);
    const int16_t manufacturer = int16_t(infoItem(info, "MANF_ID"));
    detectRecord.MANF_ID = manufacturer;
    detectRecord.ModelID = int16_t(model);
    // Not looked at: the instrument answered its detection, and each call to
    // it from here on reports its own result.
    static_cast<void>(Set_Interface_Type(short(glb_data.interfaceType)));
    static_cast<void>(Set_RL_Channel(true));
    const int configured = glb_data.manufacturerId();
    Log("hardware_access.log", 4) << "GenericAmp::openDetectedAmp(): manufacturerId = "
                                  << manufacturer << " and should be " << configured;
    if (const short platform = familyValues(currentAmpType).platformId)
        static_cast<void>(Set_Platform_ID(platform));
    return manufacturer == configured || manufacturer == 0 || manufacturer == 5;
}

short GenericAmp::Initialize()
{
    dataLog.clear();
    frArrayCache.clear();
    const short result = runFamily(&Family::initialize, *this);
    Log("hardware_access.log", 4) << "Initialize() result = " << result
                                  << "    amp = " << currentAmpType;
    return reportDriverResult("Initialize", result);
}

// The families closed first and last, in the order both closes keep.
short GenericAmp::closeFirstFamilies()
{
    short result = closed(earIndex, "Cadmo", ampCadmo.Close());
    result |= closed(earIndex, "VX", ampVX.close());
    result |= closed(earIndex, "Halcyra", ampHalcyra.Close());
    result |= closed(earIndex, "Brisko", ampBrisko.Close());
    result |= closed(earIndex, "Tarn", ampTarn.Close());
    return result | closed(earIndex, "TarnNR", ampTarnNR.Close());
}

short GenericAmp::closeLastFamilies()
{
    short result = closed(earIndex, "Halcyra450", ampHalcyra450.Close());
    result |= closed(earIndex, "Velion6", ampVelion6.Close());
    result |= closed(earIndex, "Velion4", ampVelion4.Close());
    return result | closed(earIndex, "Velion8", ampVelion8.Close());
}

// The slot's Velion16 object closes the programmer of both ears; the detection
// object goes with its programmers, so that nothing of the slot holds the
// programmer until the program ends. The next detection or validation makes a
// fresh one.
short GenericAmp::closeVelion16Objects()
{
    releaseDetectionObject();
    return closed(earIndex, "Velion16", velion16Call("Close"));
}

// The codes of every close in one, as callers have always had them; each close
// that failed is logged on its own.
short GenericAmp::closeAll()
{
    short result = closeFirstFamilies();
    result |= closed(earIndex, "VarnellEG", ampVarnellEG.Close());
    result |= closed(earIndex, "LumbraVX3", ampLumbraVX3.close());
    result |= closeLastFamilies();
    result |= closed(earIndex, "Calder", ampCalder.close());
    return result | closeVelion16Objects();
}

short GenericAmp::closeAllButCalder()
{
    short result = closeFirstFamilies();
    result |= closed(earIndex, "LumbraVX3", ampLumbraVX3.close());
    result |= closed(earIndex, "VarnellEG", ampVarnellEG.Close());
    result |= closeLastFamilies();
    result |= closeVelion16Objects();
    Log("hardware_access.log", 4) << "Close() ALL non-calder amps     result = " << result;
    return reportDriverResult("Close", result);
}

short GenericAmp::closeHalcyra()
{
    return reportDriverResult("Close Halcyra", ampHalcyra.Close());
}

short GenericAmp::closeCalder()
{
    return reportDriverResult("Close Calder", ampCalder.close());
}

short GenericAmp::closeVarnellEG()
{
    return reportDriverResult("Close VarnellEG", ampVarnellEG.Close());
}

short GenericAmp::closeVelion6()
{
    return reportDriverResult("Close Velion6", ampVelion6.Close());
}

short GenericAmp::closeVelion4()
{
    return reportDriverResult("Close Velion4", ampVelion4.Close());
}

short GenericAmp::closeVelion8()
{
    return reportDriverResult("Close Velion8", ampVelion8.Close());
}

short GenericAmp::getCalderVcPosition(int value)
{
    const short result
        = currentAmpType == typeCalder ? ampCalder.Get_VC_Position(value) : short(-2);
    return reportDriverResult("Calder_Get_VC_Pos", result);
}

short GenericAmp::Connected()
{
    selectOwnChannel();
    const short result = runFamily(&Family::connected, *this);
    Log("GenericAmp.log", earIndex)
        << "Connected() [amp-type : " << currentAmpType << "] -> " << result;
    return reportDriverResult("Connected", result);
}

bool GenericAmp::isConnected()
{
    if (noLiveInstrument)
        return true;
    short result = 0;
    if (currentAmpType == -1) {
        result = velion16Call("Connected");
    } else {
        result = Connected();
        if (!holdMute)
            restoreMuteState();
    }
    return result == 0 || result == 10;
}

short GenericAmp::Get_Last_Interface_Error()
{
    selectOwnChannel();
    const short result = runFamily(&Family::lastInterfaceError, *this);
    return reportDriverResult("Get_Last_Interface_Error", result);
}

short GenericAmp::validateInstrument()
{
    if (!validationArmed)
        return -2;
    QObject *detector = currentDetectionObject();
    numberOf(detector, "SetInterfaceType", { glb_data.interfaceType });
    numberOf(detector, "SetRLChannel", { sideChannel });
    const short detected = short(numberOf(detector, "Detect"));
    const com::Ptr<com::Object> info = comObjectResult(detector, "GetDetectionInfo");
    const int mismatch = mismatchOf(info.get(), detectRecord, currentAmpType);
    if (mismatch == 0)
        return detected;
    instrumentValidated = false;
    glb_data.screens().information("InstrumentValidation",
        tr("Error: Different Instrument Detected"),
        tr("Connected instrument is different than this fitting session started with.\n\n"
           "To fit a different instrument you must first click \"Detect\" on the Instrument "
           "Selection page."),
        false);
    Log("GenericAmp.log", earIndex) << mismatchRecord(mismatch);
    return short(mismatch);
}

void GenericAmp::setFullSerialNumber()
{
    const int r1 = detectMap.value("MANF_reserve_1");
    const int r2 = detectMap.value("MANF_reserve_2");
    const int r3 = detectMap.value("MANF_reserve_3");
    const int r4 = detectMap.value("MANF_reserve_4");
    const int r5 = detectMap.value("MANF_reserve_5");
    const int w3 = uint16_t(r3);
    const int w4 = uint16_t(r4);
    const QString prefix = QString::number(r1 & 63) + "-";
    const QString number = QString::number(int32_t(uint32_t(r3) << 16) + w4);
    switch (serialNumberStyle) {
    case 0:
        fullSerialNumber = prefix + number.rightJustified(7, '0');
        break;
    case 1:
        fullSerialNumber = prefix + number.rightJustified(6, '0');
        break;
    case 2:
        fullSerialNumber = prefix + number;
        break;
    case 3:
    case 4:
        fullSerialNumber = prefix + QChar(ushort('A' + ((w3 & 0xF8) >> 3)))
            + QString::number(w4 + ((w3 & 1) << 16));
        break;
    case 5:
        fullSerialNumber
            = characterPair(r1) + characterPair(r2) + characterPair(r3) + characterPair(r4);
        if (currentAmpType != typeVO1 && currentAmpType != typeDO2)
            fullSerialNumber += characterPair(r5);
        break;
    default:
        fullSerialNumber.clear();
        Log("GenericAmp.log", earIndex) << "Set Full Serial Number(): wrong Sn Style found.";
        break;
    }
}

bool GenericAmp::validateTqmSerialNumber()
{
    if (noLiveInstrument)
        return true;
    bool result = false;
    if (getSerialNumberStyle().startsWith("CCCCCCCCCC =")) {
        result = isSerialNumberOfModel(fullSerialNumber);
    } else {
        glb_data.screens().statusMessage(
            QObject::tr("Nonfatal Error: Wrong serial number style for this device."), 3000);
        Log("errors.log", 4)
            << "ERROR: validateTqmSerialNumber: wrong serial number style for YBR!";
    }
    Log("serialCheck.log", 4) << "validateTqmSerialNumber: " << (result ? "true" : "false");
    return result;
}

bool GenericAmp::isSerialNumberOfModel(const QString &serial) const
{
    const QString padded = serial.leftJustified(10, '0');
    if (padded.size() != 10)
        return false;
    return isModelLetterOfModelId(padded.mid(2, 1));
}
