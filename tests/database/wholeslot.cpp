/*
 * Fills instrument slots with predictable values, saves them as a session, loads that session and
 * lists what came back different. A slot is flattened into a map from key name to number, and two
 * such maps are compared over the keys of both. The save and the load work on the two slots of the
 * global glb_data, so the caller selects the client there first, then calls saveWholeSlots and
 * afterwards loadedDifferences. Keys known not to survive a path are kept in a table with their
 * reasons and left out of the comparison.
 */
#include "tests/database/wholeslot.h"

#include <QSet>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "database/databasefunctions.h"
#include "database/sessionloader.h"
#include "instrument/configrecordlayout.h"
#include "instrument/genericamp.h"
#include "instrument/paramrecordlayout.h"
#include "instrument/slotstate.h"
#include "tests/database/databasefixture.h"
#include "tests/database/scriptedloadscreens.h"
#include "tests/support/rangeends.h"
#include "tests/support/slotextremes.h"

// The header declares this array extern with the same size, so a new family changes the number in
// both places. That declaration also gives the constant external linkage, which a const at
// namespace scope lacks by default.
const int wholeSlotFamilies[17]
    = { 2, 5, 1000, 6, 7, 8, 9, 10, 20, 16, 18, 19, 21, 23, 24, 100, 1001 };

namespace
{

// Spellings of the program count among the configuration keys. fillWholeSlot passes them over, as
// a turn value there could contradict the count it sets itself.
const QStringList programCounts = { "number_of_programs", "Num_Programs", "num_programs" };

// The codes a slot may hold: every tubing type, and the tip/vent types that a
// model without a housing style accepts.
const int tubingTypes[] = { 0, 1, 2, 3 };
const int tipVentTypes[] = { 2, 4, 5, 6, 7 };

// Picks the value for one key at one turn. The range depends on the family, so the same key can
// get different values in two families.
int turnValue(int ampType, const QString &key, int turn)
{
    const AmpParameter *parameter = findAmpParameter(ampType, key);
    return parameter ? rangeEnd(parameter->min, parameter->max, parameter->step, turn)
                     : rangeEnd(-32768, 32767, 1, turn);
}

// The keys a read instrument gives beyond the family's own settings.
void addRecordKeys(int ampType, QSet<QString> &config, QSet<QString> &program)
{
    // A field can be read under one key and written under another, so both go in; the set merges
    // them when they are the same. Fields whose write is skipped are left out.
    if (const ConfigRecordLayout *layout = ConfigRecordLayout::forAmpType(ampType)) {
        for (const ConfigRecordField &field : layout->fields)
            if (field.write != ConfigWrite::Skipped)
                config << field.key << field.keyForWrite();
        if (layout->startupQuery)
            config << "VC_Startup";
    }
    if (const ParamRecordLayout *layout = ParamRecordLayout::forAmpType(ampType)) {
        for (int field = 0; field < layout->fields().size(); ++field) {
            const ParamRecordField &record = layout->fields()[field];
            // Unnamed fields give no key. A count of 0 still gives one key, through max(1, 0), and
            // a count of 3 gives the keys for j = 0, 1 and 2.
            for (int j = 0; !record.name.isEmpty() && j < std::max(1, record.valuesPerProgram); ++j)
                program << layout->keyOf(field, j);
        }
    }
}

const char *const ownSetting = "a key of the family's own settings that no record, catalogue "
                               "row or screen of the family has: a load gives the family's "
                               "setting again";
const char *const noWord = "a column of the family's table that the family's record has no word "
                           "for: the save stores -2, the slot's answer for a key it lacks, and "
                           "the load gives the slot the key";
const char *const fixedCoil = "the family's telecoil program is fixed: a load sets 4";

} // namespace

