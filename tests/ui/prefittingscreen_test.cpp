/*
 * Runs a real main window against simulated instruments and checks how its pre-fitting page, and
 * the indicators shared with the other pages, follow the state of the two slots. Most tests fill
 * glb_data.ha1 or ha2 through PreFittingScreenFixture::simulate(), show the page, act on widgets
 * found by object name, and then compare widget, slot and undo count. The slots and settings in
 * glb_data are global, so what a test needs there has to be set after the fixture has started and
 * before the page is shown. Counts and change flags are noted just before the action, so that a
 * difference can be put down to that action alone.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "tests/ui/instrumentchange.h"
#include "tests/ui/prefittingscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefitting.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/undostackdisplay.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Keeps the chooser's own order, so one comparison with the result checks number, order and
// wording of the items together. An empty chooser gives an empty list.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The pre-fitting screen and the tube and tip choosers of its panels.
class PreFittingScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not once per function, so
    // every row gets a new window and emptied slots. cleanup() also runs when a check has failed.
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    // The numbers in before and tubing are the slot's tubing codes: 3 is shown as the ear hook, 2
    // and 0 as the thin tube, and 6 matches no item.
    void tubeChooserFollowsTheTubingType_data()
    {
        QTest::addColumn<int>("modelId");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("tubing");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("ear hook") << 212 << -2 << 3 << true << "Earhook with #13";
        QTest::newRow("thin tube") << 212 << -2 << 2 << true << "Thintube";
        QTest::newRow("unknown tube") << 212 << -2 << 0 << true << "Thintube";
        // Model 210 has multiple-receiver-models set to 0 in the fixture's library, so there is no
        // tube to choose. The text column is not compared for a hidden chooser.
        QTest::newRow("one receiver") << 210 << -2 << 3 << false << "";
        // The instrument's tube field holds a code the chooser has no item
        // for, as the simulated Velion4 and Velion6 instruments give it.
        QTest::newRow("a code without an item") << 212 << -2 << 6 << true << "";
        // The chooser has already shown "Earhook with #13" when code 6 arrives, so an empty text
        // proves that the former item does not stay selected.
        QTest::newRow("a code without an item after the ear hook") << 212 << 3 << 6 << true << "";
        // The opposite way: the chooser starts with nothing selected and has to find its item
        // again.
        QTest::newRow("the thin tube after a code without an item")
            << 212 << 6 << 2 << true << "Thintube";
    }
    // The page shown with the tubing type before (-2: not shown before), then
    // again with the tubing type: the chooser shows what the slot holds, or
    // nothing, and showing it changes neither the slot nor the history.
    void tubeChooserFollowsTheTubingType()
    {
        QFETCH(int, modelId);
        QFETCH(int, before);
        QFETCH(int, tubing);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        PreFittingScreenFixture::simulate(glb_data.ha1, modelId, 2, false);
        // Showing the page with the earlier code and leaving it for the tuning page gives the
        // chooser an old selection, which the second visit must replace.
        if (before != -2) {
            glb_data.ha1.setTubingTypeKrtSide(before, true);
            fixture.showPage();
            fixture.window->when_butTuning_clicked();
        }
        // The flag is cleared after the setter, so if it is raised at the end, showing the page
        // raised it.
        glb_data.ha1.setTubingTypeKrtSide(tubing, true);
        glb_data.ha1.clearTypeChanges();
        // Filling a chooser can emit the same signal as a choice does. If the panel took it for
        // one, the receiver name could change or the undo count grow, as they do in
        // choosingTheEarHook().
        const QString receiver = glb_data.ha1.receiverName;
        const int steps = fixture.window->undo.undoCount();
        fixture.showPage();
        auto *tube = fixture.panel(0)->findChild<QComboBox *>("cmbReceiverModel");
        // isVisibleTo() looks only at the widgets from the chooser up to the panel, so the result
        // does not depend on whether the window itself is on screen.
        QCOMPARE(tube->isVisibleTo(fixture.panel(0)), shown);
        if (shown)
            QCOMPARE(tube->currentText(), text);
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), tubing);
        QVERIFY(!glb_data.ha1.isTubingTypeChanged());
        QCOMPARE(glb_data.ha1.receiverName, receiver);
        QCOMPARE(fixture.window->undo.undoCount(), steps);
    }

    // A change of language renames the tube chooser's items and keeps the
    // choice: an ear-hook fitting stays one, and no undo step is made.
    void aLanguageChangeKeepsTheEarHook()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        glb_data.ha1.setTubingTypeKrtSide(3, true);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        auto *tube = panel->findChild<QComboBox *>("cmbReceiverModel");
        QCOMPARE(tube->currentText(), QString("Earhook with #13"));
        const int steps = fixture.window->undo.undoCount();
        // sendEvent() delivers the event before it returns, so the panel has finished its renaming
        // when the next line reads the chooser. The wording is the same before and after; what is
        // tested is that the selection, code 3 and the undo count survive the renaming.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(panel, &change);
        QCOMPARE(tube->currentText(), QString("Earhook with #13"));
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 3);
        QCOMPARE(fixture.window->undo.undoCount(), steps);
    }

    // The ear hook takes the model's ear-hook receiver and its own tips, and the
    // change is one undo step; the refill of the tips is not the user's choice.
    void choosingTheEarHook()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        auto *tube = panel->findChild<QComboBox *>("cmbReceiverModel");
        auto *tip = panel->findChild<QComboBox *>("cmbTipVentType");
        QCOMPARE(tube->currentText(), QString("Thintube"));
        // The fixture leaves NL2fitCapable false, so the tip chooser is hidden here, yet it is
        // filled all the same. These are the thin tube's tips; "Open Dome" disappears and the
        // three vents appear once the ear hook is chosen.
        QCOMPARE(itemTexts(tip), QStringList({ "Occluded", "Open Dome" }));
        const int steps = fixture.window->undo.undoCount();
        // Lowered by hand, because the flag has to be raised by the choice below and not by the
        // setup.
        glb_data.ha1.tubingTypeChanged = false;
        // Item 1 is the ear hook. A change of index emits currentIndexChanged, so the panel reacts
        // as it does to a choice in the list, and the results can be read at once.
        tube->setCurrentIndex(1);
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 3);
        QVERIFY(glb_data.ha1.isTubingTypeChanged());
        // The library gives model 212 the receiver "Power" and, for the thin tube, "Thin". The ear
        // hook therefore has to bring "Power" into the slot.
        QCOMPARE(glb_data.ha1.receiverName, QString("Power"));
        QCOMPARE(itemTexts(tip), QStringList({ "Occluded", "1mm vent", "2mm vent", "3mm vent" }));
        QCOMPARE(tip->currentText(), QString("Occluded"));
        // Tip code 2 is "Occluded", the item left selected by the refill. If the refill were
        // recorded as a choice of its own, the count below would be steps + 2 instead of steps +
        // 1.
        QCOMPARE(glb_data.ha1.getTipVentTypeKrtSide(), 2);
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
    }

    // Three conditions must hold together: the library is available, autofitType is 1 and the
    // model has a housing style. Each of the last three rows breaks exactly one of them; model 230
    // is the one without a style element.
    void tipChooserOnlyForNl2Targets_data()
    {
        QTest::addColumn<bool>("nl2");
        QTest::addColumn<int>("autofitType");
        QTest::addColumn<int>("modelId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("NAL-NL2 on a BTE") << true << 1 << 212 << true;
        QTest::newRow("NAL-NL2 on a RIC") << true << 1 << 210 << true;
        QTest::newRow("own prescription") << true << 0 << 212 << false;
        QTest::newRow("no NAL-NL2 library") << false << 1 << 212 << false;
        QTest::newRow("no housing style") << true << 1 << 230 << false;
    }
    void tipChooserOnlyForNl2Targets()
    {
        QFETCH(bool, nl2);
        QFETCH(int, autofitType);
        QFETCH(int, modelId);
        QFETCH(bool, shown);
        // start() leaves these two at false and 0, so a test that wants the tip chooser visible
        // has to set both itself, before the page is shown.
        glb_data.NL2fitCapable = nl2;
        glb_data.autofitType = autofitType;
        PreFittingScreenFixture::simulate(glb_data.ha1, modelId, 1, false);
        fixture.showPage();
        auto *tip = fixture.panel(0)->findChild<QComboBox *>("cmbTipVentType");
        QCOMPARE(tip->isVisibleTo(fixture.panel(0)), shown);
    }

    // The type the instrument already has changes nothing; another one is
    // stored as changed and recorded.
    void choosingATip()
    {
        glb_data.NL2fitCapable = true;
        glb_data.autofitType = 1;
        PreFittingScreenFixture::simulate(glb_data.ha1, 210, 1, false);
        fixture.showPage();
        auto *tip = fixture.panel(0)->findChild<QComboBox *>("cmbTipVentType");
        QCOMPARE(tip->currentText(), QString("Occluded"));
        glb_data.ha1.tipVentTypeChanged = false;
        const int steps = fixture.window->undo.undoCount();
        // Emitted by hand because setCurrentIndex() with the current index emits nothing. The
        // panel thus gets a change signal for the tip the slot already holds and must compare
        // before it stores or records.
        emit tip->currentIndexChanged(tip->currentIndex());
        QCOMPARE(fixture.window->undo.undoCount(), steps);
        QVERIFY(!glb_data.ha1.isTipVentTypeChanged());
        // "2mm vent" is stored as code 5. The text has to match an item: in a chooser that is not
        // editable an unknown text leaves the selection as it is, and the check on the code would
        // fail.
        tip->setCurrentText("2mm vent");
        QCOMPARE(glb_data.ha1.getTipVentTypeKrtSide(), 5);
        QVERIFY(glb_data.ha1.isTipVentTypeChanged());
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
    }

    // Each expected entry is the level's own text followed by the three columns of one change
    // below it. An empty language leaves the window in the language it started with.
    void theHistoryNamesTheTubeAndTheTip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("English") << QString()
                                 << QStringList { "Level 1: Left | Tube Type | change to Earhook "
                                                  "with #13",
                                        "Level 2: Left | Tip Type | change to 2mm vent" };
        QTest::newRow("German") << QString("de")
                                << QStringList { "Stufe 1: Links | Schlauchtyp | Änderung auf "
                                                 "Winkel mit #13",
                                       "Stufe 2: Links | Schirmtyp | Änderung auf 2mm vent" };
    }
    // The ear hook and then a tip chosen on the pre-fitting page: each is a
    // step of the history that changes only the tube or the tip, which the
    // instrument keeps outside its parameters, and Edit > Undo Stack lists
    // each with the words of its chooser, in the language shown.
    void theHistoryNamesTheTubeAndTheTip()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, levels);
        // The translation is copied under its own name into the working directory before the
        // switch is asked for. QFile::copy() does not overwrite, so the check also fails if a file
        // of that name is already there.
        if (!language.isEmpty()) {
            const QString file = "lang_" + language + ".qm";
            QVERIFY(QFile::copy(qEnvironmentVariable("KRT_PROGRAM_DIR") + "/" + file, file));
            fixture.window->changeLanguage(language);
        }
        // A failed QCOMPARE returns from the function at once, so the way back to English is a
        // scope guard and not a last statement; otherwise later tests could run with German words.
        // The guard runs before cleanup() deletes the window, so events posted by the switch still
        // find their receivers.
        const auto english = qScopeGuard([this] {
            fixture.window->changeLanguage("en");
            QCoreApplication::sendPostedEvents();
        });
        glb_data.NL2fitCapable = true;
        glb_data.autofitType = 1;
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        fixture.showPage();
        // The instrument page left with the slot's model starts the history.
        fixture.window->resetUndoHistory();
        PreFitting *panel = fixture.panel(0);
        auto *tube = panel->findChild<QComboBox *>("cmbReceiverModel");
        auto *tip = panel->findChild<QComboBox *>("cmbTipVentType");
        // The tube has to come first. Choosing it refills the tips, and "2mm vent" is in the ear
        // hook's list but not in the thin tube's.
        tube->setCurrentIndex(1);
        tip->setCurrentText("2mm vent");
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 3);
        QCOMPARE(glb_data.ha1.getTipVentTypeKrtSide(), 5);

        fixture.window->findChild<QAction *>("action_UndoStack")->trigger();
        UndoStackDisplay *display = nullptr;
        // The display is a top-level window, so it is looked for among those of the application.
        // The visibility test passes over one that exists but is not shown.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<UndoStackDisplay *>(window); shown && shown->isVisible())
                display = shown;
        QVERIFY(display);
        // The levels are children of the tree's first top-level item, and the changes of a level
        // are children of that level.
        const QTreeWidgetItem *undoStack = display->tree()->topLevelItem(0);
        QStringList shown;
        // Builds one line per change, such as "Level 2: Left | Tip Type | change to 2mm vent". A
        // level with two changes gives two lines and one without changes gives "nothing", so a
        // stray, merged or empty level makes the comparison fail.
        for (int l = 0; l < undoStack->childCount(); ++l) {
            const QTreeWidgetItem *level = undoStack->child(l);
            for (int c = 0; c < level->childCount(); ++c) {
                QStringList columns;
                for (int column = 0; column < 3; ++column)
                    columns << level->child(c)->text(column).trimmed();
                shown << level->text(0) + ": " + columns.join(" | ");
            }
            if (level->childCount() == 0)
                shown << level->text(0) + ": nothing";
        }
        QCOMPARE(shown, levels);
        // The row's tag is part of the picture's name, so the English and the German picture do
        // not replace each other.
        QVERIFY(
            !saveScreenshot(*display, "undo-stack-tube-and-tip-" + QString(QTest::currentDataTag()))
                 .isEmpty());
        display->close();
    }

    // The two rows are refused for different reasons: the first by the instrument's family, the
    // second because the library names absent-v8.pgm for model 231 and start() does not create
    // that file.
    void defaultSettingsRefused_data()
    {
        QTest::addColumn<int>("modelId");
        QTest::addColumn<QString>("text");
        QTest::newRow("a family without default settings")
            << 212
            << "Unable to load default settings. Default settings feature is not supported for "
               "this instrument.";
        QTest::newRow("a missing file") << 231
                                        << "Unable to load default settings. Default settings file "
                                           "for this instrument is missing, locked, or corrupt.";
    }
    // A refused load tells why and leaves programs, tube and tip alone.
    void defaultSettingsRefused()
    {
        QFETCH(int, modelId);
        QFETCH(QString, text);
        PreFittingScreenFixture::simulate(glb_data.ha1, modelId, 2, false);
        // The ear hook differs from the thin tube these models start with, so a load that reset
        // the tube before it was refused would be noticed.
        glb_data.ha1.setTubingTypeKrtSide(3, true);
        fixture.showPage();
        const auto programs = glb_data.ha1.programMaps;
        // Forgets boxes shown while the page was opened, so that the list read below holds only
        // those of the reset.
        MsgBoxScript::clear();
        // The slot is called by name, whatever its access. invokeMethod() returns false when there
        // is no such slot, so a renamed slot fails here instead of leaving the test without an
        // action.
        QVERIFY(QMetaObject::invokeMethod(fixture.panel(0), "on_butReset_clicked"));
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        // The size is checked before shown[0] is read: a failed comparison leaves the function, so
        // an empty list is never indexed.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Default Settings Load"));
        QCOMPARE(shown[0].title, QString("Error!"));
        QCOMPARE(shown[0].text, text);
        QVERIFY(!shown[0].dontShowOffered);
        QVERIFY(glb_data.ha1.programMaps == programs);
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 3);
    }

    // A load the reader takes (a file that lists no values is one) sets the
    // model's default tube and tip and refills the choosers; the refill keeps
    // the default tip and the load is one undo step.
    void defaultSettingsLoaded()
    {
        glb_data.NL2fitCapable = true;
        glb_data.autofitType = 1;
        PreFittingScreenFixture::simulate(glb_data.ha1, 231, 2, false);
        // Code 7 is "Open Dome" and not the default, so the load has to change it visibly, to 2.
        glb_data.ha1.setTipVentTypeKrtSide(7, true);
        fixture.showPage();
        PreFitting *panel = fixture.panel(0);
        auto *tip = panel->findChild<QComboBox *>("cmbTipVentType");
        QCOMPARE(tip->currentText(), QString("Open Dome"));
        // The name has to be the one model 231 carries as ship-program-file in the fixture's
        // library. The file is closed before the reset so that the reader finds the whole heading
        // line.
        QFile file(QString::fromStdString(platform::programFolder()) + "/absent-v8.pgm");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Velion8 Parameters\"\r\n");
        file.close();
        const int steps = fixture.window->undo.undoCount();
        MsgBoxScript::clear();
        QVERIFY(QMetaObject::invokeMethod(panel, "on_butReset_clicked"));
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(glb_data.ha1.getTipVentTypeKrtSide(), 2);
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 2);
        // The refilled list still contains "Open Dome", the tip selected before. The check after
        // it therefore shows that the selection follows the slot's new code 2 and does not cling
        // to the old text.
        QCOMPARE(itemTexts(tip),
            QStringList({ "Occluded", "1mm vent", "2mm vent", "3mm vent", "Open Dome" }));
        QCOMPARE(tip->currentText(), QString("Occluded"));
        // Model 231 has a housing style, so with both settings above its tip chooser is visible.
        // It has no entry for several receivers, so the tube chooser stays hidden although the
        // tube code was set.
        QVERIFY(tip->isVisibleTo(panel));
        QVERIFY(!panel->findChild<QComboBox *>("cmbReceiverModel")->isVisibleTo(panel));
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
        // A choice in the refilled chooser reaches the instrument.
        tip->setCurrentText("Open Dome");
        // The second step proves that the chooser's signal works again after the refill: one step
        // for the load and one for this choice, with code 7 back in the slot.
        QCOMPARE(glb_data.ha1.getTipVentTypeKrtSide(), 7);
        QCOMPARE(fixture.window->undo.undoCount(), steps + 2);
    }

    // Only the value 1 is shown as "NAL-NL2"; 0 and 2 give the same other text. Without the
    // library both labels are hidden, and the text is compared in that case as well.
    void prescriptionIndicator_data()
    {
        QTest::addColumn<bool>("nl2");
        QTest::addColumn<int>("autofitType");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("NAL-NL2") << true << 1 << true << "NAL-NL2";
        QTest::newRow("own method") << true << 0 << true << "NAL Lin + FIG6";
        QTest::newRow("another value") << true << 2 << true << "NAL Lin + FIG6";
        QTest::newRow("no library") << false << 1 << false << "UQX";
    }
    void prescriptionIndicator()
    {
        QFETCH(bool, nl2);
        QFETCH(int, autofitType);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        glb_data.NL2fitCapable = nl2;
        glb_data.autofitType = autofitType;
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 1, false);
        fixture.showPage();
        PreFittingScreen *screen = fixture.screen();
        auto *title = screen->findChild<QLabel *>("label_PrescriptionTitle");
        auto *label = screen->findChild<QLabel *>("label_Prescription");
        QCOMPARE(title->isVisibleTo(screen), shown);
        QCOMPARE(label->isVisibleTo(screen), shown);
        QCOMPARE(label->text(), text);
    }

    // labelLeft belongs to slot 0 and labelRight to slot 1, whatever ear they name. With
    // isLeftEarFirst false, labelLeft reads "Right".
    void earLabels_data()
    {
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("slot 0 drives the left ear") << true << "Left"
                                                    << "Right";
        QTest::newRow("slot 0 drives the right ear") << false << "Right"
                                                     << "Left";
    }
    void earLabels()
    {
        QFETCH(bool, leftEarFirst);
        QFETCH(QString, left);
        QFETCH(QString, right);
        fixture.window->isLeftEarFirst = leftEarFirst;
        // Called directly, so neither an instrument nor a visible page is needed: a label's text
        // can be read while it is hidden.
        fixture.screen()->displaySideProperly();
        QCOMPARE(fixture.screen()->findChild<QLabel *>("labelLeft")->text(), left);
        QCOMPARE(fixture.screen()->findChild<QLabel *>("labelRight")->text(), right);
    }

    // Only the column of the slot that holds an instrument is shown.
    void onlySlotOneHoldsAnInstrument()
    {
        // Only ha2 is filled. ha1 keeps the model id -1 from the fixture's reset and so counts as
        // empty.
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 1, false);
        fixture.showPage();
        PreFittingScreen *screen = fixture.screen();
        // The name is passed as the failure message, because the same check runs for several
        // widgets and the line alone would not tell which one failed.
        for (const char *name : { "frameSide1", "labelLeft", "widgetTrmVC1" })
            QVERIFY2(!screen->findChild<QWidget *>(name)->isVisibleTo(screen), name);
        for (const char *name : { "frameSide2", "labelRight", "widgetTrmVC2" })
            QVERIFY2(screen->findChild<QWidget *>(name)->isVisibleTo(screen), name);
    }

    // A simulated and a live instrument together are refused with a warning;
    // no instrument at all returns without one. Either way the instrument page
    // comes back.
    void binauralSelectionIsChecked_data()
    {
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<int>("messages");
        QTest::newRow("one simulated, one live") << true << 1;
        QTest::newRow("nothing selected") << false << 0;
    }
    void binauralSelectionIsChecked()
    {
        QFETCH(bool, mixed);
        QFETCH(int, messages);
        if (mixed) {
            PreFittingScreenFixture::simulate(glb_data.ha1, 212, 1, false);
            PreFittingScreenFixture::simulate(glb_data.ha2, 212, 1, false);
            // Has to follow simulate(), which marks the slot as simulated again.
            glb_data.ha2.noLiveInstrument = false;
        }
        MsgBoxScript::clear();
        // showPage() cannot be used here, since it waits for the pre-fitting screen and these
        // selections lead back to the instrument page.
        fixture.window->when_butPreFitting_clicked();
        // The way back may need the event loop, so the page is waited for rather than compared at
        // once.
        QVERIFY(
            QTest::qWaitFor([this] { return fixture.window->currentPage() == PageInstrument; }));
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), messages);
        if (mixed) {
            QCOMPARE(shown[0].key, QString("Instrument selection"));
            QCOMPARE(shown[0].title, QString("Instrument Selection Problem"));
            QCOMPARE(shown[0].text,
                QString("In binaural Instrument Selection, both R/L sides must be either simulated "
                        "or live, but not mixed."));
            QVERIFY(!shown[0].dontShowOffered);
        }
        glb_data.ha2.noLiveInstrument = true;
    }

    // A change of instruments forgets every program's quick-fit environment.
    void instrumentChangeForgetsEnvironments_data() { addInstrumentChangeSenders(); }
    void instrumentChangeForgetsEnvironments()
    {
        QFETCH(InstrumentChangeFrom, sender);
        // The two entries are in different slots and at different indexes, so clearing only one
        // slot, or only the first program, would not pass.
        glb_data.ha1.environmentAdjustments[3] = "Music";
        glb_data.ha2.environmentAdjustments[0] = "Church";
        announceInstrumentChange(*fixture.window, sender);
        QCOMPARE(glb_data.ha1.environmentAdjustments[3], QString());
        QCOMPARE(glb_data.ha2.environmentAdjustments[0], QString());
    }

    // The window watches both panels' sync indicators: leaving one rebuilds the
    // title a second later, and a click on one refreshes the indicators of the
    // other panel too.
    void theWindowWatchesThePanelsIndicators_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("indicator");
        // Two panels with two indicators each give four rows, named for example
        // "stackedWidgetStatusDb of panel 0".
        for (int side : { 0, 1 }) {
            for (const char *name : { "stackedWidgetStatusDb", "stackedWidgetStatusHa" })
                QTest::addRow("%s of panel %d", name, side) << side << QString(name);
        }
    }
    void theWindowWatchesThePanelsIndicators()
    {
        QFETCH(int, side);
        QFETCH(QString, indicator);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 2, false);
        fixture.showPage();
        auto *watched = fixture.panel(side)->findChild<QWidget *>(indicator);
        // 1 - side turns 0 into 1 and 1 into 0, so this indicator is always on the panel that is
        // not clicked.
        auto *other = fixture.panel(1 - side)->findChild<QStackedWidget *>("stackedWidgetStatusDb");
        // A text the window would not build itself, so any other title proves that it was rebuilt.
        fixture.window->setWindowTitle("stale");
        // The clock has to be in place before the leave event, so that the delay is counted on it;
        // advance(1000) then lets the second pass without waiting. It is a local object, so
        // setClock(nullptr) must be reached before it goes out of scope. That is why no check,
        // which could return early, stands between the two calls.
        platform::ManualClock clock;
        platform::setClock(&clock);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(watched, &leave);
        clock.advance(1000);
        platform::setClock(nullptr);
        QVERIFY(fixture.window->windowTitle() != "stale");
        // A picture that no longer holds: both instruments are in step.
        other->setCurrentIndex(1);
        QTest::mouseClick(watched, Qt::LeftButton);
        // simulate() marks both slots as in sync, which is drawn as page 0. The 1 set above can
        // only be corrected by a refresh that reaches beyond the clicked panel.
        QCOMPARE(other->currentIndex(), 0);
    }

    // A press on a sync indicator of any of the five screens refreshes the
    // indicators of the screen shown, whichever it is.
    void aPressOnASyncIndicatorRefreshesTheShownScreen_data()
    {
        QTest::addColumn<int>("shown");
        QTest::newRow("tuning") << int(PageTuning);
        QTest::newRow("instrument") << int(PageInstrument);
        QTest::newRow("adviser") << int(PageAdviser);
        QTest::newRow("pre-fitting") << int(PagePreFitting);
        QTest::newRow("finalization") << int(PageFinalization);
    }
    void aPressOnASyncIndicatorRefreshesTheShownScreen()
    {
        QFETCH(int, shown);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 212, 2, false);
        auto *stack = fixture.window->findChild<QStackedWidget *>("mainScreen");
        // The page is switched in the stack itself instead of by the window's buttons, so all five
        // rows are set up in the same way.
        stack->setCurrentIndex(shown);
        QVERIFY(stack->widget(shown)->isVisible());
        // Accepts the bare names and those with one of four endings, such as
        // stackedWidgetStatusDb, stackedWidgetStatusHaLeft or stackedWidgetStatusDb2. The anchors
        // keep out longer names.
        const QRegularExpression indicatorName("^stackedWidgetStatus(Ha|Db)(Left|Right|1|2)?$");
        const QList<QStackedWidget *> ownIndicators
            = stack->widget(shown)->findChildren<QStackedWidget *>(indicatorName);
        // Two kinds of indicator for each of two slots make four. The check also protects first()
        // below and keeps an empty list from passing the comparisons without testing anything.
        QVERIFY(ownIndicators.size() >= 4);
        // The event goes straight to the widget, so it also reaches indicators on pages that are
        // not shown. It is a press without a release, so the refresh must not wait for a complete
        // click.
        const auto press = [](QWidget *indicator) {
            QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(indicator, &event);
        };
        // The picture of the slots' states, as a press on the screen's own
        // indicator draws it.
        press(ownIndicators.first());
        // Read after one refresh and used as the expected state for every later press, so the test
        // does not have to know which index stands for which state.
        QVector<int> picture;
        for (QStackedWidget *own : ownIndicators)
            picture << own->currentIndex();
        int pressed = 0;
        for (const int page :
            { PageTuning, PageInstrument, PageAdviser, PagePreFitting, PageFinalization }) {
            // Before each press the shown screen's indicators are moved one page on, wrapping at
            // the end: with two pages, 0 becomes 1 and 1 becomes 0. Without this a press that
            // refreshes nothing would pass, because the right picture would still stand from the
            // press before.
            for (QStackedWidget *indicator :
                stack->widget(page)->findChildren<QStackedWidget *>(indicatorName)) {
                // A picture that no longer holds.
                for (QStackedWidget *own : ownIndicators)
                    own->setCurrentIndex((own->currentIndex() + 1) % own->count());
                press(indicator);
                for (int i = 0; i < ownIndicators.size(); ++i)
                    QVERIFY2(ownIndicators[i]->currentIndex() == picture[i],
                        qPrintable(indicator->objectName() + " on page " + QString::number(page)
                            + " left " + ownIndicators[i]->objectName()));
                ++pressed;
            }
        }
        // Five screens with four indicators each. The total catches a screen whose indicators are
        // no longer found by name and would otherwise be skipped silently.
        QCOMPARE(pressed, 20);
    }

    void undoAllFollowsTheHistory()
    {
        auto *undoAll = fixture.screen()->findChild<QPushButton *>("butUndoAll");
        QCOMPARE(undoAll->text(), QString());
        QCOMPARE(undoAll->toolTip(), QString("Undo All Changes"));
        QCOMPARE(undoAll->width(), 60);
        // The argument is the reverse of the enabled state: true disables the button and false
        // enables it.
        fixture.screen()->disableUndoButton(true);
        QVERIFY(!undoAll->isEnabled());
        fixture.screen()->disableUndoButton(false);
        QVERIFY(undoAll->isEnabled());
    }

    // The two columns differ on purpose: model 212 shows a tube chooser and model 210 does not,
    // while both show the tip chooser. An empty result from saveScreenshot() counts as a failure.
    void screenshotWithNl2Targets()
    {
        glb_data.NL2fitCapable = true;
        glb_data.autofitType = 1;
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 210, 1, false);
        fixture.showPage();
        QVERIFY(!saveScreenshot(*fixture.window, "prefitting-nl2-tip-chooser").isEmpty());
    }

private:
    // One object serves the whole class. Its window exists only between start() and stop(), so
    // widget pointers must not be kept from one row to the next.
    PreFittingScreenFixture fixture;
};

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(PreFittingScreenTest)
#include "prefittingscreen_test.moc"
