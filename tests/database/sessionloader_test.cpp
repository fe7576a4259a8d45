/*
 * Checks what loading a stored session does to the two global amp slots, to the messages shown and
 * to the calls the screens get. The fixture saves a session, empties the slots and then loads it
 * again, either in the plain mode, which may detect an instrument, or in the dialog mode, which
 * works on what the slots already hold. Each test sets the slots and the scripted screens first,
 * loads, and compares the slots with the values noted before the save. The slots are globals, so a
 * test that loads more than once has to reset them in between.
 */
#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/sessionloader.h"
#include "database/sessionloadservices.h"
#include "instrument/genericamp.h"
#include "tests/database/damagedfile.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/scriptedloadscreens.h"
#include "tests/instrument/earlayouts.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/recordingscreens.h"

namespace
{

const int halcyra = 18;
const int storedModel = 301;

// Client 7 has one stored session: a Halcyra of model 301 on slot 0, nothing on
// slot 1.
class SessionLoaderTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the save below needs its database.
        MaintenanceTest::SetUp();
        resetSlot(glb_data.ha1, halcyra);
        fillFamily(glb_data.ha1, 3);
        glb_data.ha1.modelId = storedModel;
        stored = storedValues(glb_data.ha1);
        // Keeps the later comparisons from passing on lists that are nearly empty.
        ASSERT_GT(stored.size(), 30);
        // storedValues writes -99 for a key the program lacks, so no match here means that
        // fillFamily gave every stored column a value.
        ASSERT_TRUE(stored.filter("=-99").isEmpty());
        ASSERT_TRUE(DatabaseFunctions().saveSession());
        // Three programs were filled, so the client has three rows.
        ASSERT_EQ(count("Halcyra_Fitting", "ClientNumber = '7'"), 3);
        // Both slots are emptied after the save, so values found after a load were put there by
        // the load.
        resetSlot(glb_data.ha1, -1);
        resetSlot(glb_data.ha2, -1);
        glb_data.ha1.holdMute = false;
        // Starts as false, so that a true after a load shows that the load set it, and a false
        // that a refused load did not.
        glb_data.skipOverwriteQuestion = false;
    }

    // Every program value that a load brings back, as "program:key=value".
    QStringList storedValues(GenericAmp &amp)
    {
        // Reads the Halcyra values whatever type the amp has now, and gives a missing key as -99.
        // Program 2 with 5 under a key gives "2:key=5", so a value that moved to another program
        // also makes the lists differ.
        QStringList values;
        for (short program = 0; program < 3; ++program)
            for (const FamilyColumn &column : familyTablesOf(halcyra)->fitting)
                if (column.route == ColumnRoute::Stored)
                    values << QString("%1:%2=%3")
                                  .arg(program)
                                  .arg(column.key)
                                  .arg(amp.programMaps[program].value(halcyra).value(
                                      column.key, -99));
        return values;
    }

    bool load(bool dialogMode)
    {
        // A new loader for each call, so a second load in a test does not work with the first
        // one's members.
        SessionLoader loader(screens);
        return loader.loadSession(nullptr, 0, dialogMode);
    }

    // Every test gets its own fixture object, so the script and the call log start afresh with
    // each test.
    ScriptedScreens screens;
    QStringList stored;
};

// Nothing is scripted in detections, so detect answers -1 and the load falls back to the stored
// session.
TEST_F(SessionLoaderTest, WithoutAnInstrumentTheStoredSessionIsSimulated)
{
    RecordingScreens watcher;
    load(false);
    GenericAmp &amp = glb_data.ha1;
    EXPECT_EQ(watcher.messageTexts(), QStringList());
    EXPECT_EQ(amp.ampType(), halcyra);
    EXPECT_TRUE(amp.noLiveInstrument);
    EXPECT_EQ(amp.modelId, storedModel);
    EXPECT_EQ(amp.getProgramCount(), 3);
    EXPECT_EQ(storedValues(amp), stored);
    EXPECT_FALSE(amp.holdMute);
    EXPECT_EQ(glb_data.ha2.ampType(), -1) << "the empty slot is skipped";
    EXPECT_TRUE(glb_data.skipOverwriteQuestion);
    EXPECT_FALSE(amp.databaseUnsynced);
    // Only slot 0 has a stored session, so one detection is expected and not two.
    EXPECT_EQ(screens.calls.filter("detect").size(), 1);
    EXPECT_EQ(screens.calls.filter("model settings"), QStringList({ "model settings 0" }));
}

