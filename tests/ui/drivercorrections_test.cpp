/*
 * Takes a configuration value that the driver does not hold through a write to a simulated
 * instrument and checks that the corrected value ends up in the amp's configuration, in the combo
 * box on screen and in the instrument's memory. The arrangement is rebuilt before each data row,
 * and the out-of-range value is stored last, once the instrument has been opened and read. The
 * write is then started by a button of one of two pages or by leaving a page, and the same end
 * state is compared. Configuration boxes are looked up anew for each check, so no check relies on
 * a widget that survived the write.
 */
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/ui/finalizationscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/finalization/finalization.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/configeditor.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Manufacturer 5, the manufacturer-data pass code 4321.
void writeCorrectionConfiguration()
{
    writeTextFile("krt-conf.xml",
        "<root><db-type>0</db-type><manufacturer-id>5</manufacturer-id>"
        "<leftear-position>left</leftear-position><disc-analogue>NDMyMQ==</disc-analogue></root>");
}

// The second call is needed because deleteLater() requests made at this loop level stay pending in
// a plain sendPostedEvents(). Without it a replaced widget could still be found by its name.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The feature's button code gives the widget's object name, so the order of the features does not
// matter. The slot is compared as well as the key. An unknown key ends the whole run through
// qFatal(), so no caller has to handle a missing feature.
QComboBox &editorBox(ConfigEditor &editor, const QString &key)
{
    for (const ConfigFeature &feature : editor.features) {
        if (feature.key == key && feature.slot == 0)
            return *child<QComboBox>(
                editor, QString("paramIndicator%1").arg(feature.buttonCode).toLatin1());
    }
    qFatal("no feature %s", qPrintable(key));
}

// Settles before the lookup, so that a row rebuilt by the last change is found and not one that
// waits for its deletion.
QComboBox &finalizationBox(FinalizationScreen &screen, const QString &key)
{
    settle();
    return *child<QComboBox>(pageOf(screen, 0), ("comboConfig<" + key + ">").toLatin1());
}

} // namespace

