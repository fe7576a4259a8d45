/*
 * Checks how a simulated slot is configured from its model and how a slot is compared with the
 * client's newest stored session. The comparison tests simulate a model in a slot, save it through
 * the real session writer, change one thing in the slot and ask the screen whether both still
 * agree. Saving has to come before the change, or the stored row would carry it too. The client in
 * glb_data.currentPatientID selects the session on reading, while saveSession() takes the client
 * as a number, so the two must match.
 */
#include <QSqlQuery>
#include <QtTest>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/sessionwriter.h"
#include "instrument/genericamp.h"
#include "tests/ui/prefittingscreenfixture.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Both slots' sessions of the client saved at that time.
void saveSession(const QList<int> &ears, qint64 storageTime, int client = 7)
{
    // Writes over the main connection, so the screen finds the rows in the same database.
    SessionWriter database(mainConnection(), glb_data.screens().currentPage());
    for (int ear : ears) {
        // One ear's session is three records. They share client, time and ear, so a test can give
        // one ear a newer session than the other.
        GenericAmp &amp = glb_data.slot(ear);
        database.saveInstrumentRecord(amp, client, storageTime, ear);
        database.saveConfigRecord(amp, client, storageTime, short(ear));
        database.saveFittingRecords(amp, client, storageTime, short(ear));
    }
}

bool sameAsStored(int side)
{
    // Family 21 is fixed here, in both table names and in the type, so this helper fits only slots
    // with a Velion4 model. The client is not handed over: it comes from
    // glb_data.currentPatientID.
    return glb_mainWindow->instrumentScreen()->loadStoredSession(
        DatabaseFunctions::getFittingTableName(21), DatabaseFunctions::getConfigTableName(21), 21,
        side);
}

// A tip/vent type the slot's model takes besides the slot's own.
short otherTipVentType(const GenericAmp &amp)
{
    // A code the model takes comes back from the validation unchanged; one it does not take comes
    // back as another. The slot's present code is skipped, since setting it again would change
    // nothing.
    for (const short code : { 2, 4, 5, 6, 7 })
        if (code != amp.getTipVentTypeKrtSide() && amp.validateTipTypeKrtSide(code) == code)
            return code;
    // Reached only if the model takes none of the other codes.
    return -2;
}

} // namespace