// Runs one load for each pairing of a detected instrument with the stored Halcyra of model 301.
// Type and model decide whether the slot ends up live, simulated from the database or empty, and
// the scripted comparison decides whether a live slot counts as unsynced.
TEST_F(SessionLoaderTest, ADetectedInstrumentIsCheckedAgainstTheStoredSession)
{
    const struct {
        const char *name;
        // An amp type, or a negative code. The code -3 leads to the amp type error, while -1, used
        // in the test above, leads to a simulation without a message.
        short detected;
        int detectedModel;
        bool sameValues;
        QString message;
        // -1 stands for a slot that the load leaves empty.
        int ampType;
        int modelId;
        bool live;
        // Chooses the check on the values: the stored ones when true, the Gain read from the
        // instrument when the slot is live instead.
        bool fromDatabase;
        bool unsynced;
    } cases[] = {
        { "same model, same values", halcyra, storedModel, true, "", halcyra, storedModel, true,
            false, false },
        { "same model, other values", halcyra, storedModel, false,
            "Warning: Mismatched Parameters | Using detected instrument on right "
            "side.\n\nParameters in detected "
            "instrument are different from the most recent database record for this client.\n\nTo "
            "use the database "
            "parameters use \"Open session\" from the \"File\" menu.",
            halcyra, storedModel, true, false, true },
        { "another family", 19, 500, true,
            "Error: Different Amp Type | To use right Instrument with this client, click "
            "\"Detect\" on the Instrument "
            "selection page.\n\nAmplifer type in database is different than connected amplifier "
            "type.",
            -1, -1, false, false, true },
        { "another maker", -3, -1, true,
            "Error: Different Amp Type | To use right Instrument with this client, click "
            "\"Detect\" on the Instrument "
            "selection page.\n\nAmplifer type in database is different than connected amplifier "
            "type.",
            -1, -1, false, false, true },
        { "another known model", halcyra, 302, true,
            "Warning: Different Model Detected | Using detected instrument on right "
            "side.\n\nDetected instrument model "
            "is different than instrument model in most recent database record.",
            halcyra, 302, true, false, false },
        { "an unknown model", halcyra, 999, true,
            "Error: Invalid Model Detected | You must connect a different instrument to right "
            "side.\n\nSimulating "
            "instrument model from most recent database record.\n\nDetected instrument model is "
            "not valid for this "
            "software version.",
            halcyra, storedModel, false, true, false },
    };
    for (const auto &c : cases) {
        // Clears what the case before has loaded, since all cases share the slot.
        resetSlot(glb_data.ha1, -1);
        glb_data.ha1.holdMute = false;
        // Replaces the entry of the case before; detect finds it by the ear index of the amp.
        screens.detections[0] = { c.detected, c.detectedModel };
        screens.sameValues = c.sameValues;
        RecordingScreens watcher;
        load(false);
        GenericAmp &amp = glb_data.ha1;
        EXPECT_EQ(watcher.messageTexts(),
            c.message.isEmpty() ? QStringList() : QStringList({ c.message }))
            << c.name;
        EXPECT_EQ(amp.ampType(), c.ampType) << c.name;
        EXPECT_EQ(amp.modelId, c.modelId) << c.name;
        EXPECT_EQ(!amp.noLiveInstrument, c.live) << c.name;
        EXPECT_FALSE(amp.holdMute) << c.name << ": the slot stays muted";
        if (c.fromDatabase) {
            EXPECT_EQ(storedValues(amp), stored) << c.name;
        } else if (c.live) {
            // The Gain is the one readInstrument sets, 7 by default, so the load has read the
            // instrument and has not put another value over it.
            EXPECT_EQ(amp.get_a_param(0, "Gain"), screens.instrumentGain) << c.name;
        }
        // The flag is compared only where the slot holds an amp, so unsynced has no effect in the
        // two cases that end with type -1.
        if (c.ampType != -1) {
            EXPECT_EQ(amp.databaseUnsynced, c.unsynced) << c.name;
        }
    }
}