// A VarnellEG instrument in slot 0 behind the HI-PRO stand-in, with automatic
// writing off: the write buttons write it. Its driver holds the switch tone to on and off: a stored
// session's 2 is shown as the driver holds it once the instrument is written,
// and the instrument counts as written.
class DriverCorrectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.enter();
        writeCorrectionConfiguration();
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        platform::setClock(&clock);
        glb_data.interfaceType = 0;
        glb_data.currentRLChannel = 4;
        // The cached id repeats the 5 of the configuration file. cleanup() puts back -1, so the
        // value does not reach the next test.
        glb_data.manufacturerIdCache = 5;
        // Family -1 leaves slot 1 without an instrument, so the write concerns slot 0 alone.
        simulate(glb_data.ha2, -1);
        slotinstruments::prepareVarnellEG(instrument);
        MainWindow &window = fixture.openWindow();
        GenericAmp &amp = glb_data.ha1;
        QCOMPARE(amp.openDetectedAmp(0), 19);
        QCOMPARE(amp.Read(-1), short(0));
        amp.activeProgram = 0;
        // Clears the correction flag and marks the slot as in sync before the test value is
        // stored, so that the state left by opening and reading is not taken for the result of the
        // write.
        amp.valuesCorrected = false;
        amp.setDeviceSync(true);
        window.undo.reset();
        // The stored session's value, beyond what the driver takes.
        amp.set_a_config_short("Switch_Tone", 2);
        // The amp itself keeps the 2 unchanged, so the later 1 can only come from writing.
        QCOMPARE(amp.get_a_config("Switch_Tone"), 2);
    }
    void cleanup()
    {
        platform::instrumentSimulator().reset();
        platform::setClock(nullptr);
        glb_data.manufacturerIdCache = -1;
        fixture.leave();
    }

    // Two screens times two languages give four rows. An empty language code means that no
    // translation is loaded; the German rows expect the same entry under its translated text.
    void aWrittenCorrectionIsShown_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("on");
        const struct {
            const char *name;
            const char *code;
            const char *on;
        } languages[] = { { "English", "", "On" }, { "German", "de", "Ein" } };
        for (const auto &language : languages) {
            QTest::addRow("the tuning page's configuration editor, %s", language.name)
                << "configuration-editor" << language.code << language.on;
            QTest::addRow("the finalization page, %s", language.name)
                << "finalization" << language.code << language.on;
        }
    }
    void aWrittenCorrectionIsShown()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QFETCH(QString, on);
        MainWindow &window = *fixture.window;
        if (!language.isEmpty()) {
            const QString file = "lang_" + language + ".qm";
            // The translation has to be in the working directory before the language changes.
            // QFile::copy() refuses to overwrite, so the directory must not hold the file already.
            QVERIFY(QFile::copy(QString(REAL_PROGRAM_DIR) + "/" + file, file));
            window.changeLanguage(language);
        }
        window.resize(1024, 768);
        // A function and not a pointer: calling it searches again, so a page that rebuilds its
        // rows during the write leaves no dangling box here.
        std::function<QComboBox &()> box;
        QPushButton *write = nullptr;
        QWidget *shown = &window;
        if (screen == "finalization") {
            FinalizationScreen &page = showFinalization(window);
            box = [&page]() -> QComboBox & { return finalizationBox(page, "Switch_Tone"); };
            write = child<QPushButton>(page, "butWriteHa");
        } else {
            Tuning &tuning = fixture.showTuning();
            tuning.createConfigEditor();
            ConfigEditor *editor = tuning.configEditor;
            QVERIFY(editor && editor->isVisible());
            box = [editor]() -> QComboBox & { return editorBox(*editor, "Switch_Tone"); };
            write = child<QPushButton>(tuning, "butWriteLeft");
            shown = editor;
        }
        // The box has entries for 0 and 1 but none for the stored 2, so nothing is selected before
        // the write.
        QCOMPARE(box().currentIndex(), -1);
        MsgBoxScript::clear();
        write->click();

        QCOMPARE(glb_data.ha1.get_a_config("Switch_Tone"), 1);
        QCOMPARE(box().currentIndex(), 1);
        QCOMPARE(box().currentText(), on);
        // A corrected value differs from the one that was sent, yet it must not leave the slot
        // marked as unsaved or bring up a message about the instrument.
        QVERIFY(!glb_data.ha1.isDeviceOutOfSync());
        QCOMPARE(MsgBoxScript::shownKeys().filter("Instrument not"), QStringList());
        QCOMPARE(switchToneOfInstrument(), 1);
        const QString picture = "driver-correction-" + screen;
        QVERIFY(!saveScreenshot(*shown, language.isEmpty() ? picture : picture + "-" + language)
                     .isEmpty());
    }

    // "Save to instrument(s)" on leaving a page.
    void aCorrectionWrittenOnLeavingIsTaken()
    {
        showFinalization(*fixture.window);
        // Marks the slot as not written, so that leaving the page has something to ask about.
        glb_data.ha1.setDeviceSync(false);
        fixture.window->pushUndo(false);
        MsgBoxScript::clear();
        // The answer is queued before the call because the message box is answered from the script
        // while confirmLeavePage() runs.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        fixture.window->confirmLeavePage("Instrument Page");

        QCOMPARE(MsgBoxScript::shown().first().buttons.first(), QString("Save to instrument(s)"));
        QCOMPARE(glb_data.ha1.get_a_config("Switch_Tone"), 1);
        QVERIFY(!glb_data.ha1.isDeviceOutOfSync());
        QCOMPARE(MsgBoxScript::shownKeys().filter("Instrument not"), QStringList());
        QCOMPARE(switchToneOfInstrument(), 1);
    }

private:
    // Bit 8 of word 61 of the instrument's image.
    int switchToneOfInstrument() const { return (instrument.memory[61] >> 8) & 1; }

    TuningScreenFixture fixture;
    platform::ManualClock clock;
    platform::VarnellEGInstrument instrument { 0 };
};

// QTEST_MAIN sets up the application object that widgets need. The include after it brings in the
// meta-object code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(DriverCorrectionsTest)
#include "drivercorrections_test.moc"