// A simulated slot configured from its model, and the comparison of a slot
// with the client's newest stored session.
class InstrumentConfigurationTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.start();
        // The same client that saveSession() uses by default.
        glb_data.currentPatientID = "7";
    }
    void cleanup()
    {
        glb_data.currentPatientID.clear();
        fixture.stop();
    }

    // Only the simulated slot takes its model's identity and values.
    void configurationFromTheModel()
    {
        // One slot is simulated and the other counts as connected, so a single call shows both
        // what is filled in and what is left alone.
        Instrument *screen = fixture.window->instrumentScreen();
        GenericAmp &simulated = glb_data.ha2;
        simulated.noLiveInstrument = true;
        simulated.setModelId(212);
        screen->selectDetectedModel(simulated);
        simulated.setAmpType(21);
        GenericAmp &live = glb_data.ha1;
        PreFittingScreenFixture::simulate(live, 210, 2, false);
        live.noLiveInstrument = false;
        // A name put in by hand: if the live slot were configured as well, it would be
        // overwritten.
        live.microphoneName = "kept";
        screen->configureInstruments();
        QCOMPARE(simulated.ampType(), 21);
        QCOMPARE(simulated.getModelId(), 212);
        QCOMPARE(simulated.microphoneName, QString("Omni"));
        QCOMPARE(simulated.receiverName, QString("Thin"));
        QCOMPARE(simulated.telecoilName, QString("Coil"));
        QCOMPARE(simulated.preampGain, 12);
        QCOMPARE(simulated.telecoilPreampGain, 6);
        // A slot without a device starts with the thin tube, code 2, and this is why the receiver
        // of this two-receiver model is "Thin".
        QCOMPARE(simulated.getTubingTypeKrtSide(), 2);
        QCOMPARE(simulated.getTipVentTypeKrtSide(), 2);
        QVERIFY(simulated.noLiveInstrument);
        QVERIFY(!simulated.configMap.value(21).isEmpty());
        QCOMPARE(live.microphoneName, QString("kept"));
        QCOMPARE(live.getModelId(), 210);
        // No device stands behind the slot, so it is marked so again before the fixture stops.
        live.noLiveInstrument = true;
    }

    void comparison_data()
    {
        // "change" names the one thing altered after the save; the name is read by the chain of
        // conditions in comparison(). A row whose name no condition knows would test an unchanged
        // slot.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("nothing changed") << "" << true;
        QTest::newRow("a program value") << "program" << false;
        QTest::newRow("a configuration value") << "config" << false;
        QTest::newRow("an excluded value") << "EnvMod" << true;
        QTest::newRow("a program beyond the stored ones") << "unused program" << true;
        QTest::newRow("the tube") << "tube" << false;
        QTest::newRow("the tip") << "tip" << false;
        QTest::newRow("a stored row without types") << "types not stored" << true;
    }
    // The comparison reads back what the save wrote, value by value; inputs
    // go through the model's telecoil and DAI exchange both ways.
    void comparison()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        // Set before the save, so that this input makes the way into the database and back. In the
        // row "nothing changed" it must compare as equal.
        glb_data.ha1.set_a_param(1, "input_mux", 5);
        saveSession({ 0 }, 1000);
        // Each change is relative to the present value or picks another valid one, so it differs
        // from the stored row whatever the model's defaults are.
        if (change == "program")
            glb_data.ha1.set_a_param(
                2, "matrix_gain", glb_data.ha1.get_a_param(2, "matrix_gain") + 1);
        if (change == "config")
            glb_data.ha1.set_a_config_short("number_of_programs", 1);
        if (change == "EnvMod")
            glb_data.ha1.set_a_param(0, "EnvMod", 6);
        if (change == "unused program")
            glb_data.ha1.set_a_param(
                4, "matrix_gain", glb_data.ha1.get_a_param(4, "matrix_gain") + 1);
        if (change == "tube")
            glb_data.ha1.setTubingTypeKrtSide(
                glb_data.ha1.getTubingTypeKrtSide() == 3 ? 2 : 3, false);
        if (change == "tip")
            glb_data.ha1.setTipVentTypeKrtSide(otherTipVentType(glb_data.ha1), false);
        if (change == "types not stored") {
            // The statement has no condition, but only one session is stored at this point. The
            // tube is then changed too: the result must still be "same", because a type that was
            // not stored is not compared.
            QVERIFY(QSqlQuery(mainConnection())
                        .exec("UPDATE Velion4_Config SET TubingType = NULL, TipVentType = NULL"));
            glb_data.ha1.setTubingTypeKrtSide(
                glb_data.ha1.getTubingTypeKrtSide() == 3 ? 2 : 3, false);
        }
        QCOMPARE(sameAsStored(0), same);
    }

    // The newest save of the same ear counts, not a later one of the other ear.
    void newestSessionOfTheSameEar()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 2, false);
        // Both ears are saved at 1000, then ear 1 alone is changed and saved at 2000. Ear 0 must
        // be compared with its row of 1000 and ear 1 with its row of 2000.
        saveSession({ 0, 1 }, 1000);
        glb_data.ha2.set_a_param(0, "matrix_gain", glb_data.ha2.get_a_param(0, "matrix_gain") + 1);
        saveSession({ 1 }, 2000);
        QVERIFY(sameAsStored(0));
        QVERIFY(sameAsStored(1));
        // Shows that ear 0 is really compared: a change that was not saved is noticed.
        glb_data.ha1.set_a_param(0, "matrix_gain", glb_data.ha1.get_a_param(0, "matrix_gain") + 1);
        QVERIFY(!sameAsStored(0));
    }

    // The client's id goes to the database as a value: text that reads as SQL
    // finds no other client's session.
    void clientIdIsAValue()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        saveSession({ 0 }, 1000, 7);
        // Put into the statement as text, this would read as a condition that is true for client 7
        // and find the session. As a value it matches no client.
        glb_data.currentPatientID = "8 OR ClientNumber = 7";
        QVERIFY(!sameAsStored(0));
        // The session is there after all, so the miss above was due to the id alone.
        glb_data.currentPatientID = "7";
        QVERIFY(sameAsStored(0));
    }

    void configColumns_data()
    {
        QTest::addColumn<int>("ampType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        // Only family 23 has shorter column names, and only for three keys. The last two rows show
        // that its other keys, and the same key in family 21, keep their names.
        QTest::newRow("Velion8 steps") << 23 << "VC_Digital_Numsteps"
                                       << "VC_Numsteps";
        QTest::newRow("Velion8 start-up") << 23 << "VC_Digital_Startup"
                                          << "VC_Startup";
        QTest::newRow("Velion8 step size") << 23 << "VC_Digital_Stepsize"
                                           << "VC_Stepsize";
        QTest::newRow("Velion8 other key") << 23 << "VC_Digital_Range"
                                           << "VC_Digital_Range";
        QTest::newRow("another family") << 21 << "VC_Digital_Numsteps"
                                        << "VC_Digital_Numsteps";
    }
    void configColumns()
    {
        QFETCH(int, ampType);
        QFETCH(QString, key);
        QFETCH(QString, column);
        QCOMPARE(Instrument::configColumnForKey(ampType, key), column);
        // The shortening belongs to the configuration table; the fitting table uses the key as it
        // stands in both families.
        QCOMPARE(Instrument::fittingColumnForKey(ampType, key), key);
    }

    void mismatchWarning_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("ampType");
        QTest::addColumn<QString>("title");
        // An empty title means that no box may appear. The ear follows from slot and order
        // together: slot 0 is the left ear with the left one first and the right ear otherwise.
        QTest::newRow("first slot, left ear")
            << 0 << true << true << 21 << "Warning: LEFT side mismatched parameters";
        QTest::newRow("second slot, right ear")
            << 1 << true << true << 21 << "Warning: RIGHT side mismatched parameters";
        QTest::newRow("first slot, right ear")
            << 0 << false << true << 21 << "Warning: RIGHT side mismatched parameters";
        QTest::newRow("another family stored") << 0 << true << true << 1001 << "";
        QTest::newRow("a slot without device") << 0 << true << false << 21 << "";
    }
    // A connected instrument that differs from its newest stored session is
    // told, naming the ear the slot drives; nothing is compared for another
    // family or without a device.
    void mismatchWarning()
    {
        QFETCH(int, side);
        QFETCH(bool, leftEarFirst);
        QFETCH(bool, live);
        QFETCH(int, ampType);
        QFETCH(QString, title);
        fixture.window->isLeftEarFirst = leftEarFirst;
        GenericAmp &amp = glb_data.slot(side);
        PreFittingScreenFixture::simulate(amp, 212, 2, false);
        saveSession({ side }, 1000);
        // Made after the save, so the slot differs from its stored session in every row. Where no
        // box appears, it is because nothing was compared.
        amp.set_a_param(0, "matrix_gain", amp.get_a_param(0, "matrix_gain") + 1);
        amp.noLiveInstrument = !live;
        MsgBoxScript::clear();
        // The result is false in all rows, whether a difference was found or nothing was compared;
        // only the box tells the two apart.
        QVERIFY(
            !fixture.window->instrumentScreen()->loadStoredDataForConnectedDevices(ampType, side));
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(shown[0].key, QString("Mismatched parameters"));
            QCOMPARE(shown[0].title, title);
            // Only the end of the text is fixed here; what comes before it is left open.
            QVERIFY(shown[0].text.endsWith(
                "don't match parameters from the most recent session in the database for "
                "this client.\n\nYou may load database sessions from the file menu."));
            // The box must not offer to stay away in future.
            QVERIFY(!shown[0].dontShowOffered);
        }
        // The slot and the ear order go back to what the other tests count on.
        amp.noLiveInstrument = true;
        fixture.window->isLeftEarFirst = true;
    }

private:
    PreFittingScreenFixture fixture;
};

QTEST_MAIN(InstrumentConfigurationTest)
#include "instrumentconfiguration_test.moc"