// The messages name the ear the slot drives, as the ear layout of
// "krt-conf.xml" sets it.
TEST_F(SessionLoaderTest, TheMessagesNameTheEarTheSlotDrives)
{
    for (const EarLayoutCase &c : earLayoutCases) {
        // The stored session is on slot 0 alone, so a layout case for the other slot would bring
        // no message.
        if (c.slot != 0)
            continue;
        SCOPED_TRACE(c.name());
        // Written before the slot is reset and loaded, so that both steps run under the layout of
        // this case.
        ASSERT_TRUE(writeEarLayout(c.layout));
        resetSlot(glb_data.ha1, -1);
        glb_data.ha1.holdMute = false;
        // Type 19 against the stored 18 brings up a message that names the ear.
        screens.detections[0] = { 19, 500 };
        RecordingScreens watcher;
        load(false);
        EXPECT_EQ(watcher.messageTexts(),
            QStringList({ QString("Error: Different Amp Type | To use %1 Instrument with this "
                                  "client, click \"Detect\" on the Instrument selection "
                                  "page.\n\nAmplifer type in database is different than "
                                  "connected amplifier type.")
                              .arg(QString(c.ear).toLower()) }));
    }
}

TEST_F(SessionLoaderTest, AStoredCalderSessionIsSimulatedWithItsStoredValues)
{
    // Removes what the save in SetUp put into this table, so that the first slot has no session
    // there to load.
    run("DELETE FROM tblPatientInstruments");
    resetSlot(glb_data.ha2, 100);
    fillFamily(glb_data.ha2, 2);
    // The copy is taken from the second program before the slot is reset, as the reset empties the
    // amp it comes from.
    const QMap<QString, int> saved = glb_data.ha2.programMaps[1].value(100);
    ASSERT_FALSE(saved.isEmpty());
    glb_data.skipOverwriteQuestion = true;
    ASSERT_TRUE(DatabaseFunctions().saveSession());
    resetSlot(glb_data.ha1, -1);
    resetSlot(glb_data.ha2, -1);
    // Scripted although no detection is expected: if the load did ask, the log would show it and
    // the slot would turn into a Halcyra instead of staying type 100.
    screens.detections[1] = { halcyra, storedModel };
    load(false);
    GenericAmp &amp = glb_data.ha2;
    EXPECT_EQ(screens.calls.filter("detect"), QStringList())
        << "a Calder instrument is never detected";
    EXPECT_EQ(amp.ampType(), 100);
    EXPECT_TRUE(amp.noLiveInstrument);
    QStringList differing;
    // Compares the saved keys only, so keys that the load adds do not matter, while a missing one
    // reads as -99 and is listed.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        if (amp.programMaps[1].value(100).value(it.key(), -99) != it.value())
            differing << it.key();
    EXPECT_EQ(differing, QStringList()) << "the family's defaults replaced the stored values";
}

TEST_F(SessionLoaderTest, NeitherModelKnownRefusesTheSlot)
{
    // With no models left, the stored 301 is as unknown as the detected 999. In the table above,
    // 999 alone still let the load fall back to 301.
    screens.models.clear();
    screens.detections[0] = { halcyra, 999 };
    RecordingScreens watcher;
    load(false);
    EXPECT_EQ(watcher.messageTexts(),
        QStringList(
            { "Error: Invalid Instruments | You must connect a different instrument to right "
              "side.\n\n"
              "Unable to proceed with any instruments.\n\nInstrument model from both most recent "
              "database record and detected instrument do not exist in this software version." }));
    EXPECT_EQ(glb_data.ha1.ampType(), -1);
}

