/*
 * Drives the finalization page of a real main window over simulated instruments and compares what
 * the page shows, stores and logs with tables of expected texts. Before each data row a fresh
 * configuration, two simulated slots and a new window are set up; a test then changes a slot's
 * family, model or configuration and opens the page or calls one of its builders by name. Small
 * helpers turn the page into plain strings, and they deliver pending events first because a change
 * can replace the rows. Message boxes are recorded by a script, so the tests read them afterwards
 * from a list.
 */
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "tests/ui/finalizationscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/finalization/finalization.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"
#include "ui_finalization.h"
#include "ui_finalizationscreen.h"

using namespace AmpTypeCode;

namespace
{

// Model 1 has a volume control, model 2 none; model 3 names its features.
const char models[]
    = "<family name=\"F\">"
      "<model><model-id>1</model-id><has-volume-control>1</has-volume-control></model>"
      "<model><model-id>2</model-id><has-volume-control>0</has-volume-control></model>"
      "<model><model-id>3</model-id><has-volume-control>1</has-volume-control>"
      "<show-in-config-editor>'Auto_Save','Nothing','Switch_Tone'</show-in-config-editor></model>"
      "</family>";

// Asks place() to remove a key instead of storing a value for it. It must stay outside the values
// that a test wants to store.
const int absent = -1000;

// A simulated instrument of the family and model with the given
// configuration values over the family's own.
void place(GenericAmp &amp, int family, int model = 1, const QMap<QString, int> &settings = {})
{
    // The family comes first, since the model and the single values are laid over what it sets up.
    // Values are stored under the same family number, because configMap keeps a separate map for
    // each family.
    simulate(amp, family);
    amp.setModelId(model);
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        // A missing key is not the same as a stored 0: several label builders answer "Not Active"
        // for a missing key, while 0 is an ordinary choice.
        if (it.value() == absent)
            amp.configMap[family].remove(it.key());
        else
            amp.configMap[family][it.key()] = it.value();
    }
}

// The rows of a page as "label=current entry", hidden rows left out.
// The rows of the last population, shown as the event loop shows them.
void settle()
{
    // Both calls are needed: the first delivers queued events, the second carries out
    // deleteLater() requests, which the first leaves pending at this loop level. Otherwise widgets
    // of an earlier population could still be found by name.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Takes the label from column 0 and the box from column 1 of the grid, so the result follows the
// order on screen. A box without a selection gives an empty text after the "=".
QStringList rowsOf(Finalization &page)
{
    settle();
    auto *grid = qobject_cast<QGridLayout *>(
        child<QWidget>(page, "scrollAreaContentsConfigFeatures")->layout());
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem *labelItem = grid->itemAtPosition(row, 0);
        QLayoutItem *comboItem = grid->itemAtPosition(row, 1);
        // The row count of a QGridLayout does not shrink when items are taken out, so empty cells
        // have to be skipped. isHidden() is used because it tells a row hidden by itself from one
        // that merely sits on a page not shown.
        if (!labelItem || !comboItem || labelItem->widget()->isHidden())
            continue;
        auto *combo = qobject_cast<QComboBox *>(comboItem->widget());
        rows << qobject_cast<QLabel *>(labelItem->widget())->text() + "=" + combo->currentText();
    }
    return rows;
}

// The object name contains the configuration key. The result is null when the page has built no
// such row, so callers must ask for a key that the family has.
QComboBox *comboOf(Finalization &page, const QString &key)
{
    settle();
    return page.findChild<QComboBox *>("comboConfig<" + key + ">");
}

QStringList entriesOf(QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// setCurrentIndex() does not emit activated, which Qt sends only for a user's choice, so the
// signal is invoked separately. The choice can rebuild the page, so the combo passed in must not
// be used again afterwards.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

// Calls the builder through the meta-object, so its C++ access does not matter. A name that does
// not exist leaves the list empty and shows up as a difference from the expected labels.
QStringList builtLabels(Finalization &page, const char *builder)
{
    QStringList labels;
    QMetaObject::invokeMethod(&page, builder, Q_RETURN_ARG(QStringList, labels));
    return labels;
}

} // namespace

// The finalization screen over simulated instruments: its forms, the pages it
// shows by the slots, the side captions, the link and the configuration rows.
class FinalizationTest : public QObject
{
    Q_OBJECT

private slots:
    // The configuration file and both slots are in place before the window is constructed. Tests
    // that need another family or model call place() again before they open the page.
    void init()
    {
        fixture.enter();
        writeTuningConfiguration("left", models);
        place(glb_data.ha1, typeVelion4);
        place(glb_data.ha2, typeVelion4);
        // Activated as a window manager would, for the real X11 run as well.
        fixture.window = std::make_unique<MainWindow>();
        fixture.window->show();
        fixture.window->activateWindow();
        // A failure here skips the test function, so no test runs on a window that never became
        // active.
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    }
    void cleanup() { fixture.leave(); }