// An entry applies to the families it lists, and a "program:" key to that key in every program.
// Add a key only with a reason that holds: it drops out of the comparison, so a value lost there
// is no longer reported.
const QVector<UncarriedKey> keysTheDatabaseDoesNotCarry = {
    { { 2 }, "config:switch_mode",
        "the read copy of program_switch_mode, which the table keeps and the write takes" },
    { { 2 }, "program:FBC_Enable", ownSetting },
    { { 19 }, "program:Cal_Input", ownSetting },
    { { 5, 1000 }, "config:MANF_reserve_5", noWord },
    { { 5, 1000 }, "config:MANF_reserve_6", noWord },
    { { 5, 1000 }, "config:MANF_reserve_7", noWord },
    { { 5, 1000 }, "config:MANF_reserve_8", noWord },
    { { 5, 1000 }, "config:MANF_reserve_9", noWord },
    { { 5, 1000 }, "config:MANF_reserve_10", noWord },
    { { 18 }, "config:SW_Mode", noWord },
    { { 100 }, "program:XFREQUE[7]", noWord },
    { { 8, 9, 16, 18, 19 }, "config:CoilPGM", fixedCoil },
};

void fillWholeSlot(GenericAmp &amp, int ampType, int turn)
{
    // The order matters: the defaults must be in the slot before its maps are read for their keys,
    // and the program count must be set before the loop over the programs.
    resetSlot(amp, ampType);
    amp.applyHardCodedDefaults();
    amp.setProgramCount(5);
    QSet<QString> config(
        amp.configMap.value(ampType).keyBegin(), amp.configMap.value(ampType).keyEnd());
    QSet<QString> program;
    // The keys of all program maps are joined, so a key that only one program holds is set in
    // every program.
    for (const auto &map : amp.programMaps)
        for (auto key = map.value(ampType).keyBegin(); key != map.value(ampType).keyEnd(); ++key)
            program << *key;
    addRecordKeys(ampType, config, program);
    QStringList configKeys(config.begin(), config.end());
    QStringList programKeys(program.begin(), program.end());
    // QSet has no fixed order. Sorting gives each key the same turn in every run, so a reported
    // difference can be reproduced.
    configKeys.sort();
    programKeys.sort();
    // The step is not reset between keys or programs. From turn 1 the first configuration key gets
    // step 1 and the next step 2, and the programs carry on from there, so a key moves on to
    // another step in the next program.
    int step = turn;
    for (const QString &key : configKeys)
        if (!programCounts.contains(key))
            amp.set_a_config(key, QString::number(turnValue(ampType, key, step++)));
    for (short p = 0; p < amp.getProgramCount(); ++p)
        for (const QString &key : programKeys)
            amp.set_a_param(p, key, turnValue(ampType, key, step++));
    // Runs after all keys are set, since the turns choose the step and its mode independently of
    // each other.
    keepStepSizeOfTheMode(amp);
    // The two lists differ in length, so their pairing shifts: turn 4 gives tubing type 0 and
    // tip/vent type 7, turn 5 gives 1 and 2.
    amp.setTubingTypeKrtSide(tubingTypes[turn % 4], false);
    amp.setTipVentTypeKrtSide(short(tipVentTypes[turn % 5]), false);
}

QMap<QString, int> wholeSlot(const GenericAmp &amp)
{
    const SlotState state = SlotState::of(amp);
    QMap<QString, int> values = state.values();
    // The programs beyond those in use are not stored.
    for (auto it = values.begin(); it != values.end();) {
        // Only a key that begins with a number belongs to a program; "config" and "slot" fail the
        // conversion and stay. With three programs in use, "2:key" is kept and "3:key" erased.
        // Erasing returns the next position, so the loop has no step of its own.
        bool ofAProgram = false;
        const int program = it.key().section(':', 0, 0).toInt(&ofAProgram);
        it = ofAProgram && program >= state.programCount ? values.erase(it) : std::next(it);
    }
    return values;
}