// Loads twice in dialog mode, first into a slot with model 302, which is refused, then into one
// with the stored 301.
TEST_F(SessionLoaderTest, TheDialogLoadsIntoTheStoredModelOnly)
{
    GenericAmp &amp = glb_data.ha1;
    {
        resetSlot(amp, halcyra);
        // Same family as the stored session, so the model alone is the reason for the refusal.
        amp.modelId = 302;
        // A mark that a load would overwrite; finding 1 afterwards shows that the slot was left
        // alone.
        amp.set_a_param(0, "Gain", 1);
        // Lives only to the end of the block, so the second load gets a watcher without this
        // message.
        RecordingScreens watcher;
        EXPECT_FALSE(load(true)) << "a refused slot fails the load";
        EXPECT_EQ(watcher.messageTexts(),
            QStringList({ "Error | Unable to load this session because of different instrument on "
                          "the right "
                          "side.\n\nDatabase contains a \"Halcyra -> H1\", you are using \"Halcyra "
                          "-> H2\"." }));
        EXPECT_EQ(amp.get_a_param(0, "Gain"), 1) << "nothing loaded";
        EXPECT_FALSE(glb_data.skipOverwriteQuestion);
        EXPECT_EQ(screens.calls.filter("refresh"), QStringList());
    }
    // Removes the mark and the other values, so that a match with the stored list can only come
    // from the second load.
    resetSlot(amp, halcyra);
    amp.modelId = storedModel;
    // The slot counts as having a live instrument, which is what makes deviceUnsynced matter
    // below.
    amp.noLiveInstrument = false;
    RecordingScreens watcher;
    EXPECT_TRUE(load(true));
    EXPECT_EQ(watcher.messageTexts(), QStringList());
    EXPECT_EQ(storedValues(amp), stored);
    EXPECT_TRUE(amp.deviceUnsynced) << "the instrument holds other values until it is written";
    EXPECT_TRUE(glb_data.skipOverwriteQuestion);
    // The log covers both loads, the refused one too.
    EXPECT_EQ(screens.calls.filter("detect"), QStringList()) << "the dialog detects nothing";
}

// The right slot holds the stored model, the left one another: the load is
// refused before either slot takes a value.
TEST_F(SessionLoaderTest, TheDialogRefusesTheWholeSessionWhenEitherSlotHoldsAnotherModel)
{
    // The session from SetUp has nothing on slot 1, so one with both sides is saved first.
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        resetSlot(*amp, halcyra);
        fillFamily(*amp, 3);
        amp->modelId = storedModel;
    }
    ASSERT_TRUE(DatabaseFunctions().saveSession());
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        resetSlot(*amp, halcyra);
        // Two programs instead of the stored three, and a Gain of 1, make the slots differ from
        // the session, so that any value loaded would show.
        fillFamily(*amp, 2);
        amp->set_a_param(0, "Gain", 1);
        // Set to unsynced beforehand, so that a load clearing the flag on either slot is noticed.
        amp->setDatabaseSync(false);
    }
    glb_data.ha1.modelId = storedModel;
    glb_data.ha2.modelId = 302;
    // Copies made before the load, to compare each slot as a whole and not just single keys.
    const mapVars programs[2] = { glb_data.ha1.programMaps, glb_data.ha2.programMaps };
    const configMapVars config[2] = { glb_data.ha1.configMap, glb_data.ha2.configMap };
    RecordingScreens watcher;
    EXPECT_FALSE(load(true));
    // The first slot matches the session, so only the left side is named.
    EXPECT_EQ(watcher.messageTexts(),
        QStringList({ "Error | Unable to load this session because of different instrument on "
                      "the left side.\n\nDatabase contains a \"Halcyra -> H1\", you are using "
                      "\"Halcyra -> H2\"." }));
    for (const int slot : { 0, 1 }) {
        const GenericAmp &amp = glb_data.slot(slot);
        EXPECT_TRUE(amp.programMaps == programs[slot]) << "slot " << slot << " took values";
        EXPECT_TRUE(amp.configMap == config[slot]) << "slot " << slot << " took values";
        EXPECT_EQ(amp.getProgramCount(), 2) << slot;
        EXPECT_TRUE(amp.databaseUnsynced) << slot;
    }
    // The whole log is compared, so even a call that the other tests leave out of account would
    // fail here.
    EXPECT_EQ(screens.calls, QStringList()) << "nothing loaded, refreshed or reset";
}