    // Sets up the generated forms on bare widgets, so the values compared are those drawn in the
    // form, before the screen classes change any of them.
    void theFormsAreBuiltAsDrawn()
    {
        QWidget screenForm;
        Ui_FinalizationScreen screenUi;
        screenUi.setupUi(&screenForm);
        QCOMPARE(screenForm.objectName(), QString("FinalizationScreen"));
        QCOMPARE(screenForm.windowTitle(), QString("Finalization"));
        QCOMPARE(screenUi.stackedWidgetLinkButton->currentWidget(), screenUi.pageLinked);
        // The running screen spells this "Unlinked", as theLinkButtonTogglesTheLink() checks; here
        // the text of the form itself is meant.
        QCOMPARE(screenUi.btnLink->text(), QString("UnLinked"));
        QCOMPARE(screenUi.btnLink->toolTip(),
            QString("Link graphs to perform simultaneous changes to both sides"));
        QCOMPARE(screenUi.btnUnLink->text(), QString("Linked"));
        QCOMPARE(screenUi.btnUnLink->statusTip(),
            QString("Unlink graphs to perform separate changes to each side"));
        QCOMPARE(screenUi.butWriteHa->text(), QString("Permanent Write"));
        QCOMPARE(screenUi.butWriteHa->toolTip(),
            QString("Permanently Write to Instrument And Save to Database"));
        QCOMPARE(screenUi.butWriteDb->text(), QString("Store in Database"));
        QCOMPARE(screenUi.btnPrint->statusTip(), QString("Print"));
        for (QPushButton *button :
            { screenUi.butWriteHa, screenUi.butWriteDb, screenUi.btnPrint }) {
            // Equal minimum and maximum widths fix the buttons at 100 pixels, whatever the length
            // of a translated text.
            QCOMPARE(button->minimumWidth(), 100);
            QCOMPARE(button->maximumWidth(), 100);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(screenUi.btnUnLink->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(screenUi.frameLeftSide->minimumSize(), QSize(400, 100));
        QCOMPARE(screenUi.frameRightSide->maximumWidth(), 800);

        QWidget pageForm;
        // setupUi() names a widget only if it has no object name yet: the unnamed form above
        // received the name from the drawing, while this one must keep "kept".
        pageForm.setObjectName("kept");
        Ui_Finalization pageUi;
        pageUi.setupUi(&pageForm);
        QCOMPARE(pageForm.objectName(), QString("kept"));
        QCOMPARE(pageUi.stackedWidgetStatusDb->currentIndex(), 0);
        QCOMPARE(pageUi.stackedWidgetStatusHa->currentIndex(), 1);
        QCOMPARE(pageUi.stackedWidgetMuting->currentWidget(), pageUi.pageMute);
        QCOMPARE(pageUi.labelNotifyDb1->toolTip(),
            QString("All data is synchronized with the database."));
        QCOMPARE(pageUi.labelNotifyDb2->statusTip(),
            QString("Data is NOT synchronized with the database."));
        QCOMPARE(pageUi.labelNotifyHa1->toolTip(), QString("Instrument connected"));
        QCOMPARE(pageUi.labelNotifyHa1->statusTip(),
            QString("All data is synchronized with the Instrument."));
        QCOMPARE(pageUi.labelNotifyHa2->toolTip(), QString("Instrument connected"));
        QCOMPARE(pageUi.labelNotifyHa2->statusTip(),
            QString("Data is NOT synchronized with Instrument."));
        QCOMPARE(pageUi.labelNotifyHa3->toolTip(), QString("Instrument is NOT connected."));
        QCOMPARE(pageUi.btnPlayDemoTone->text(), QString("Play Tone"));
        QCOMPARE(pageUi.btnPlayDemoTone->focusPolicy(), Qt::NoFocus);
        QCOMPARE(pageUi.btnUnMute->text(), QString("UnMute"));
        QCOMPARE(pageUi.btnUnMute->toolTip(), QString("Unmute the Instrument"));
        QCOMPARE(pageUi.btnMute->statusTip(), QString("Mute the Instrument"));
        QCOMPARE(pageUi.groupBoxConfigFeatures->title(), QString("Configuration Features"));
        QCOMPARE(pageUi.labelProgram->text() + "|" + pageUi.labelInput->text() + "|"
                + pageUi.labelEnvironment->text(),
            QString("Program|Input|Environment"));
        QCOMPARE(pageUi.frameRightTop->maximumHeight(), 50);
        QCOMPARE(pageUi.framePrograms->maximumHeight(), 150);
        // Wider than 60 x 30: the layout check shows which texts need the room.
        QCOMPARE(pageUi.stackedWidgetMuting->maximumSize(), QSize(100, 30));
    }

    // With two simulated slots there is nothing to write to, mute or play on, so those controls
    // must be hidden while the database status and the link stay. isVisible() is also false below
    // a hidden parent, so the checks that expect true prove that the page itself is on screen.
    void twoSimulatedSlotsShowNoInstrumentControls()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        QVERIFY(!child<QPushButton>(screen, "butWriteHa")->isVisible());
        // Checked apart from visibility, since a hidden button can still be enabled.
        QVERIFY(!child<QPushButton>(screen, "butWriteHa")->isEnabled());
        QVERIFY(child<QWidget>(screen, "stackedWidgetLinkButton")->isVisible());
        QCOMPARE(child<QLabel>(screen, "labelLeft")->text(), QString("Left"));
        QCOMPARE(child<QLabel>(screen, "labelRight")->text(), QString("Right"));
        for (int side : { 0, 1 }) {
            Finalization &page = pageOf(screen, side);
            QVERIFY(!child<QWidget>(page, "stackedWidgetStatusHa")->isVisible());
            QVERIFY(!child<QWidget>(page, "stackedWidgetMuting")->isVisible());
            QVERIFY(!child<QWidget>(page, "btnPlayDemoTone")->isVisible());
            QVERIFY(child<QWidget>(page, "stackedWidgetStatusDb")->isVisible());
            QCOMPARE(child<QLabel>(page, "labelProgram0")->text(), QString("Front Mic"));
        }
        QVERIFY(!saveScreenshot(*fixture.window, "finalization-simulated").isEmpty());
    }

    // Each program's row names the input the program holds, whatever the
    // family calls its input parameter ("input_mux", "Input_Mux").
    void theProgramListNamesEachProgramsInput_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("key");
        QTest::newRow("Velion8") << int(typeVelion8) << "input_mux";
        QTest::newRow("Velion16") << int(typeVelion16) << "Input_Mux";
    }
    void theProgramListNamesEachProgramsInput()
    {
        QFETCH(int, family);
        QFETCH(QString, key);
        // Pairs of the raw input value and the name expected for it; the position in the array is
        // the program. Program 1 is given 7 and must therefore read "Adaptive Cardioid" in
        // labelProgram1.
        const std::pair<int, QString> inputs[] = { { 0, "Front Mic" }, { 7, "Adaptive Cardioid" },
            { 13, "Front Mic + Noise Generator" } };
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            place(*amp, family);
            // The count is raised before the inputs are set, so that programs 1 and 2 exist by
            // then.
            amp->setProgramCount(3);
            for (short p = 0; p < 3; ++p)
                amp->set_a_param(p, key, inputs[p].first);
        }
        FinalizationScreen &screen = showFinalization(*fixture.window);
        for (int side : { 0, 1 }) {
            Finalization &page = pageOf(screen, side);
            for (int p = 0; p < 3; ++p)
                QCOMPARE(
                    child<QLabel>(page, qPrintable("labelProgram" + QString::number(p)))->text(),
                    inputs[p].second);
        }
        if (family == typeVelion16)
            QVERIFY(!saveScreenshot(*fixture.window, "finalization-velion16-inputs").isEmpty());
    }

    void theDatabaseStatusFollowsTheSlot()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        // The state changes after the page has been opened, so the page has to follow without
        // being opened again. Only the page of slot 1 may move from index 0 to index 1; the other
        // comparison catches a change that reaches both sides.
        glb_data.ha2.setDatabaseSync(false);
        QCOMPARE(
            child<QStackedWidget>(pageOf(screen, 1), "stackedWidgetStatusDb")->currentIndex(), 1);
        QCOMPARE(
            child<QStackedWidget>(pageOf(screen, 0), "stackedWidgetStatusDb")->currentIndex(), 0);
    }

    void onlySlot1HidesTheLeftHalfAndTheLink()
    {
        // Empties slot 0 before the screen is opened. With one side left there is no pair to link,
        // so the link button must go along with the left half.
        simulate(glb_data.ha1, -1);
        FinalizationScreen &screen = showFinalization(*fixture.window);
        QVERIFY(!child<QWidget>(screen, "frameLeftSide")->isVisible());
        QVERIFY(!child<QWidget>(screen, "labelLeft")->isVisible());
        QVERIFY(!child<QWidget>(screen, "stackedWidgetLinkButton")->isVisible());
        QVERIFY(child<QWidget>(screen, "frameRightSide")->isVisible());
    }

    void aMixedPairOrNoInstrumentGoesBackToTheSelection_data()
    {
        QTest::addColumn<bool>("mixed");
        QTest::newRow("one live and one simulated") << true;
        QTest::newRow("no instrument") << false;
    }
    void aMixedPairOrNoInstrumentGoesBackToTheSelection()
    {
        QFETCH(bool, mixed);
        if (mixed) {
            // Makes slot 0 count as live without any real instrument, while slot 1 stays
            // simulated.
            glb_data.ha1.noLiveInstrument = false;
        } else {
            simulate(glb_data.ha1, -1);
            simulate(glb_data.ha2, -1);
        }
        fixture.window->when_butFinalization_clicked();
        // QTRY_COMPARE keeps the event loop running while it waits, so the return to the selection
        // page may happen some time after the click.
        QTRY_COMPARE(fixture.window->currentPage(), int(PageInstrument));
        // Put back before the message checks, because a failing QCOMPARE leaves the function at
        // once.
        glb_data.ha1.noLiveInstrument = true;
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        // Two empty slots lead back without a word; only the mixed pair is explained to the user.
        QCOMPARE(shown.size(), mixed ? 1 : 0);
        if (mixed) {
            QCOMPARE(shown[0].key, QString("Instrument selection"));
            QCOMPARE(shown[0].title, QString("Instrument Selection Problem"));
            QCOMPARE(shown[0].text,
                QString("In binaural Instrument Selection, both R/L sides must be either "
                        "simulated or live, but not mixed."));
            QVERIFY(!shown[0].dontShowOffered);
        }
    }

    void theLinkButtonTogglesTheLink()
    {
        FinalizationScreen &screen = showFinalization(*fixture.window);
        auto *stack = child<QStackedWidget>(screen, "stackedWidgetLinkButton");
        QVERIFY(!screen.linked);
        child<QPushButton>(screen, "btnLink")->click();
        QVERIFY(screen.linked);
        // The stack's page is named after the state a click leads to, while its button tells the
        // present state: once linked, pageUnLinked is shown and its button reads "Linked".
        QCOMPARE(stack->currentWidget()->objectName(), QString("pageUnLinked"));
        QCOMPARE(child<QPushButton>(screen, "btnUnLink")->text(), QString("Linked"));
        child<QPushButton>(screen, "btnUnLink")->click();
        QVERIFY(!screen.linked);
        QCOMPARE(stack->currentWidget()->objectName(), QString("pageLinked"));
        QCOMPARE(child<QPushButton>(screen, "btnLink")->text(), QString("Unlinked"));
    }

    void slot0OnTheRightEarIsCaptionedRight()
    {
        // Has to be set before the page is opened. The halves keep their places and only the
        // captions change: labelLeft belongs to slot 0, which now sits on the right ear.
        fixture.window->isLeftEarFirst = false;
        FinalizationScreen &screen = showFinalization(*fixture.window);
        QCOMPARE(child<QLabel>(screen, "labelLeft")->text(), QString("Right"));
        QCOMPARE(child<QLabel>(screen, "labelRight")->text(), QString("Left"));
    }

    // Without a NOAH module both buttons tell their own failure texts and the
    // session database is not touched.
    void inNoahModeAFailedSaveIsTold()
    {
        glb_data.dbTypeCache = 999;
        FinalizationScreen &screen = *fixture.window->finalizationScreen();
        // Invoked by name and not clicked, because two simulated slots leave the write button
        // disabled and click() does nothing on a disabled button.
        QMetaObject::invokeMethod(&screen, "on_butWriteHa_clicked");
        QMetaObject::invokeMethod(&screen, "on_butWriteDb_clicked");
        // The database type is put back right after the two calls, ahead of the comparisons, which
        // return on a failure.
        glb_data.dbTypeCache = 0;
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QStringList told;
        for (const ShownMessageBox &box : shown)
            told << box.key + "|" + box.title + "|" + box.text;
        QCOMPARE(told,
            (QStringList { "NoahError|Saving data to Noah failed!|Unknown error occured while "
                           "saving data to Noah.",
                "NoahError|Error on save!|An error ocurred while saving data to database. Saving "
                "to database failed!" }));
        // The status line tells the last save.
        QCOMPARE(fixture.window->statusTip(), QString("Saving to database failed"));
    }

    // Each row gives a model, its settings and the complete list of rows in screen order, so a
    // surplus, missing or misplaced row fails as well as a wrong text.
    void theRowsFollowTheFamilyRules_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QStringList>("rows");
        const QStringList plain
            = { "Power On Volume Level=Mute (-60 dB)", "Power On Delay=Minimum delay" };
        const QStringList tone = { "Switch Tone=On", "Tone Frequency=1000 Hz", "Tone Level=66 dB" };
        // Model 2 has no volume control, so no VC row may appear although VC_Mode is 1, and the
        // first label speaks of the program only.
        QTest::newRow("Velion4 without a volume control")
            << int(typeVelion4) << 2 << QVariantMap { { "VC_Mode", 1 } }
            << QStringList { "Auto Save Program=Disable" } + plain
                + QStringList { "Power On Program=1" } + tone;
        // An analog control adds just its range and its switch; the step, beep and start position
        // rows belong to the digital one.
        QTest::newRow("Velion4 analog") << int(typeVelion4) << 1 << QVariantMap { { "VC_Mode", 0 } }
                                        << QStringList { "Auto Save Program=Disable" } + plain
                + QStringList { "Power On Program=1" } + tone
                + QStringList { "VC Range=Maximum (50 dB)", "VC Enable=Disabled" };
        // Stored values are positions in a list and not quantities: VC_DigitalNumSteps 0 shows as
        // 5 steps and VC_DigitalStepSize 2 as 3 dB. Automatic saving makes both start-up choices
        // unavailable, so the stored VC_Startup of 3 must not show through.
        QTest::newRow("Velion4 digital, saving automatically")
            << int(typeVelion4) << 1
            << QVariantMap { { "VC_Mode", 1 }, { "Auto_Save", 1 }, { "VC_DigitalNumSteps", 0 },
                   { "VC_DigitalStepSize", 2 }, { "VC_Startup", 3 } }
            << QStringList { "Auto Save Program & VC=Enable" } + plain
                + QStringList { "Power On Program=NOT AVAILABLE" } + tone
                + QStringList { "Volume Change Beeps=Disabled", "VC Number of Steps=5",
                      "VC Step Size=3 dB", "VC Enable=Disabled",
                      "VC Start Up Position=NOT AVAILABLE" };
        // The model's own list replaces the family's rows. It has three names but gives two rows,
        // since "Nothing" has no record.
        QTest::newRow("Velion4 listing its features")
            << int(typeVelion4) << 3 << QVariantMap { { "VC_Mode", 1 } }
            << QStringList { "Auto Save Program & VC=Disable", "Switch Tone=On" };
    }
    void theRowsFollowTheFamilyRules()
    {
        QFETCH(int, family);
        QFETCH(int, model);
        QFETCH(QVariantMap, settings);
        QFETCH(QStringList, rows);
        QMap<QString, int> values;
        for (auto it = settings.begin(); it != settings.end(); ++it)
            values[it.key()] = it.value().toInt();
        // Only slot 0 is varied; slot 1 keeps the instrument from init().
        place(glb_data.ha1, family, model, values);
        FinalizationScreen &screen = showFinalization(*fixture.window);
        QCOMPARE(rowsOf(pageOf(screen, 0)), rows);
    }

    void aListedNameWithoutRecordIsLogged()
    {
        // Model 3 lists "Nothing". Slot 1 keeps model 1, which has no such list, so exactly one
        // record is expected.
        place(glb_data.ha1, typeVelion4, 3);
        showFinalization(*fixture.window);
        const QString entry = "Config Parameter: Nothing from XML not found";
        QCOMPARE(takeRecords("ConfigParams.log"), QStringList { entry });
        // The general error log is filtered because it may hold other records; the parameter log
        // is compared whole.
        QCOMPARE(takeRecords("errors.log").filter(entry), QStringList { entry });
    }

    void aVelion8ShowsTheRowsOfItsVolumeControlMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("autoSave");
        QTest::newRow("analog") << 0 << QStringList { "VC_Analog_Range" }
                                << QStringList { "VC_Digital_Numsteps", "VC_Digital_Startup",
                                       "VC_Prompt_Mode" }
                                << "Auto Save Program";
        QTest::newRow("rocker") << 2 << QStringList { "VC_Digital_Numsteps", "VC_Prompt_Mode" }
                                << QStringList { "VC_Analog_Range" } << "Auto Save VC and Program";
    }
    void aVelion8ShowsTheRowsOfItsVolumeControlMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QString, autoSave);
        place(glb_data.ha1, typeVelion8, 1, { { "VC_Mode", mode } });
        Finalization &page = pageOf(showFinalization(*fixture.window), 0);
        // The rows for the other mode are built as well and only hidden, so a combo is found for
        // each key here and can be asked for its state.
        for (const QString &key : shown)
            QVERIFY2(!comboOf(page, key)->isHidden(), qPrintable(key));
        for (const QString &key : hidden)
            QVERIFY2(comboOf(page, key)->isHidden(), qPrintable(key));
        // The "=" closes the label, so "Auto Save Program=" does not match a longer label that
        // begins in the same way. A size of 1 also rules out a doubled row.
        QVERIFY(rowsOf(page).filter(autoSave + "=").size() == 1);
    }

    void aVelion8StartUpProgramNeedsAVolumeControlModeAndNoAutoSave_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("autoSave");
        QTest::addColumn<QStringList>("entries");
        // The stored number_of_programs of 3 gives the four entries 1 to 4, so the stored value is
        // one below the number of programs offered.
        QTest::newRow("digital") << 1 << 0 << QStringList { "1", "2", "3", "4" };
        QTest::newRow("saving automatically") << 1 << 1 << QStringList { "NOT ACTIVE" };
        QTest::newRow("analog") << 0 << 0 << QStringList { "NOT ACTIVE" };
    }
    void aVelion8StartUpProgramNeedsAVolumeControlModeAndNoAutoSave()
    {
        QFETCH(int, mode);
        QFETCH(int, autoSave);
        QFETCH(QStringList, entries);
        place(glb_data.ha1, typeVelion8, 1,
            { { "VC_Mode", mode }, { "AutoSave_Enable", autoSave }, { "number_of_programs", 3 } });
        QComboBox *combo = comboOf(pageOf(showFinalization(*fixture.window), 0), "PGM_Startup");
        QCOMPARE(entriesOf(combo), entries);
        // A box with the single entry "NOT ACTIVE" offers no choice and must be disabled.
        QCOMPARE(combo->isEnabled(), entries.size() > 1);
    }

    // The stored prompt mode 4 has no entry among three: the last one is
    // chosen and stored.
    void aStoredValueBeyondTheEntriesIsClamped()
    {
        // VC_Digital_Numsteps 1 yields three prompt entries with the indexes 0 to 2, so the stored
        // 4 is pulled down to 2. No choice is made in this test: opening the page is enough to
        // change the amp's value.
        place(glb_data.ha1, typeVelion8, 1,
            { { "VC_Mode", 1 }, { "VC_Enable", 1 }, { "VC_Digital_Numsteps", 1 },
                { "VC_Prompt_Mode", 4 } });
        QComboBox *combo = comboOf(pageOf(showFinalization(*fixture.window), 0), "VC_Prompt_Mode");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(glb_data.ha1.get_a_config("VC_Prompt_Mode"), 2);
    }

    // A linked choice reaches the other instrument of the same family only,
    // where the raw value means the same; both pages are rebuilt.
    void aChoiceIsStoredAndMirroredWhileLinked_data()
    {
        // The last column is the value expected in slot 0 after slot 1 has been set to 0. -1 means
        // that slot 0 keeps what it had, whatever that family starts with.
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("otherFamily");
        QTest::addColumn<int>("mirrored");
        QTest::newRow("unlinked") << false << int(typeVelion4) << 1;
        QTest::newRow("linked") << true << int(typeVelion4) << 0;
        QTest::newRow("linked to another family") << true << int(typeVelion6) << -1;
    }
    void aChoiceIsStoredAndMirroredWhileLinked()
    {
        QFETCH(bool, linked);
        QFETCH(int, otherFamily);
        QFETCH(int, mirrored);
        place(glb_data.ha1, otherFamily);
        place(glb_data.ha2, typeVelion4, 1, { { "Switch_Tone", 1 } });
        // Read before the page is opened, for the row in which the other family's own value has to
        // survive.
        const int otherBefore = glb_data.ha1.get_a_config("Switch_Tone");
        FinalizationScreen &screen = showFinalization(*fixture.window);
        if (linked)
            child<QPushButton>(screen, "btnLink")->click();
        // The choice is made on the page of slot 1, so slot 0 is the side that may or may not be
        // mirrored.
        choose(comboOf(pageOf(screen, 1), "Switch_Tone"), 0);
        QCOMPARE(glb_data.ha2.get_a_config("Switch_Tone"), 0);
        QCOMPARE(glb_data.ha1.get_a_config("Switch_Tone"), mirrored == -1 ? otherBefore : mirrored);
        // Looked up again because the choice rebuilds the page, and the box used above may be
        // gone.
        QCOMPARE(comboOf(pageOf(screen, 1), "Switch_Tone")->currentIndex(), 0);
        // Exactly one row: the rebuild must not leave the former rows beside the new ones.
        QCOMPARE(rowsOf(pageOf(screen, 1)).filter("Switch Tone=").size(), 1);
    }

    void theVolumeControlLabelBuildersFollowTheConfiguration_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QStringList>("labels");
        const QStringList velion8Prompts3 = { "None", "Press Beeps with Min & Max Beeps",
            "Press Beeps with Min & Max Voice Prompts" };
        // With VC_MAP at 2 the range decides how finely the start position is divided: 4 gives
        // three positions, and 0 in the next row gives five.
        QTest::newRow("Cadmo digital, range 4")
            << int(typeCadmo) << QVariantMap { { "VC_MAP", 2 }, { "VC_Range", 4 } }
            << "getCadmoVCStart_ParamValues"
            << QStringList { "Full Volume", "Half Volume", "Minimum Volume" };
        QTest::newRow("Cadmo digital, range 0")
            << int(typeCadmo) << QVariantMap { { "VC_MAP", 2 }, { "VC_Range", 0 } }
            << "getCadmoVCStart_ParamValues"
            << QStringList { "Full Volume", "3/4 Volume", "Half Volume", "1/4 Volume",
                   "Minimum Volume" };
        // Five steps make six labels because "Max" is a position too; the last one is 5 x 2 = 10
        // dB below it.
        QTest::newRow("Cadmo rocker, 5 steps of 2 dB")
            << int(typeCadmo) << QVariantMap { { "VC_MAP", 3 }, { "VC_Range", 4 } }
            << "getCadmoVCStart_ParamValues"
            << QStringList { "Max", "-2 dB", "-4 dB", "-6 dB", "-8 dB", "-10 dB" };
        QTest::newRow("Cadmo rocker without range")
            << int(typeCadmo) << QVariantMap { { "VC_MAP", 3 }, { "VC_Range", absent } }
            << "getCadmoVCStart_ParamValues" << QStringList { "Not Active" };
        QTest::newRow("Cadmo analog")
            << int(typeCadmo) << QVariantMap { { "VC_MAP", 1 } } << "getCadmoVCStart_ParamValues"
            << QStringList { "Not Active" };
        // Both zeros are list positions: the first step count is 5 and the first step size 1 dB,
        // which ends the labels at -5 dB.
        QTest::newRow("Velion4 5 steps of 1 dB")
            << int(typeVelion4)
            << QVariantMap { { "VC_DigitalNumSteps", 0 }, { "VC_DigitalStepSize", 0 } }
            << "getV6_VCStart_ParamValues"
            << QStringList { "Max", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB" };
        QTest::newRow("Velion4 without step count")
            << int(typeVelion4)
            << QVariantMap { { "VC_DigitalNumSteps", absent }, { "VC_DigitalStepSize", 0 } }
            << "getV6_VCStart_ParamValues" << QStringList { "Not Active" };
        // A Velion4 configuration is used here. Its key is VC_DigitalNumSteps, so the Velion8
        // builder finds no VC_Digital_Numsteps and has to answer with its single inactive entry.
        QTest::newRow("Velion8 without steps key")
            << int(typeVelion4) << QVariantMap {} << "getV8_VCPrompt_ParamValues"
            << QStringList { "NOT ACTIVE" };
        QTest::newRow("Velion8 ten steps")
            << int(typeVelion8) << QVariantMap { { "VC_Digital_Numsteps", 1 } }
            << "getV8_VCPrompt_ParamValues" << velion8Prompts3;
        // The mode changes what the same builder lists: whole ranges from 50 down to 10 dB for the
        // analog control, step sizes of 1 to 3 dB for the rocker, and one inactive entry when no
        // mode is stored.
        QTest::newRow("VarnellEG analog")
            << int(typeVarnellEg) << QVariantMap { { "VC_Mode", 0 } } << "getEG_VCRangeValues"
            << QStringList { "50 dB", "40 dB", "30 dB", "20 dB", "10 dB" };
        QTest::newRow("VarnellEG rocker")
            << int(typeVarnellEg) << QVariantMap { { "VC_Mode", 2 } } << "getEG_VCRangeValues"
            << QStringList { "1 dB", "2 dB", "3 dB" };
        QTest::newRow("VarnellEG without mode")
            << int(typeVarnellEg) << QVariantMap { { "VC_Mode", absent } } << "getEG_VCRangeValues"
            << QStringList { "Not Active" };
    }
    void theVolumeControlLabelBuildersFollowTheConfiguration()
    {
        QFETCH(int, family);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, builder);
        QFETCH(QStringList, labels);
        // place() takes plain integers, so the variants of the table are converted first. The
        // absent marker passes through unchanged and makes place() remove the key.
        QMap<QString, int> values;
        for (auto it = settings.begin(); it != settings.end(); ++it)
            values[it.key()] = it.value().toInt();
        place(glb_data.ha1, family, 1, values);
        // The page is not opened here: the builders are called on the page object directly, after
        // the configuration has been placed.
        Finalization &page = pageOf(*fixture.window->finalizationScreen(), 0);
        QCOMPARE(builtLabels(page, qPrintable(builder)), labels);
    }

    // Ten steps of 6 dB: the loudest and ten positions below it.
    void aVelion8WithTenStepsOffersAllElevenStartPositions()
    {
        // Raw 1 stands for ten steps and raw 5 for 6 dB, so the last label is 10 x 6 = 60 dB below
        // "Max".
        place(glb_data.ha1, typeVelion8, 1,
            { { "VC_Digital_Numsteps", 1 }, { "VC_Digital_Stepsize", 5 } });
        const QStringList labels = builtLabels(
            pageOf(*fixture.window->finalizationScreen(), 0), "getV8_VCStart_ParamValues");
        QCOMPARE(labels,
            (QStringList { "Max", "-6 dB", "-12 dB", "-18 dB", "-24 dB", "-30 dB", "-36 dB",
                "-42 dB", "-48 dB", "-54 dB", "-60 dB" }));
    }

    // The family's own switch enables its demo tone; the prompt modes enable
    // the Velion8 prompts; a family without a switch has no demo.
    void theDemoFollowsTheSwitchOfItsFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        // Some families appear twice, once with their own key and once with another family's.
        // Velion6 must react to Program_Beep_Enable and ignore Switch_Tone, while Velion4 does the
        // reverse; this shows that the key is chosen by family.
        const struct {
            const char *name;
            int family;
            const char *key;
            bool enabled;
        } rows[] = {
            { "Brisko", typeBrisko, "Switch_Tone", true },
            { "Tarn", typeTarn, "Switch_Tone", true },
            { "TarnNR", typeTarnNr, "Switch_Tone", true },
            { "Halcyra", typeHalcyra, "Switch_Tone", true },
            { "Cadmo", typeCadmo, "Switch_Tone", true },
            { "Cadmo4", typeCadmo4, "Switch_Tone", true },
            { "VarnellEG", typeVarnellEg, "Switch_Tone", true },
            { "Velion4", typeVelion4, "Switch_Tone", true },
            { "Velion6", typeVelion6, "Program_Beep_Enable", true },
            { "Velion6 by the tone switch", typeVelion6, "Switch_Tone", false },
            { "Velion4 by the beep switch", typeVelion4, "Program_Beep_Enable", false },
            { "Velion8 by its program prompts", typeVelion8, "Program_Prompt_Mode", true },
            { "Velion8 by the tone switch", typeVelion8, "Switch_Tone", false },
            { "Velion16", typeVelion16, "Switch_Tone", false },
            { "Halcyra450", typeHalcyra450, "Switch_Tone", false },
            { "LumbraVX3", typeVX3, "Switch_Tone", false },
            { "Calder", typeCalder, "Switch_Tone", false },
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.family << QString(row.key) << row.enabled;
    }
    void theDemoFollowsTheSwitchOfItsFamily()
    {
        QFETCH(int, family);
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        // Every switch off but the row's.
        QMap<QString, int> values = { { "Switch_Tone", 0 }, { "Program_Beep_Enable", 0 },
            { "VC_Enable", 0 }, { "Program_Prompt_Mode", 0 }, { "Warning_Prompt_Mode", 0 },
            { "VC_Prompt_Mode", 0 } };
        // Set after the others are zeroed, so one switch alone is on. VC_Enable stays 0 in the
        // Velion8 row as well, so its program prompts are enough for a demo without a volume
        // control.
        values[key] = 1;
        place(glb_data.ha1, family, 1, values);
        Finalization &page = pageOf(*fixture.window->finalizationScreen(), 0);
        // The page is not opened, so the state is worked out by this call before the flag is read.
        page.updatePromptStates();
        QCOMPARE(page.demoEnabled, enabled);
    }

    // Without a demo the helping message names the setting to enable.
    void aDemoThatCannotPlayNamesWhatToEnable_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // The closing text shared by the two Velion8 messages; the tone families' messages end
        // without it.
        const QString end
            = "\n\nWhen finished testing the prompts configuration, Permanently Write the chosen "
              "settings to the instrument.\n";
        QTest::newRow("Velion16")
            << int(typeVelion16) << QVariantMap {} << "on_btnPlayDemoTone_clicked"
            << "Enable Switch Tone and Load the settings to the instrument to hear the demo "
               "tones play.\n";
        QTest::newRow("Velion6")
            << int(typeVelion6) << QVariantMap { { "Program_Beep_Enable", 0 } }
            << "on_btnPlayDemoTone_clicked"
            << "Enable Program Change Beeps and Load the settings to the instrument to hear the "
               "demo tones play.\n";
        // Volume control and prompts are all off here, and the advice asks for the volume control
        // first. The next row switches it on, and only then are the prompt modes named.
        QTest::newRow("Velion8 without volume control")
            << int(typeVelion8)
            << QVariantMap { { "VC_Enable", 0 }, { "Program_Prompt_Mode", 0 },
                   { "Warning_Prompt_Mode", 0 }, { "VC_Prompt_Mode", 0 } }
            << "on_btnPlayDemoTone_clicked_Velion8"
            << "Enable the VC to hear the demo prompts play." + end;
        QTest::newRow("Velion8 without prompts")
            << int(typeVelion8)
            << QVariantMap { { "VC_Enable", 1 }, { "Program_Prompt_Mode", 0 },
                   { "Warning_Prompt_Mode", 0 }, { "VC_Prompt_Mode", 0 } }
            << "on_btnPlayDemoTone_clicked_Velion8"
            << "Enable any of the Prompt Modes to hear the demo prompts play." + end;
        // The volume control is on and one prompt mode is set, so neither piece of advice above
        // applies. The demo still stays off, and the empty key stands for no message at all.
        QTest::newRow("Velion8 with only volume prompts, analog")
            << int(typeVelion8)
            << QVariantMap { { "VC_Enable", 1 }, { "VC_Mode", 0 }, { "Program_Prompt_Mode", 0 },
                   { "Warning_Prompt_Mode", 0 }, { "VC_Prompt_Mode", 1 } }
            << ""
            << "";
    }
    void aDemoThatCannotPlayNamesWhatToEnable()
    {
        QFETCH(int, family);
        QFETCH(QVariantMap, settings);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QMap<QString, int> values;
        for (auto it = settings.begin(); it != settings.end(); ++it)
            values[it.key()] = it.value().toInt();
        place(glb_data.ha1, family, 1, values);
        // Helping messages are switched on just for the call below and off again before the
        // comparisons, which return on a failure.
        glb_data.showHelpingMessages = 1;
        Finalization &page = pageOf(*fixture.window->finalizationScreen(), 0);
        page.updatePromptStates();
        QVERIFY(!page.demoEnabled);
        // The same slot is invoked for every row; the page itself picks the Velion8 message, whose
        // key has its own suffix.
        QMetaObject::invokeMethod(&page, "on_btnPlayDemoTone_clicked");
        glb_data.showHelpingMessages = 0;
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), key.isEmpty() ? 0 : 1);
        // Leaves before shown[0] is read, since the list is empty in that case.
        if (key.isEmpty())
            return;
        QCOMPARE(shown[0].key, key);
        QCOMPARE(shown[0].title, QString("Helping Message"));
        QCOMPARE(shown[0].text, text);
        // A helping message offers not to be shown again, unlike the message about a mixed pair,
        // which must keep appearing.
        QVERIFY(shown[0].dontShowOffered);
    }

private:
    // Also holds the main window, which init() creates anew for each test function and data row.
    TuningScreenFixture fixture;
};

QTEST_MAIN(FinalizationTest)
#include "finalization_test.moc"
