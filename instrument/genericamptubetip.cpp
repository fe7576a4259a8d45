// The tubing and tip/vent types of the instrument in the slot: their names,
// the tip/vent choices that suit the model's housing style, and the packed
// tube/tip field of the instrument's manufacturer data or configuration.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "drivers/common/writeguard.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/rawrecord.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace {

constexpr short mdaVersion = 1;
constexpr short velion4WrongPasscode = 49;
constexpr short velion6WrongPasscode = 3;

const char *const tubingNames[] = {"Unknown", "ITE", "BTE Thin Tube", "BTE Earhook"};
const char *const tipVentNames[] = {"Unknown",  "Tight",    "Occluded", "Closed Dome",
                                    "1mm vent", "2mm vent", "3mm vent", "Open Dome"};

template <size_t N> int codeOfName(const char *const (&names)[N], const QString &name)
{
    for (size_t code = 0; code < N; ++code) {
        if (name == QLatin1String(names[code]))
            return int(code);
    }
    return 0;
}

template <size_t N> QString nameOfCode(const char *const (&names)[N], int code)
{
    return code >= 0 && size_t(code) < N ? QString(names[code]) : QString(names[0]);
}

// One row of the housing-style choices: the codes offered (and accepted), the
// code put in place of any other, and whether the style was one of the table's.
struct TipChoice {
    QVector<int> codes;
    int replacement;
    bool known;
};

TipChoice tipChoiceFor(const QString &style, int tubing)
{
    const QVector<int> widest = {2, 4, 5, 6, 7};
    if (style.contains("OE"))
        return {{7}, 7, true};
    if (style.contains("RIC"))
        return {widest, 6, true};
    if (style.contains("BTE")) {
        if (tubing == 2)
            return {{2, 7}, 2, true};
        if (tubing == 3)
            return {{2, 4, 5, 6}, 6, true};
        return {widest, 6, true};
    }
    return {widest, 6, false};
}

int packedTubeTip(int old, int tubing, int tipVent)
{
    return (old & 0xFFC0) | ((tipVent & 7) << 3) | (tubing & 7);
}

} // namespace

QString GenericAmp::tubingTypeName(int code)
{
    return nameOfCode(tubingNames, code);
}

QString GenericAmp::tipVentTypeName(int code)
{
    return nameOfCode(tipVentNames, code);
}

int GenericAmp::tubingTypeFromName(const QString &name)
{
    return codeOfName(tubingNames, name);
}

int GenericAmp::tipVentTypeFromName(const QString &name)
{
    return codeOfName(tipVentNames, name);
}

QString GenericAmp::currentTubingTypeName() const
{
    return tubingTypeName(short(tubingType));
}

QString GenericAmp::currentTipVentTypeName() const
{
    return tipVentTypeName(short(tipVentType));
}

short GenericAmp::validateTipTypeKrtSide(short code) const
{
    const QString style = getStyle();
    const TipChoice choice = tipChoiceFor(style, tubingType);
    if (!choice.codes.contains(code))
        return short(choice.replacement);
    if (!choice.known) {
        Log("errors.log", 4) << (style.isEmpty() ? "validateTipTypeKrtSide(): model type is empty!  modelType : "
                                                 : "validateTipTypeKrtSide(): model type is unknown!  modelType : ")
                             << style;
    }
    return code;
}

void GenericAmp::setTipVentTypeKrtSide(short type, bool fromInstrument)
{
    if (currentAmpType == -1)
        return;
    const short old = short(tipVentType);
    const short validated = validateTipTypeKrtSide(type);
    Log("GenericAmp.log", earIndex) << "setTipVentTypeKrtSide(): newvt = " << validated << ", oldvt = " << old;
    if (validated == old)
        return;
    tipVentType = validated;
    if (!fromInstrument)
        tipVentTypeChanged = true;
}

void GenericAmp::setTubingTypeKrtSide(int type, bool fromInstrument)
{
    if (!fromInstrument) {
        if (short(type) == short(tubingType))
            return;
        tubingTypeChanged = true;
    }
    tubingType = type;
    Log("GenericAmp.log", earIndex) << "setTubingTypeKrtSide(): tubingTypeKrtSide = " << type;
}

void GenericAmp::revalidateTipVentType()
{
    const short validated = validateTipTypeKrtSide(short(tipVentType));
    if (validated != short(tipVentType))
        setTipVentTypeKrtSide(validated, false);
}