namespace
{

bool listed(const UncarriedKey &entry, int ampType, const QString &key)
{
    return (entry.ampTypes.isEmpty() || entry.ampTypes.contains(ampType))
        && QLatin1String(entry.key) == key;
}

// Turns a slot's key into the form of the table: "3:FBC_Enable" becomes "program:FBC_Enable",
// while "config:CoilPGM" stays as it is. The key must not be empty, because its first character is
// read.
bool uncarried(int ampType, const QString &slotKey, const QVector<UncarriedKey> &alsoUncarried)
{
    const QString kind = slotKey.front().isDigit() ? "program:" : slotKey.section(':', 0, 0) + ":";
    const QString key = kind + slotKey.section(':', 1);
    for (const UncarriedKey &entry : keysTheDatabaseDoesNotCarry)
        if (listed(entry, ampType, key))
            return true;
    for (const UncarriedKey &entry : alsoUncarried)
        if (listed(entry, ampType, key))
            return true;
    return false;
}

} // namespace

QStringList wholeSlotDifferences(int ampType, const QMap<QString, int> &saved,
    const QMap<QString, int> &loaded, int &compared, const QVector<UncarriedKey> &alsoUncarried)
{
    // Taking the keys of both maps reports a key that only one side has, for instance those of a
    // program missing after the load.
    QStringList keys = saved.keys() + loaded.keys();
    keys.removeDuplicates();
    keys.sort();
    // QMap gives 0 for a missing key, so absence is written out as "none" to keep it apart from a
    // stored 0.
    const auto text = [](const QMap<QString, int> &map, const QString &key) {
        return map.contains(key) ? QString::number(map.value(key)) : QString("none");
    };
    QStringList differing;
    for (const QString &key : keys) {
        if (uncarried(ampType, key, alsoUncarried))
            continue;
        // Added to and never reset here, so a caller can sum over many calls and has to start it
        // at 0.
        ++compared;
        if (text(saved, key) != text(loaded, key))
            differing << QString("%1: %2 / %3").arg(key, text(saved, key), text(loaded, key));
    }
    return differing;
}

SavedSlots saveWholeSlots(int ampType, int turn)
{
    SavedSlots saved;
    saved.ampType = ampType;
    for (const int slot : { 0, 1 }) {
        // Slot 1 is filled one turn on from slot 0, so slots exchanged on the way show up as
        // differences.
        fillWholeSlot(glb_data.slot(slot), ampType, turn + slot);
        // The values are noted before the save, so a change the save itself made to a slot would
        // count as a difference.
        saved.values[slot] = wholeSlot(glb_data.slot(slot));
    }
    glb_data.skipOverwriteQuestion = true;
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed save the test
    // is marked failed and goes on with the noted values.
    EXPECT_TRUE(DatabaseFunctions().saveSession());
    return saved;
}

QStringList loadedDifferences(const SavedSlots &saved, bool fromPicker, int &compared,
    const QVector<UncarriedKey> &alsoUncarried)
{
    for (const int slot : { 0, 1 }) {
        GenericAmp &amp = glb_data.slot(slot);
        // From the picker, slot 0 starts at turn 2 and slot 1 at turn 3, whatever turn was saved.
        // Otherwise both slots are emptied, so nothing left over from the save can pass for a
        // loaded value.
        if (fromPicker)
            fillWholeSlot(amp, saved.ampType, 2 + slot);
        else
            resetSlot(amp, -1);
    }
    ScriptedScreens screens;
    SessionLoader loader(screens);
    EXPECT_TRUE(loader.loadSession(nullptr, 0, fromPicker));
    QStringList differences;
    for (const int slot : { 0, 1 }) {
        const GenericAmp &amp = glb_data.slot(slot);
        // Checked on its own, because the comparison below looks up uncarried keys by the saved
        // family, not by the one loaded.
        EXPECT_EQ(amp.ampType(), saved.ampType);
        for (const QString &line : wholeSlotDifferences(
                 saved.ampType, saved.values[slot], wholeSlot(amp), compared, alsoUncarried))
            differences << QString("slot %1 %2").arg(slot).arg(line);
    }
    return differences;
}
