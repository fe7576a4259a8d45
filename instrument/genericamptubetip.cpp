// The tubing and tip/vent types of the instrument in the slot: their names,
// the tip/vent choices that suit the model's housing style, and the packed
// tube/tip field of the instrument's manufacturer data or configuration.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "instrument/family.h"
#include "instrument/familyrows.h"
#include "instrument/rawrecord.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"

namespace
{

constexpr short mdaVersion = 1;

// The position of a name is the code that is stored, compared and packed into the instrument's
// field. Reordering either table would change the meaning of values already kept, and of the bare
// numbers used in tipChoiceFor and fittingRangeTypeCode.
const char *const tubingNames[] = { "Unknown", "ITE", "BTE Thin Tube", "BTE Earhook" };
const char *const tipVentNames[] = { "Unknown", "Tight", "Occluded", "Closed Dome", "1mm vent",
    "2mm vent", "3mm vent", "Open Dome" };

// The match is exact, including case. A name that is not in the table gives 0, the code of
// "Unknown".
template <size_t N> int codeOfName(const char *const (&names)[N], const QString &name)
{
    for (size_t code = 0; code < N; ++code) {
        if (name == QLatin1String(names[code]))
            return int(code);
    }
    return 0;
}

// Codes outside the table read as "Unknown", among them the -2 that getTubingTypeFromConfig stores
// when there is nothing to read.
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

// The style is searched for parts of its name and the first match wins, so one with both "RIC" and
// "BTE" counts as RIC. Tubing matters for BTE alone: with tubing 2, tip code 5 is replaced by 2;
// with tubing 3, tip code 7 is replaced by 6. Each replacement is itself among the codes offered,
// so checking a corrected code again leaves it as it is.
TipChoice tipChoiceFor(const QString &style, int tubing)
{
    const QVector<int> widest = { 2, 4, 5, 6, 7 };
    if (style.contains("OE"))
        return { { 7 }, 7, true };
    if (style.contains("RIC"))
        return { widest, 6, true };
    if (style.contains("BTE")) {
        if (tubing == 2)
            return { { 2, 7 }, 2, true };
        if (tubing == 3)
            return { { 2, 4, 5, 6 }, 6, true };
        return { widest, 6, true };
    }
    // An unlisted style gets the widest choice instead of none; the callers log it when known is
    // false.
    return { widest, 6, false };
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

// Returns the code itself if the style and the current tubing allow it, otherwise the replacement.
// The answer depends on tubingType, so tubing has to be set before the tip is checked.
short GenericAmp::validateTipTypeKrtSide(short code) const
{
    const QString style = getStyle();
    const TipChoice choice = tipChoiceFor(style, tubingType);
    if (!choice.codes.contains(code))
        return short(choice.replacement);
    if (!choice.known) {
        Log("errors.log", 4) << (style.isEmpty()
                ? "validateTipTypeKrtSide(): model type is empty!  modelType : "
                : "validateTipTypeKrtSide(): model type is unknown!  modelType : ")
                             << style;
    }
    return code;
}

// The check comes before the comparison, so a type that is corrected to the present one is no
// change: with an OE style and tip 7 set, asking for 2 gives 7 and nothing happens. A type that
// comes from the instrument does not raise the changed flag.
void GenericAmp::setTipVentTypeKrtSide(short type, bool fromInstrument)
{
    if (currentAmpType == -1)
        return;
    const short old = short(tipVentType);
    const short validated = validateTipTypeKrtSide(type);
    Log("GenericAmp.log", earIndex)
        << "setTipVentTypeKrtSide(): newvt = " << validated << ", oldvt = " << old;
    if (validated == old)
        return;
    tipVentType = validated;
    if (!fromInstrument)
        tipVentTypeChanged = true;
}

// A choice equal to the present tubing is ignored, while a value from the instrument is stored in
// any case and leaves the changed flag as it is. The tip is not checked here:
// revalidateTipVentType does that against the new tubing.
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

// For use after tubing or style has changed. A BTE with tip 6 is valid on tubing 3, but on tubing
// 2 the tip becomes 2. Passing false marks the correction as a change, as if it had been chosen.
void GenericAmp::revalidateTipVentType()
{
    const short validated = validateTipTypeKrtSide(short(tipVentType));
    if (validated != short(tipVentType))
        setTipVentTypeKrtSide(validated, false);
}

// Names follow the order of the allowed codes, so a position in this list is not a code: a BTE
// with tubing 2 lists "Occluded" and "Open Dome", codes 2 and 7. tipVentTypeFromName leads back
// from name to code.
void GenericAmp::populateTipVentTypeNameList()
{
    tipVentTypeNames.clear();
    const QString style = getStyle();
    const TipChoice choice = tipChoiceFor(style, tubingType);
    for (const int code : choice.codes)
        tipVentTypeNames << tipVentTypeName(code);
    if (!choice.known) {
        Log("errors.log", 4) << (style.isEmpty()
                ? "populateTipVentTypeNameList: model type is empty!  modelType : "
                : "populateTipVentTypeNameList: model type is unknown!  modelType : ")
                             << style;
    }
}

// Assigns the fields directly instead of through the setters, so both flags are raised even where
// the defaults equal the old values.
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

// One text stands for a pair of codes, and the flag picks the half. The occluded tip needs no
// flag, as 2 is both "BTE Thin Tube" and "Occluded"; the earhook gives 3 for tubing and 5, "2mm
// vent", for the tip. Any other text gives 0, "Unknown".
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

// A code that names no family keeps the types in the configuration, as most
// families do.
void GenericAmp::setManfReservedTipAndTubeInDevice(int tubing, int tipVent)
{
    selectOwnChannel();
    const Family *family = familyOf(*this);
    // The two missing cases differ: without a family the configuration writer is used, but a
    // family whose writeTubeTip is null gets nothing written.
    const auto write = family ? family->writeTubeTip : familyrows::writeTubeTipToConfig;
    if (write)
        write(*this, tubing, tipVent);
}

// Acts only for families whose writer is the configuration one, and only if a type has changed.
// Families with a writer of their own are left to setManfReservedTipAndTubeInDevice.
void GenericAmp::keepChangedTypesInConfiguration()
{
    if (currentAmpType == -1)
        return;
    const Family *family = familyOf(*this);
    const auto write = family ? family->writeTubeTip : familyrows::writeTubeTipToConfig;
    if (write == familyrows::writeTubeTipToConfig && familyrows::typesChanged(*this))
        familyrows::writeTubeTipToConfig(*this, tubingType, tipVentType);
}

// Besides returning the type it overwrites tubingType, with -2 if there is no family or it has no
// reader. The changed flag is not touched.
int GenericAmp::getTubingTypeFromConfig()
{
    const Family *family = familyOf(*this);
    tubingType = family && family->readTubing ? family->readTubing(*this) : -2;
    Log("GenericAmp.log", earIndex)
        << "getTubingTypeFromConfig(): tubingTypeKrtSide = " << tubingType;
    return tubingType;
}

// The type is the low three bits of the reserve word, so a word of 43 (binary 101011) gives 3. A
// failed read gives -2, which no masked value from 0 to 7 can equal; it does not go through
// reportDriverResult and leaves no error record.
int GenericAmp::getEG_CouplerTypeFromMDA()
{
    selectOwnChannel();
    Log("GenericAmp.log", earIndex) << "getEG_CouplerTypeFromMDA(): getting MDA from driver!";
    EG_MDA mda {};
    return ampVarnellEG.Get_MDA(mdaVersion, &mda) == 0 ? mda.MANF_reserve_10 & 7 : -2;
}

// Takes the same three bits as the method above, here from a raw record whose offsets come from
// velion4mda. The passcode goes to the driver as given.
int GenericAmp::getV4_CouplerTypeFromMDA(short passcode)
{
    selectOwnChannel();
    Log("GenericAmp.log", earIndex) << "getV4_CouplerTypeFromMDA(): getting MDA from driver!";
    RawRecord<velion4mda::bytes> mda;
    return ampVelion4.Get_MDA(passcode, mdaVersion, mda.as<Velion4_MDA>()) == 0
        ? mda.word(velion4mda::reserve(5)) & 7
        : -2;
}

int GenericAmp::getV6_CouplerTypeFromMDA(short passcode)
{
    selectOwnChannel();
    Log("GenericAmp.log", earIndex) << "getV6_CouplerTypeFromMDA(): getting MDA from driver!";
    RawRecord<velion6mda::bytes> mda;
    return ampVelion6.Get_MDA(passcode, mdaVersion, mda.as<Velion6_MDA>()) == 0
        ? mda.shortWord(velion6mda::reserve(5)) & 7
        : -2;
}