void GenericAmp::populateTipVentTypeNameList()
{
    tipVentTypeNames.clear();
    const QString style = getStyle();
    const TipChoice choice = tipChoiceFor(style, tubingType);
    for (const int code : choice.codes)
        tipVentTypeNames << tipVentTypeName(code);
    if (!choice.known) {
        Log("errors.log", 4) << (style.isEmpty() ? "populateTipVentTypeNameList: model type is empty!  modelType : "
                                                 : "populateTipVentTypeNameList: model type is unknown!  modelType : ")
                             << style;
    }
}

void GenericAmp::setDefaultTubeTipTypes()
{
    tipVentType = 2;
    tubingType = hasMultipleReceiverModels() != 1 && getModelTubingType() == 1 ? 3 : 2;
    tipVentTypeChanged = true;
    tubingTypeChanged = true;
}

void GenericAmp::setSimulatedTubingType(const QString &name)
{
    simulatedTubingType = tubingTypeFromName(name);
}

void GenericAmp::setSimulatedTipVentType(const QString &name)
{
    simulatedTipVentType = tipVentTypeFromName(name);
}

int GenericAmp::fittingRangeTypeCode(const QString &range, bool tubing)
{
    if (range == QLatin1String("Thin tube open tip"))
        return tubing ? 2 : 7;
    if (range == QLatin1String("Thin tube occluded tip"))
        return 2;
    if (range == QLatin1String("Earhook with earmold"))
        return tubing ? 3 : 5;
    return 0;
}

void GenericAmp::setSimulatedTypesFromFittingRange(const QString &range)
{
    simulatedTubingType = fittingRangeTypeCode(range, true);
    simulatedTipVentType = fittingRangeTypeCode(range, false);
}

void GenericAmp::setManfReservedTipAndTubeInDevice(int tubing, int tipVent)
{
    Set_RL_Channel(false);
    switch (currentAmpType) {
    case typeVarnellEg: writeVarnellEgTubeTip(tubing, tipVent); break;
    case typeVelion4: writeVelion4TubeTip(tubing, tipVent); break;
    case typeVelion6: writeVelion6TubeTip(tubing, tipVent); break;
    case typeVO1: case typeDO2: case typeCalder: case typeDO2_Special: break;
    default: {
        const int old = noLiveInstrument ? 0 : get_a_config("MANF_reserve_10");
        set_a_config_short("MANF_reserve_10", short(packedTubeTip(old, tubing, tipVent)));
        break;
    }
    }
}

// Each family's manufacturer data is written back only when it was read: a
// record that the read did not fill would put unread identity and serial words
// into the instrument.
void GenericAmp::writeVarnellEgTubeTip(int tubing, int tipVent)
{
    EG_MDA mda{};
    if (ampVarnellEG.Get_MDA(mdaVersion, &mda) != 0)
        return;
    mda.test = drivercommon::manufacturingWriteGuard;
    mda.MANF_reserve_10 = packedTubeTip(mda.MANF_reserve_10, tubing, tipVent);
    Log("GenericAmp.log", earIndex) << "setManfReservedTipAndTubeInDevice(): eg_mda.MANF_reserve_10 = "
                                    << int(mda.MANF_reserve_10);
    ampVarnellEG.Set_MDA(mdaVersion, &mda);
}

void GenericAmp::writeVelion4TubeTip(int tubing, int tipVent)
{
    const int32_t passcode = int16_t(mdaPasscodeV4);
    RawRecord<velion4mda::bytes> mda;
    const short read = ampVelion4.Get_MDA(passcode, mdaVersion, mda.as<Velion4_MDA>());
    if (read == velion4WrongPasscode)
        mdaPasscodeErrorV4 = true;
    Log("GenericAmp.log", earIndex) << "setManfReservedTipAndTubeInDevice(): result = " << read;
    if (read != 0)
        return;
    const int packed = packedTubeTip(mda.word(velion4mda::reserve(5)), tubing, tipVent);
    mda.setWord(velion4mda::passCode, passcode);
    mda.setWord(velion4mda::reserve(5), packed);
    Log("GenericAmp.log", earIndex) << "setManfReservedTipAndTubeInDevice(): v4_mda.AlgVer_Major = "
                                    << mda.shortWord(velion4mda::algVerMajor)
                                    << ", v4_mda.AlgVer_Minor = " << mda.shortWord(velion4mda::algVerMinor);
    Log("GenericAmp.log", earIndex) << "setManfReservedTipAndTubeInDevice(): v4_mda.MANF_reserve[0] = "
                                    << int(mda.word(velion4mda::reserve(0))) << ", v4_mda.MANF_reserve[1] = "
                                    << int(mda.word(velion4mda::reserve(1)));
    Log("GenericAmp.log", earIndex) << "setManfReservedTipAndTubeInDevice(): v4_mda.MANF_reserve[5] = " << packed
                                    << ", now ampVelion4.Set_MDA()";
    reportDriverResult("setV4_CouplerTypeToMDA( int value, short passcode ) just ampVelion4.Set_MDA() -> ",
                       ampVelion4.Set_MDA(mdaVersion, mda.as<Velion4_MDA>()));
}

