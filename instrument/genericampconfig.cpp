// The configuration between the family driver and the configuration map: the
// family's record is read into the map, and written back read-modify-write,
// only the fields that the program owns replaced; the Velion16 family's
// configuration travels as a COM dictionary instead.
#include "instrument/genericamp.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "drivers/common/writeguard.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/configrecordlayout.h"
#include "instrument/family.h"
#include "instrument/outsiderecords.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace
{

// The records of the outside families are the program's own; the delivered
// drivers' records are pinned by their own headers.
static_assert(sizeof(Tarn_Config) == configrecordbytes::tarn, "Tarn_Config size");
static_assert(sizeof(Cadmo_Config) == configrecordbytes::cadmo, "Cadmo_Config size");
static_assert(sizeof(VX_Config) == configrecordbytes::vo1, "VX_Config size");
static_assert(sizeof(DO2_Config) == configrecordbytes::do2, "DO2_Config size");
static_assert(sizeof(VX3_Config) == configrecordbytes::vx3, "VX3_Config size");
static_assert(sizeof(Calder_Config) == configrecordbytes::calder, "Calder_Config size");

// A zeroed record buffer, aligned for the records' 32-bit fields.
class ConfigRecord
{
public:
    explicit ConfigRecord(int bytes)
        : words(size_t(bytes + 3) / 4, 0)
    {
    }

    void *data() { return words.data(); }

    int value(const ConfigRecordField &field) const
    {
        if (field.width == 32) {
            int32_t value = 0;
            std::memcpy(&value, bytes() + field.offset, sizeof value);
            return value;
        }
        int16_t value = 0;
        std::memcpy(&value, bytes() + field.offset, sizeof value);
        return value;
    }
    // The low 16 bits of the value into a 16-bit field, all of it into a 32-bit one.
    void setValue(const ConfigRecordField &field, int value)
    {
        if (field.width == 32) {
            const int32_t word = value;
            std::memcpy(bytes() + field.offset, &word, sizeof word);
            return;
        }
        const int16_t word = int16_t(value);
        std::memcpy(bytes() + field.offset, &word, sizeof word);
    }

private:
    char *bytes() { return reinterpret_cast<char *>(words.data()); }
    const char *bytes() const { return reinterpret_cast<const char *>(words.data()); }

    std::vector<int32_t> words;
};

void storeField(
    GenericAmp &amp, const ConfigRecordLayout &layout, const ConfigRecordField &field, int value)
{
    if (field.key != layout.stepCountKey) {
        amp.configMap[amp.ampType()][field.key] = value;
        return;
    }
    // The step count is kept in the catalogue's range; a clamped count leaves
    // the instrument out of step with the maps.
    amp.set_a_config_short(field.key, short(value));
    if (amp.get_a_config(field.key) != value)
        amp.valuesCorrected = true;
}

void storeConfigRecord(
    GenericAmp &amp, const ConfigRecordLayout &layout, const ConfigRecord &record)
{
    for (const ConfigRecordField &field : layout.fields) {
        if (field.write == ConfigWrite::Skipped)
            continue;
        storeField(amp, layout, field, record.value(field));
        // The key the write takes the field from holds what was read too: else
        // the next write would hand back a value the instrument never held.
        if (field.keyForWrite() != field.key)
            amp.configMap[amp.ampType()][field.keyForWrite()] = record.value(field);
    }
    short position = 0;
    if (layout.startupQuery && amp.GetVC_Start(&position) == 0)
        amp.configMap[amp.ampType()]["VC_Startup"] = position;
}

// Every key of the dictionary, in its order: all Count keys, as the programs' walks take.
QStringList dictionaryKeys(com::Object *dictionary)
{
    QStringList keys;
    const com::Ptr<com::Object> collection = comObjectResult(dictionary, "Keys");
    const int count = com::invoke(dictionary, "Count").value.toInt();
    for (int i = 0; collection && i < count; ++i)
        keys.append(com::invoke(collection.get(), "Item", { i }).value.toString());
    return keys;
}

void readVelion16Config(GenericAmp &amp)
{
    const com::Ptr<com::Object> config = comObjectResult(amp.velion16Com, "GetConfig");
    if (!config)
        return;
    for (const QString &key : dictionaryKeys(config.get()))
        amp.configMap[amp.ampType()][key]
            = com::invoke(config.get(), "Item", { key }).value.toInt();
}

// An instrument may hold more programs than the program's five slots (a
// VarnellEG instrument up to ten). While the map still holds the count that the
// driver holds, it is the instrument's own and goes back as it is: clamped to
// the slots, it would drop the programs beyond them. A count the user chose lies
// within the slots and is written.
bool keepsInstrumentProgramCount(
    const GenericAmp &amp, const ConfigRecord &record, const ConfigRecordField &field)
{
    if (field.keyForWrite() != QLatin1String(familyValues(amp.ampType()).atcKeys.programCount))
        return false;
    const std::optional<int> own = amp.programCountBeyondSlots();
    return own && *own == record.value(field);
}

// The map's value for the field's key; false, keeping the driver's value, when
// the map lacks the key.
bool fillFromMap(GenericAmp &amp, ConfigRecord &record, const ConfigRecordField &field)
{
    if (!amp.configMap.value(amp.ampType()).contains(field.keyForWrite()))
        return false;
    if (!keepsInstrumentProgramCount(amp, record, field))
        record.setValue(field, amp.get_a_config(field.keyForWrite()));
    return true;
}

void fillRows(
    GenericAmp &amp, const ConfigRecordLayout &layout, ConfigRecord &record, ConfigWrite rows)
{
    for (const ConfigRecordField &field : layout.fields) {
        if (field.write == rows)
            fillFromMap(amp, record, field);
    }
}

// The record's tubing and tip/vent word, when the write carries the changed
// types in it.
const ConfigRecordField *changedTubingWord(
    const GenericAmp &amp, const ConfigRecordLayout &layout, bool storeModelId)
{
    const bool changed = amp.isTubingTypeChanged() || amp.isTipVentTypeChanged();
    if (layout.tubing == TubingRow::None || !changed || storeModelId)
        return nullptr;
    return layout.field(QStringLiteral("MANF_reserve_10"));
}

// The new tubing and tip/vent word; true when the write clears the changed flags.
bool fillTubingWord(
    GenericAmp &amp, const ConfigRecordLayout &layout, ConfigRecord &record, bool storeModelId)
{
    const ConfigRecordField *word = changedTubingWord(amp, layout, storeModelId);
    if (!word)
        return false;
    fillFromMap(amp, record, *word);
    return layout.tubing == TubingRow::ClearsFlags || amp.noLiveInstrument;
}

short writeConfigRecord(GenericAmp &amp, bool storeModelId)
{
    const ConfigRecordLayout *layout = ConfigRecordLayout::forAmpType(amp.ampType());
    if (!layout)
        return -2;
    ConfigRecord record(layout->bytes);
    // Only a record that the driver filled goes back to it.
    const short read = runFamily(&Family::exchangeConfig, amp, record.data(), false);
    // Without an instrument the types are written once the word in the map
    // holds them, driver or none (a family without a library has none): kept
    // pending, they would be packed again into a word given back since.
    if (read != 0 && amp.noLiveInstrument && changedTubingWord(amp, *layout, storeModelId))
        amp.clearTypeChanges();
    if (read != 0)
        return read;
    fillRows(amp, *layout, record, ConfigWrite::Always);
    if (amp.noLiveInstrument)
        fillRows(amp, *layout, record, ConfigWrite::Simulated);
    const ConfigRecordField *modelIdWord = layout->field(layout->modelIdField);
    if (storeModelId && modelIdWord) {
        record.setValue(*modelIdWord, amp.getModelId());
        record.setValue(
            *layout->field(QStringLiteral("test")), drivercommon::manufacturingWriteGuard);
    }
    const bool clearsFlags = fillTubingWord(amp, *layout, record, storeModelId);
    fillRows(amp, *layout, record, ConfigWrite::Trailing);
    const short result = runFamily(&Family::exchangeConfig, amp, record.data(), true);
    // A refused write keeps the change pending, so the next write carries it again.
    if (clearsFlags && result == 0) {
        amp.clearTypeChanges();
    }
    return result;
}

short writeVelion16Config(GenericAmp &amp)
{
    const com::Ptr<com::Object> config = comObjectResult(amp.velion16Com, "GetConfig");
    if (!config)
        return -2;
    // A key the map lacks keeps the instrument's value rather than go out as -2.
    const QMap<QString, int> &values = amp.configMap[amp.ampType()];
    for (const QString &key : dictionaryKeys(config.get())) {
        if (values.contains(key))
            com::invoke(config.get(), "Item", { key, amp.get_a_config(key) });
    }
    const com::Outcome outcome
        = com::invoke(amp.velion16Com, "SetConfig", { QVariant::fromValue(config.get()) });
    return outcome.ok() ? short(outcome.value.toInt()) : short(-2);
}

// The Velion4 library takes a start-up program only among the programs in use
// and otherwise puts back the one it held: the map keeps the start-up program
// within the count (a narrower rule than the catalogue's 0..3) before the record
// goes to the driver. The start-up program the map held when it was held,
// -1 when it was kept.
int holdStartUpProgram(GenericAmp &amp)
{
    if (amp.ampType() != typeVelion4)
        return -1;
    QMap<QString, int> &values = amp.configMap[amp.ampType()];
    const auto count = values.constFind(QStringLiteral("number_of_programs"));
    const auto startUp = values.find(QStringLiteral("Program_StartUp"));
    if (count == values.constEnd() || startUp == values.end() || *startUp <= *count)
        return -1;
    const int stored = *startUp;
    *startUp = std::max(*count, 0);
    return stored;
}

// A power-on program the instrument would not keep, from a loaded session or
// a lowered program count, is not changed behind the user's back: the ear the
// slot drives, the program chosen and the one the instrument powers on with.
void tellStartUpProgramHeld(bool leftEar, int stored, int kept)
{
    const QString title = leftEar ? GenericAmp::tr("Left Instrument Power On Program Changed")
                                  : GenericAmp::tr("Right Instrument Power On Program Changed");
    const QString text = leftEar
        ? GenericAmp::tr("The Left instrument powers on only with one of its regular programs. "
                         "Program %1, the power-on program chosen, is not one of them: the Left "
                         "instrument now powers on with program %2.\n\nChoose another power-on "
                         "program on the Finalization page if needed.")
        : GenericAmp::tr("The Right instrument powers on only with one of its regular programs. "
                         "Program %1, the power-on program chosen, is not one of them: the Right "
                         "instrument now powers on with program %2.\n\nChoose another power-on "
                         "program on the Finalization page if needed.");
    glb_data.screens().warning("Velion4_StartUp_Held", title, text.arg(stored + 1).arg(kept + 1),
        false, ScreenServices::Over::ConfigEditorOnTuningPage);
}

const char *flagText(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

// Velion4 keeps a start-up program among its regular programs only: the count
// goes to its library without the automatic telecoil program, and
// holdStartUpProgram puts back a program past them. A choice offers no more
// than the instrument keeps.
int GenericAmp::startUpProgramCount() const
{
    return currentAmpType == typeVelion4 ? getProgramCountNonATC() : getProgramCount();
}

short GenericAmp::Get_Config()
{
    Log("GenericAmp.log", earIndex) << "Get_Config()";
    selectOwnChannel();
    short result = -2;
    if (currentAmpType == typeVelion16) {
        readVelion16Config(*this);
        result = 0;
    } else if (const ConfigRecordLayout *layout = ConfigRecordLayout::forAmpType(currentAmpType)) {
        // Only a filled record reaches the map: a failed read leaves it as it was.
        ConfigRecord record(layout->bytes);
        result = runFamily(&Family::exchangeConfig, *this, record.data(), false);
        if (result == 0)
            storeConfigRecord(*this, *layout, record);
    }
    return reportDriverResult("Get_Config", result);
}

short GenericAmp::Set_Config(short withModelId)
{
    selectOwnChannel();
    Log("GenericAmp.log", earIndex)
        << "GenericAmp::Set_Config(): vent type changed: " << flagText(tipVentTypeChanged)
        << ", tubing type changed: " << flagText(tubingTypeChanged);
    if (tipVentTypeChanged || tubingTypeChanged)
        setManfReservedTipAndTubeInDevice(short(tubingType), short(tipVentType));
    // While the ATC program is on, the instrument counts only the regular programs.
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Config(): call #1 to isATCenabled()";
    if (isATCenabled())
        setProgramCount(programCount - 1);
    const int heldStartUp = holdStartUpProgram(*this);
    if (heldStartUp >= 0)
        valuesHeldToDriverRules = true;
    const short result = currentAmpType == typeVelion16
        ? writeVelion16Config(*this)
        : writeConfigRecord(*this, withModelId != 0);
    if (heldStartUp >= 0)
        tellStartUpProgramHeld(drivesLeftEar(), heldStartUp, get_a_config("Program_StartUp"));
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Config(): call #2 to isATCenabled()";
    if (isATCenabled())
        setProgramCount(programCount);
    if (result != 0)
        Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Config() returns Error: " << result;
    return reportDriverResult("Set_Config", result);
}