TEST_F(SessionLoaderTest, AStoredSessionThatCannotBeReadToTheEndIsNotTakenForWhole)
{
    // The session's own rows go last, onto the page that is damaged: the load
    // finds them by their index and reads no other client's page.
    for (const char *table : { "Halcyra_Config", "Halcyra_Fitting" }) {
        // Each filler's client number is 301 characters long, an x and 300 digits, so 100 of them
        // take about 30 kB and spread the table over several pages of SQLite's usual 4096 bytes.
        // QString::arg fills only the lowest marker, %1, and leaves the %0300d for SQLite.
        run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                    "INSERT INTO %1 (ClientNumber) SELECT printf('x%0300d', i) FROM n")
                .arg(table));
        // Adding 1000 lifts the client's IDs above those of the 100 fillers.
        run(QString("UPDATE %1 SET ID = ID + 1000 WHERE ClientNumber = '7'").arg(table));
    }
    // The file is copied, replaced and damaged only while the connection is closed, so that no
    // open connection works on a file that changes under it.
    closeConnection();
    const QString pristine = folder.filePath("pristine.db");
    ASSERT_TRUE(QFile::copy(path, pristine));
    for (const char *table : { "Halcyra_Config", "Halcyra_Fitting" }) {
        // QFile::copy does not overwrite an existing file, so the one from the round before has to
        // go first.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        // Each round starts from the undamaged copy, so only one of the two tables is damaged at a
        // time.
        damagedfile::corruptLastPageOf(path, table);
        openConnection();
        resetSlot(glb_data.ha1, -1);
        RecordingScreens watcher;
        load(false);
        EXPECT_EQ(watcher.messageTexts(),
            QStringList({ "Error: Stored Session Unreadable | The stored session of the right side "
                          "cannot be "
                          "read completely: the database file is damaged.\n\nCheck the "
                          "instrument's settings "
                          "before you use them, and restore the database from a backup." }))
            << table;
        // Some values may have been read before the damage; the check is only that the slot does
        // not hold the full set.
        EXPECT_NE(storedValues(glb_data.ha1), stored) << table;
        EXPECT_TRUE(glb_data.ha1.databaseUnsynced) << table;
        closeConnection();
    }
    // Leaves the connection open at the end, as SetUp did.
    openConnection();
}

// A session refused for another instrument is told in the user's language.
TEST_F(SessionLoaderTest, ARefusedSessionIsToldInTheUsersLanguage)
{
    GenericAmp &amp = glb_data.ha1;
    resetSlot(amp, halcyra);
    // Model 302 against the stored 301 makes the dialog refuse the session.
    amp.modelId = 302;
    RecordingScreens watcher;
    // Marks the texts looked up in this context with "de: ", so that the expected string shows
    // which parts went through translation.
    MarkingTranslator german("DatabaseFunctions");
    QCoreApplication::installTranslator(&german);
    load(true);
    // Taken out before the check, so that no text after the load is marked.
    QCoreApplication::removeTranslator(&german);
    // The mark appears three times, for the title, the sentence and the side, so the side is
    // translated by itself and then put into the sentence.
    EXPECT_EQ(watcher.messageTexts().join("\n").toStdString(),
        "de: Error | de: Unable to load this session because of different instrument on the de: "
        "right side.\n\nDatabase contains a \"Halcyra -> H1\", you are using \"Halcyra -> "
        "H2\".");
}

} // namespace