void GenericAmp::writeVelion6TubeTip(int tubing, int tipVent)
{
    const int16_t passcode = int16_t(mdaPasscodeV6);
    RawRecord<velion6mda::bytes> mda;
    const short read = ampVelion6.Get_MDA(passcode, mdaVersion, mda.as<Velion6_MDA>());
    if (read == velion6WrongPasscode)
        mdaPasscodeErrorV6 = true;
    if (read != 0)
        return;
    const int16_t packed = int16_t(packedTubeTip(mda.shortWord(velion6mda::reserve(5)), tubing, tipVent));
    mda.setShortWord(velion6mda::passCode, passcode);
    mda.setShortWord(velion6mda::reserve(5), packed);
    Log("GenericAmp.log", earIndex) << "setManfReservedTipAndTubeInDevice(): v6_mda.MANF_reserve[5] = " << packed
                                    << ", now ampVelion6.Set_MDA()";
    reportDriverResult("setV6_CouplerTypeToMDA( int value, short passcode ) just ampVelion6.Set_MDA() -> ",
                       ampVelion6.Set_MDA(mdaVersion, mda.as<Velion6_MDA>()));
}

int GenericAmp::getTubingTypeFromConfig()
{
    switch (currentAmpType) {
    case typeVarnellEg: tubingType = getEG_CouplerTypeFromMDA(); break;
    case typeVelion4: tubingType = getV4_CouplerTypeFromMDA(short(mdaPasscodeV4)); break;
    case typeVelion6: tubingType = getV6_CouplerTypeFromMDA(short(mdaPasscodeV6)); break;
    case typeVelion16: tubingType = velion16DetectionItem("MANF_reserve_10") & 7; break;
    case typeVX3: case typeBrisko: case typeHalcyra450: case typeTarn: case typeCadmo: case typeTarnNr:
    case typeHalcyra: case typeCadmo4: case typeVelion8:
        tubingType = get_a_config("MANF_reserve_10") & 7;
        break;
    default: tubingType = -2; break;
    }
    Log("GenericAmp.log", earIndex) << "getTubingTypeFromConfig(): tubingTypeKrtSide = " << tubingType;
    return tubingType;
}

int GenericAmp::velion16DetectionItem(const QString &key)
{
    if (!velion16Com)
        return 0;
    const com::Ptr<com::Object> info = comObjectResult(velion16Com, "GetDetectionInfo");
    if (!info)
        return 0;
    const com::Outcome item = com::invoke(info.get(), "Item", {key});
    return item.ok() ? item.value.toInt() : 0;
}

int GenericAmp::getEG_CouplerTypeFromMDA()
{
    Set_RL_Channel(false);
    Log("GenericAmp.log", earIndex) << "getEG_CouplerTypeFromMDA(): getting MDA from driver!";
    EG_MDA mda{};
    return ampVarnellEG.Get_MDA(mdaVersion, &mda) == 0 ? mda.MANF_reserve_10 & 7 : -2;
}

int GenericAmp::getV4_CouplerTypeFromMDA(short passcode)
{
    Set_RL_Channel(false);
    Log("GenericAmp.log", earIndex) << "getV4_CouplerTypeFromMDA(): getting MDA from driver!";
    RawRecord<velion4mda::bytes> mda;
    return ampVelion4.Get_MDA(passcode, mdaVersion, mda.as<Velion4_MDA>()) == 0
               ? mda.word(velion4mda::reserve(5)) & 7
               : -2;
}

int GenericAmp::getV6_CouplerTypeFromMDA(short passcode)
{
    Set_RL_Channel(false);
    Log("GenericAmp.log", earIndex) << "getV6_CouplerTypeFromMDA(): getting MDA from driver!";
    RawRecord<velion6mda::bytes> mda;
    return ampVelion6.Get_MDA(passcode, mdaVersion, mda.as<Velion6_MDA>()) == 0
               ? mda.shortWord(velion6mda::reserve(5)) & 7
               : -2;
}
