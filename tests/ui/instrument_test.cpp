/*
 * Drives the instrument selection page inside the main window and checks what a user's choice does
 * to the page, to the two slots of glb_data, to the log and to the message boxes. A test usually
 * puts the slots in simulation, clicks a model in a side's tree through the fixture, and then
 * compares the page's labels with the slot's fields. Leaving the page is a step of its own,
 * because that is when the choice is turned into a configured slot. Side 0 is the left panel with
 * ha1 and side 1 the right panel with ha2. Files are named relative to the current directory.
 */
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "instrument/velion4.h"
#include "platform/programfolder.h"
#include "tests/ui/instrumentscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

// What another process or the media service does may take long on a loaded
// machine.
static constexpr int slowProcessMs = 30000;

// Records the addresses that would reach the desktop's handler.
// The desktop's link handler, first on the search path while it lives: it
// writes each link it is given to a file, one a line.
class LinkHandlerRecorder
{
public:
    // The old search path is taken in the initializer list, before the body changes the variable,
    // so the destructor can put back exactly what was there.
    LinkHandlerRecorder()
        : path(qgetenv("PATH"))
    {
        QDir().mkpath("handler");
        QFile script("handler/xdg-open");
        script.open(QIODevice::WriteOnly);
        // The script appends, so handlers started one after another add to the same file instead
        // of replacing each other's line. The output path is absolute, so it does not depend on
        // the directory a handler runs in.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \""
            + QDir::current().absoluteFilePath("opened").toUtf8() + "\"\n");
        // Without the execute bit the search along PATH would pass over the script and go on to a
        // real handler.
        script.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Child processes inherit this environment, so the change must be made before the first
        // link is opened.
        qputenv("PATH", QDir::current().absoluteFilePath("handler").toUtf8() + ":" + path);
    }
    ~LinkHandlerRecorder() { qputenv("PATH", path); }
    QStringList opened() const
    {
        // Until the first handler has written there is no such file; the open then fails, the read
        // gives nothing and the list is empty. That lets a caller poll this method while handlers
        // are still running.
        QFile file("opened");
        file.open(QIODevice::ReadOnly);
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }

private:
    const QByteArray path;
};

// Each private slot is a test that Qt Test finds by its name, and a slot ending in _data supplies
// the rows for the test it is named after. The helpers sit under the second private section,
// outside the slots, so they are not run as tests.
class InstrumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test and around every data row, so a row
    // does not start on the page the previous row left.
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void aSimulatedSlotListsEveryModelInKeyOrder()
    {
        screen()->clickSimulate();
        // The list has 11 rows: 4 families and, indented by two spaces, their 7 models with the
        // type after the bar. The lower-case "brisko" comes after "Velion8", so the order is by
        // character code and not alphabetical without regard to case. Other tests use the number
        // 11 to recognise the full list.
        const QStringList expected { "Velion4", "  V4 Mini | RIC", "  V4 Plus | BTE",
            "  V4 Power | BTE", "Velion6", "  V6 Blank | ", "  V6 Pro | BTE", "Velion8",
            "  V8 Logger | RIC", "brisko", "  B1 | BTE" };
        for (int side : { 0, 1 }) {
            QCOMPARE(fixture.rows(side), expected);
            QTreeWidgetItem *header = fixture.tree(side)->headerItem();
            QCOMPARE(QStringList({ header->text(0), header->text(1), header->text(2) }),
                QStringList({ "Name", "Type", "" }));
            // A tree may have a current row without anybody having chosen one; that is accepted as
            // long as the side's label stays empty.
            QVERIFY(fixture.tree(side)->currentItem() == nullptr || fixture.label(side).isEmpty());
        }
        // The keys join family and model with an arrow, the same form that the labels and
        // familyModelText() show.
        QCOMPARE(glb_data.modelLibrary.modelKeys.first(), QString("Velion4 -> V4 Mini"));
        QCOMPARE(glb_data.modelLibrary.modelKeys.last(), QString("brisko -> B1"));
    }

    void choosingAModelFillsItsSlot_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("ampType");
        QTest::addColumn<QStringList>("transducers");
        // The three numbers are, in this order, the preamp gain, the telecoil preamp gain and the
        // serial number style; the test body builds its list in the same order.
        QTest::addColumn<QList<int>>("gainsAndStyle");
        QTest::addColumn<bool>("legend");
        // This is the row that expects the tube type legend to show, as the model has two
        // receivers; the other rows expect it hidden.
        QTest::newRow("left, two receivers")
            << 0 << "Velion4"
            << "V4 Power" << 21 << QStringList { "Omni", "Power", "Coil" }
            << QList<int> { 10, 6, 4 } << true;
        QTest::newRow("left, no telecoil gain")
            << 0 << "Velion4"
            << "V4 Mini" << 21 << QStringList { "Omni", "Std", "Coil" } << QList<int> { 12, 0, 1 }
            << false;
        // A model without transducers must give empty names and zeros, and its amplifier type 23
        // differs from the 21 of the Velion4 rows.
        QTest::newRow("right, no transducers")
            << 1 << "Velion8"
            << "V8 Logger" << 23 << QStringList { "", "", "" } << QList<int> { 0, 0, 0 } << false;
    }
    void choosingAModelFillsItsSlot()
    {
        QFETCH(int, side);
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(int, ampType);
        QFETCH(QStringList, transducers);
        QFETCH(QList<int>, gainsAndStyle);
        QFETCH(bool, legend);
        screen()->clickSimulate();
        fixture.click(side, family, model);

        const QString key = family + " -> " + model;
        // A reference into the global data, so the checks below read what the click wrote to the
        // slot itself.
        GenericAmp &amp = glb_data.slot(side);
        QCOMPARE(screen()->familyModelText(side), key);
        QCOMPARE(fixture.label(side), key);
        QCOMPARE(amp.ampType(), ampType);
        QCOMPARE(amp.getModelFamilyAndName(), key);
        QCOMPARE(amp.getModelName(), model);
        QCOMPARE(
            QStringList({ amp.microphoneName, amp.receiverName, amp.telecoilName }), transducers);
        QCOMPARE(QList<int>({ amp.preampGain, amp.telecoilPreampGain, amp.serialNumberStyle }),
            gainsAndStyle);
        // Column 2 of a model's row holds a widget instead of text: the info button here, or the
        // box of linked models when an instrument is detected.
        auto *info = qobject_cast<QPushButton *>(
            fixture.tree(side)->itemWidget(fixture.row(side, family, model), 2));
        QVERIFY(info);
        QCOMPARE(info->text(), QString("i"));
        QCOMPARE(info->size(), QSize(30, 22));
        QCOMPARE(
            panel(side)->findChild<QFrame *>("frameFittingRangeTubeType")->isVisible(), legend);
        // The choice must stay on its own side: with side 1 clicked, 1 - 1 = 0 is the side that
        // has to be empty still.
        QCOMPARE(screen()->familyModelText(1 - side), QString());
    }

    void aFamilyRowOrAModelWithoutTypeIsNeverChosen()
    {
        // V4 Mini is chosen first so that there is something to lose: the final comparison shows
        // that neither the family row nor V6 Blank, which has no type, replaced it.
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        QTreeWidgetItem *family = fixture.tree(0)->findItems("Velion6", Qt::MatchExactly).first();
        // Collapsed first, so that finding the row expanded afterwards proves that making it
        // current opened it.
        family->setExpanded(false);
        fixture.tree(0)->setCurrentItem(family);
        QVERIFY(family->isExpanded());
        fixture.click(0, "Velion6", "V6 Blank");
        // The click goes to the viewport because visualItemRect() answers in the viewport's
        // coordinates.
        QTest::mouseDClick(fixture.tree(0)->viewport(), Qt::LeftButton, {},
            fixture.tree(0)->visualItemRect(fixture.row(0, "Velion6", "V6 Blank")).center());
        QCOMPARE(screen()->familyModelText(0), QString("Velion4 -> V4 Mini"));
        QVERIFY(!specs()->isVisible());
    }

    void theInfoButtonOpensAndClosesTheSpecificationPage()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        auto *info = qobject_cast<QPushButton *>(
            fixture.tree(0)->itemWidget(fixture.row(0, "Velion4", "V4 Mini"), 2));
        QVERIFY(info);
        // click() calls the button directly and not through the window system, so the second click
        // below still reaches it while the modal page blocks the main window.
        info->click();
        QVERIFY(specs()->isVisible());
        QCOMPARE(specs()->windowModality(), Qt::WindowModal);
        // A dialog of the main window, so it stays above the window it blocks.
        QCOMPARE(specs()->windowHandle()->type(), Qt::Dialog);
        // The transient parent is what tells the window system which window the dialog belongs to.
        QCOMPARE(specs()->windowHandle()->transientParent(),
            specs()->parentWidget()->window()->windowHandle());
        auto *view = specs()->findChild<QTextBrowser *>("webViewProductSpecs");
        QVERIFY(view);
        // U+FFFC is the character a Qt text document holds in the place of an embedded object such
        // as an image, so the picture counts as one character on a line of its own.
        QCOMPARE(view->toPlainText(), QString("V4 Mini\nReceiver in the canal.\n\uFFFC\nMore"));
        specs()->resize(420, 260);
        QVERIFY(!saveScreenshot(*specs(), "instrument-specification-page").isEmpty());
        info->click();
        QVERIFY(!specs()->isVisible());
    }

    void aDoubleClickOnAModelOfEitherEarOpensItsPage()
    {
        screen()->clickSimulate();
        for (int side : { 0, 1 }) {
            const QByteArray ear = side == 0 ? "left ear" : "right ear";
            fixture.click(side, "Velion4", "V4 Mini");
            // One click chooses the model but must leave the page closed; only the double click
            // below may open it.
            QVERIFY2(!specs()->isVisible(), ear);
            QTest::mouseDClick(fixture.tree(side)->viewport(), Qt::LeftButton, {},
                fixture.tree(side)
                    ->visualItemRect(fixture.row(side, "Velion4", "V4 Mini"))
                    .center());
            QVERIFY2(specs()->isVisible(), ear);
            QCOMPARE(specs()->findChild<QTextBrowser *>("webViewProductSpecs")->toPlainText(),
                QString("V4 Mini\nReceiver in the canal.\n\uFFFC\nMore"));
            // Top level item 1 is the Velion6 family. Moving to it also closes the page before the
            // loop turns to the second ear, whose first check expects it hidden.
            fixture.tree(side)->setCurrentItem(fixture.tree(side)->topLevelItem(1));
            QVERIFY2(!specs()->isVisible(), ear + ": a family row hides the page");
        }
    }

    void onlyWebMailAndProductFilesLeaveTheProgram()
    {
        QDir().mkpath("images/products");
        QDir().mkpath("elsewhere");
        // The refused files really exist, so run.sh is turned down for its kind and
        // elsewhere/sheet.pdf for its folder, not because they are missing. The case of a missing
        // file has its own row below.
        for (const char *file :
            { "images/products/sheet.pdf", "images/products/run.sh", "elsewhere/sheet.pdf" }) {
            QFile made(file);
            made.open(QIODevice::WriteOnly);
        }
        const QString products = QDir::current().absoluteFilePath("images/products/");
        struct Case {
            QString link;
            QString opened;
        };
        // An empty second field marks a link that must be refused. Relative links start from
        // images/products, so "../../elsewhere/sheet.pdf" climbs two folders and arrives at the
        // existing file outside the product folder.
        const Case cases[] = {
            { "https://maker.example/v4", "https://maker.example/v4" },
            { "mailto:care@maker.example", "mailto:care@maker.example" },
            { "sheet.pdf", QUrl::fromLocalFile(products + "sheet.pdf").toString() },
            { "run.sh", "" },
            { "../../elsewhere/sheet.pdf", "" },
            { "missing.pdf", "" },
            { "file:///bin/sh", "" },
            { "javascript:alert(1)", "" },
            { "ftp://maker.example/v4.pdf", "" },
        };
        LinkHandlerRecorder recorder;
        QStringList opened;
        // The refused ones first: a handler started for one would write before
        // the last of the allowed ones is awaited.
        for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
            screen()->linkClickedSlot(QUrl(c->link));
            if (!c->opened.isEmpty())
                opened << c->opened;
        }
        // Each handler runs on its own: the links arrive in any order.
        opened.sort();
        // Polls until the file holds exactly the three expected links; an additional line from a
        // refused link would keep the lists unequal until the time runs out.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.opened(), opened, slowProcessMs);
        // A refused link is dropped silently, with no message box for the user.
        QCOMPARE(shownBoxes(), QStringList());
    }

    void aDetectedSlotSeesOnlyItsModelAndTheLinkedOnes()
    {
        // Type 21 with model id 210 is V4 Mini, so the slot now looks like one with a detected
        // instrument of that model.
        InstrumentScreenFixture::makeLive(glb_data.ha1, 21, 210);
        // The name passed here matches no model, yet the right row appears: the model is found
        // from what the slot holds.
        screen()->selectModelOfInstrument("ignored", 0);
        QCOMPARE(fixture.rows(0), QStringList({ "Velion4", "  V4 Mini | RIC" }));
        auto *box = fixture.tree(0)->findChild<QComboBox *>("linkedComboBox0");
        QVERIFY(box);
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        QCOMPARE(entries,
            QStringList({ "Reprogram instrument", "Velion4 -> V4 Plus", "Velion4 -> V4 Power" }));
        // The box takes the cell where a simulated model has its info button.
        QCOMPARE(fixture.tree(0)->itemWidget(fixture.row(0, "Velion4", "V4 Mini"), 2), box);
        // The right slot is not live and still offers the full list.
        QCOMPARE(fixture.rows(1).size(), 11);
        QVERIFY(!saveScreenshot(*fixture.window, "instrument-detected-left-with-linked-models")
                     .isEmpty());

        // The flag alone does not redraw anything; the tree has to be filled again to go back from
        // the single model to all 11 rows.
        glb_data.ha1.noLiveInstrument = true;
        screen()->fillModelTree(0, fixture.tree(0));
        // The old box may be gone or may only be hidden; either will do, so the lookup must allow
        // for null.
        QVERIFY(!fixture.tree(0)->findChild<QComboBox *>("linkedComboBox0")
            || !fixture.tree(0)->findChild<QComboBox *>("linkedComboBox0")->isVisible());
        QCOMPARE(fixture.rows(0).size(), 11);
    }

    void theSelectionFollowsTheInstrumentsModelId_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("modelId");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("microphone");
        QTest::addColumn<int>("preampGain");
        // The ids stand for models: 212 is V4 Power and 200 is V6 Pro, while -2 belongs to none
        // and must give an empty key.
        QTest::newRow("side 0") << 0 << 212 << "Velion4 -> V4 Power"
                                << "Omni" << 10;
        QTest::newRow("side 2 is slot 1") << 2 << 200 << "Velion6 -> V6 Pro"
                                          << "Omni" << 0;
        QTest::newRow("an emptied slot") << 1 << -2 << ""
                                         << "" << 0;
    }
    void theSelectionFollowsTheInstrumentsModelId()
    {
        QFETCH(int, side);
        QFETCH(int, modelId);
        QFETCH(QString, key);
        QFETCH(QString, microphone);
        QFETCH(int, preampGain);
        GenericAmp &amp = glb_data.slot(side);
        amp.setModelId(modelId);
        // Values no model has are planted here, so a field that was not written again shows up.
        // For the emptied slot they must become an empty name and 0.
        amp.microphoneName = "stale";
        amp.preampGain = 99;
        screen()->selectModelOfInstrument("not the model's name", side);
        // Side 2 counts as the right panel, as does the index 7 asked for below: whatever is not 0
        // in these rows leads to the second side.
        const int panel = side == 0 ? 0 : 1;
        QCOMPARE(screen()->familyModelText(panel), key);
        QCOMPARE(screen()->familyModelText(panel == 0 ? 0 : 7), key);
        QCOMPARE(fixture.label(panel), key);
        QCOMPARE(amp.microphoneName, microphone);
        QCOMPARE(amp.preampGain, preampGain);
        QCOMPARE(screen()->isModelIdKnown(modelId), !key.isEmpty());
    }

    void leavingConfiguresEverySimulatedSideWithAModel()
    {
        // The temporary QFile leaves an empty file behind. Each test here that reads
        // instrument.log creates it and then resets the log's switch, in this order, before the
        // actions to be logged.
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        fixture.click(1, "Velion4", "V4 Power");
        QVERIFY(!saveScreenshot(*fixture.window, "instrument-simulated-models-chosen").isEmpty());
        // Until this point the models are only chosen; hiding the page is what configures the
        // slots, which the checks below look at.
        fixture.leave();

        QCOMPARE(glb_data.ha1.ampType(), 21);
        QCOMPARE(glb_data.ha1.getModelId(), 210);
        QCOMPARE(glb_data.ha2.getModelId(), 212);
        // A simulated model with two receivers starts on the thin tube.
        QCOMPARE(glb_data.ha2.receiverName, QString("Thin"));
        QCOMPARE(glb_data.ha2.getTubingTypeKrtSide(), 2);
        QCOMPARE(glb_data.ha1.getActiveProgram(), 0);
        QStringList records = logRecords("instrument.log");
        // Only the first three records are compared, so what the configuration logs after them may
        // change without breaking this test.
        QCOMPARE(records.mid(0, 3),
            QStringList({ "hideEvent(): initialProductModelNameLeft = , "
                          "m_uiLeft->labelProductModelName->text() "
                          "= Velion4 -> V4 Mini, FAMILY_MODEL_LEFT = Velion4 -> V4 Mini",
                "hideEvent(): initialProductModelNameRight = , m_uiRight->labelProductModelName->"
                "text() = Velion4 -> V4 Power, FAMILY_MODEL_RIGHT = Velion4 -> V4 Power",
                "hideEvent(): glb_data.currentPatientID =  " }));

        // Back and away again without a change: nothing more happens.
        fixture.window->when_butInstrumentSelection_clicked();
        // The 1 is a marker: a second configuration would write V4 Mini's id 210 over it. The
        // unchanged number of log records confirms that the page did no work.
        glb_data.ha1.setModelId(1);
        fixture.leave();
        QCOMPARE(glb_data.ha1.getModelId(), 1);
        QCOMPARE(logRecords("instrument.log").size(), records.size());
    }

    // The window closing on this page ends the page as it stands: the choice
    // made configures nothing and reaches no window that is going.
    void closingTheWindowHereConfiguresNothing()
    {
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        fixture.click(1, "Velion4", "V4 Power");
        // Taken after the models were chosen, so the later comparison concerns the closing alone
        // and not the clicks.
        const int modelBefore = glb_data.ha1.getModelId();
        // A QPointer turns null when its object is destroyed, so it can show that the page went
        // with its window.
        const QPointer<Instrument> page = screen();
        delete fixture.window;
        // The window was deleted behind the fixture's back; both pointers are cleared so that
        // cleanup() does not meet dangling ones.
        fixture.window = nullptr;
        fixture.screen = nullptr;
        QVERIFY(!page);
        QCOMPARE(glb_data.ha1.getModelId(), modelBefore);
        QCOMPARE(logRecords("instrument.log").filter("hideEvent()"), QStringList());
    }

    void anotherModelOnOneSideLeavesTheOtherSidesFitting()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        fixture.click(1, "Velion4", "V4 Power");
        fixture.leave();
        // The reference reaches into the slot's stored fitting for amplifier type 21, so the
        // increment below changes the slot and not a copy.
        QMap<QString, int> &fitted = glb_data.ha1.programMaps[0][21];
        QVERIFY(!fitted.isEmpty());
        // firstKey() may only be called on a map with entries, which the check above ensures.
        const QString key = fitted.firstKey();
        // One more than the configuration set: if leaving the page again configured the left side
        // anew, the old value would return and the last comparison would fail.
        const int tuned = ++fitted[key];

        fixture.window->when_butInstrumentSelection_clicked();
        fixture.click(1, "Velion4", "V4 Plus");
        fixture.leave();
        QCOMPARE(glb_data.ha2.getModelId(), 213);
        QCOMPARE(glb_data.ha1.programMaps[0][21].value(key), tuned);
    }

    // By its name or through a link: a file outside the program folder is not read.
    void aProgramFileOutsideTheProgramFolderIsNotRead()
    {
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        QTemporaryDir outside;
        QFile(outside.filePath("outside.pgm")).open(QIODevice::WriteOnly);
        // The link lies in the current directory while its target lies outside, so its name alone
        // looks harmless and only following the link shows where it leads.
        QFile::link(outside.filePath("outside.pgm"), "linked.pgm");
        QFile conf("krt-conf.xml");
        QVERIFY(conf.open(QIODevice::ReadOnly));
        const QString configuration = QString::fromUtf8(conf.readAll());
        conf.close();
        for (const QString &name :
            { QString("../outside.pgm"), outside.filePath("outside.pgm"), QString("linked.pgm") }) {
            QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Every round starts from the text read at the beginning. Replacing in the file of the
            // previous round would fail, since "../outside.pgm" is no longer in it after another
            // name was written.
            conf.write(QString(configuration).replace("../outside.pgm", name).toUtf8());
            conf.close();
            // The library has to be loaded again for the rewritten configuration to count, and
            // before the model is clicked.
            screen()->loadModelLibrary();
            fixture.window->when_butInstrumentSelection_clicked();
            screen()->clickSimulate();
            fixture.click(0, "Velion6", "V6 Pro");
            fixture.leave();
            // Refusing the program file does not undo the choice: the slot keeps V6 Pro's
            // amplifier type.
            QCOMPARE(glb_data.ha1.ampType(), 1001);
            QVERIFY2(logRecords("instrument.log")
                         .contains("configureInstruments(): program file refused: " + name),
                qPrintable(name));
        }
    }

    void aMinimisedWindowLeavesTheChoiceUnconfigured()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        // A marker again: configuring V4 Mini would replace the 5 with 210.
        glb_data.ha1.setModelId(5);
        // Set only around the leaving, so that the page is hidden while the window counts as
        // minimised, and put back at once.
        fixture.window->windowMinimized = true;
        fixture.leave();
        fixture.window->windowMinimized = false;
        QCOMPARE(glb_data.ha1.getModelId(), 5);
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    void twoFamiliesAreRefusedAndTheScreenComesBack()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        // V4 Mini has amplifier type 21 and V6 Pro 1001. Each may be chosen on its own; the
        // conflict is found when the page is left.
        fixture.click(1, "Velion6", "V6 Pro");
        fixture.leave();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        const ShownMessageBox box = MsgBoxScript::shown().first();
        QCOMPARE(box.key, QString("Amp type difference"));
        QCOMPARE(box.title, QString("Instrument Selection Problem"));
        QCOMPARE(box.text,
            QString("Cannot proceed with fitting. The sides have different amplifier types.\n\n"
                    "Instrument models can be different between sides, however both instruments "
                    "must be the same type of amplifier."));
        // After the refusal neither side keeps its choice: both types are back at -1, the value
        // for a slot without a model.
        QCOMPARE(glb_data.ha1.ampType(), -1);
        QCOMPARE(glb_data.ha2.ampType(), -1);
        QCOMPARE(screen()->familyModelText(0), QString());
        QCOMPARE(screen()->familyModelText(1), QString());
        // The page returns through the event loop and not within the call that hid it, so the
        // check has to wait.
        QTRY_VERIFY(screen()->isVisible());
    }

    void unselectClearsOnlyItsSide()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        fixture.click(1, "Velion4", "V4 Power");
        // Both panels have a button of this name, so it must be looked up within the panel and not
        // in the whole page.
        panel(1)->findChild<QPushButton *>("butUnSelectInstrument")->click();
        QCOMPARE(screen()->familyModelText(1), QString());
        QCOMPARE(fixture.label(1), QString());
        QCOMPARE(glb_data.ha2.ampType(), -1);
        QVERIFY(glb_data.ha2.noLiveInstrument);
        QCOMPARE(fixture.rows(1).size(), 11);
        QVERIFY(!panel(1)->findChild<QFrame *>("frameFittingRangeTubeType")->isVisible());
        QCOMPARE(screen()->familyModelText(0), QString("Velion4 -> V4 Mini"));
        QCOMPARE(glb_data.ha1.ampType(), 21);
    }

    // Each slot's database state shows on its own side: slot 0 on the left stack.
    void eachSlotsStateShowsOnItsSide()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        fixture.click(1, "Velion4", "V4 Power");
        auto *left = screen()->findChild<QStackedWidget *>("stackedWidgetStatusDbLeft");
        auto *right = screen()->findChild<QStackedWidget *>("stackedWidgetStatusDbRight");
        for (int slot : { 0, 1 }) {
            // The slots always get opposite states. In the first round slot 0 is out of step, so
            // left shows page 1 and right page 0; the second round swaps them, which would expose
            // crossed sides.
            glb_data.slot(slot).setDatabaseSync(false);
            glb_data.slot(1 - slot).setDatabaseSync(true);
            QCOMPARE(left->currentIndex(), slot == 0 ? 1 : 0);
            QCOMPARE(right->currentIndex(), slot == 1 ? 1 : 0);
        }
    }

    // A model without a data log on one side and one with a log on the other:
    // the button follows both slots, whichever side was chosen last, and opens
    // the log of the slot that keeps one.
    void theDataLogButtonServesTheSlotThatKeepsALog()
    {
        screen()->clickSimulate();
        auto *logButton = fixture.window->findChild<QPushButton *>("btnDatalogging");
        fixture.click(0, "Velion4", "V4 Mini");
        QVERIFY(!logButton->isEnabled());
        fixture.click(1, "Velion8", "V8 Logger");
        QVERIFY(logButton->isEnabled());
        // The side chosen last keeps no log, but the button must stay enabled for the V8 Logger on
        // the other side.
        fixture.click(0, "Velion4", "V4 Plus");
        QVERIFY(logButton->isEnabled());
        QTest::mouseClick(logButton, Qt::LeftButton);
        QCOMPARE(fixture.window->currentPage(), int(PageDataLog));

        fixture.window->when_butInstrumentSelection_clicked();
        panel(1)->findChild<QPushButton *>("butUnSelectInstrument")->click();
        QVERIFY(!logButton->isEnabled());
        // The logger is chosen again and both sides are then emptied, to show that the button goes
        // dark with no model left at all.
        fixture.click(1, "Velion8", "V8 Logger");
        panel(0)->findChild<QPushButton *>("butUnSelectInstrument")->click();
        panel(1)->findChild<QPushButton *>("butUnSelectInstrument")->click();
        QVERIFY(!logButton->isEnabled());
    }

    void sideLabelsNameTheEarOfEachSlot()
    {
        for (bool leftFirst : { true, false }) {
            fixture.window->isLeftEarFirst = leftFirst;
            // Assigning the flag changes no label by itself; this call applies it to both panels.
            screen()->displaySideProperly();
            QCOMPARE(panel(0)->findChild<QLabel *>("labelSide")->text(),
                QString(leftFirst ? "Left" : "Right"));
            QCOMPARE(panel(1)->findChild<QLabel *>("labelSide")->text(),
                QString(leftFirst ? "Right" : "Left"));
        }
    }

    // The About box, say, is the active window when the page comes up.
    void thePanelsNameTheirEarsWhenShownBehindAnotherWindow()
    {
        // The page that init() brought up is dropped and the window opened afresh, so that the
        // page can be shown for the first time while the dialog is active.
        fixture.stop();
        fixture.open();
        QDialog about;
        about.show();
        about.activateWindow();
        // Activation is up to the window system and takes time; the page must not be shown before
        // it has happened.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QVERIFY(!fixture.window->isActiveWindow());
        fixture.window->when_butInstrumentSelection_clicked();
        QVERIFY(screen()->isVisible());
        QCOMPARE(panel(0)->findChild<QLabel *>("labelSide")->text(), QString("Left"));
        QCOMPARE(panel(1)->findChild<QLabel *>("labelSide")->text(), QString("Right"));
    }

    void panelsTakeJustUnderHalfTheWidth()
    {
        // Both pairs fit half the width in whole numbers less 10: 999 / 2 = 499 gives 489, and
        // 1001 / 2 = 500 gives 490.
        for (const auto &[width, expected] : { std::pair { 999, 489 }, std::pair { 1001, 490 } }) {
            screen()->resize(width, 600);
            QCOMPARE(panel(0)->maximumWidth(), expected);
            QCOMPARE(panel(1)->maximumWidth(), expected);
        }
    }

    void theLegendTakesTheGraphsColours()
    {
        screen()->setFittingRangeLegend(QColor(12, 34, 56), QColor(1, 2, 3));
        for (int side : { 0, 1 }) {
            // The first colour belongs to the ear hook and the second to the thin tube. The style
            // text is compared as it stands, including the space before the first comma.
            QCOMPARE(panel(side)->findChild<QLabel *>("labelEarHookColor")->styleSheet(),
                QString("QLabel { background-color : rgb(12 , 34, 56); }"));
            QCOMPARE(panel(side)->findChild<QLabel *>("labelThinTubeColor")->styleSheet(),
                QString("QLabel { background-color : rgb(1 , 2, 3); }"));
        }
    }

    void aLanguageChangeKeepsTheChosenModels()
    {
        screen()->clickSimulate();
        fixture.click(0, "Velion4", "V4 Mini");
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the texts can be compared right away without running
        // the event loop.
        QCoreApplication::sendEvent(screen(), &change);
        QCOMPARE(fixture.label(0), QString("Velion4 -> V4 Mini"));
        QCOMPARE(screen()->findChild<QPushButton *>("butDetectHA")->text(), QString("Detect"));
        QCOMPARE(
            panel(0)->findChild<QLabel *>("labelCoverRange")->text(), QString("Fitting  Range"));
    }

    // The slots' Velion4 library is cut short: choosing the family names the
    // library with the reason once, whichever side or model chooses it again,
    // and the family's calls answer -2 without a call.
    void aFamilyWhoseDriverLibraryCannotBeLoadedIsNamedOnce()
    {
        // The folder with the built driver library comes from the environment.
        const QString delivered = qEnvironmentVariable("KRT_PROGRAM_DIR") + "/libVelion4.so";
        QFile whole(delivered);
        QVERIFY2(whole.open(QIODevice::ReadOnly), qPrintable(delivered));
        QTemporaryDir folder;
        const QString path = folder.filePath("libVelion4.so");
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The first 4096 bytes keep the file's header but not all that the header promises, so the
        // library is recognised and then found too short.
        cut.write(whole.read(4096));
        cut.close();
        placeVelion4Library(folder.path());
        // Clears the stored list of switched-off message boxes, as an entry there could keep the
        // expected one from appearing.
        openUserSettings()->remove("DisabledMsgBoxList");
        MsgBoxScript::setObserver(
            [](QDialog &box) { saveScreenshot(box, "instrument-driver-library"); });
        // Three choices on two sides, all of one family, must lead to a single box in total.
        fixture.click(0, "Velion4", "V4 Mini");
        fixture.click(1, "Velion4", "V4 Power");
        fixture.click(0, "Velion4", "V4 Plus");
        MsgBoxScript::setObserver(nullptr);
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Driver library problem"));
        QCOMPARE(shown[0].title, QString("Driver library"));
        QVERIFY2(shown[0].text.startsWith("The driver library\n" + path
                     + "\ncannot be loaded: cut short: a loadable segment ends at byte "),
            qPrintable(shown[0].text));
        QVERIFY2(shown[0].text.endsWith(
                     " of a file of 4096 bytes.\n\nInstruments of this family cannot be read, "
                     "written or tuned until the library is replaced and the program is "
                     "started again."),
            qPrintable(shown[0].text));
        QCOMPARE(fixture.label(0), QString("Velion4 -> V4 Plus"));
        // The last choice still stands although the library is missing; only calls to the driver
        // fail, with -2.
        QCOMPARE(glb_data.ha1.ampVelion4.Read(-1), short(-2));
        placeVelion4Library(QString());
    }

private:
    // Both slots' Velion4 wrappers made anew in the folder; empty: in the
    // program's own.
    static void placeVelion4Library(const QString &folder)
    {
        // The folder matters while load() looks for the library, so it is set for the loop only
        // and emptied again at the end.
        platform::setProgramFolder(folder.toStdString());
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            // An unload cannot fail.
            static_cast<void>(amp->ampVelion4.unload());
            // Loading comes after unloading, so the wrapper lets go of the earlier library before
            // it takes the one in the new folder.
            amp->ampVelion4.load();
        }
        platform::setProgramFolder("");
    }
    // Asked of the fixture on each call and not stored, because the page is replaced whenever the
    // fixture starts or opens again.
    Instrument *screen() const { return fixture.screen; }
    QWidget *panel(int side) const
    {
        return screen()->findChild<QWidget *>(side == 0 ? "frameLeft" : "frameRight");
    }
    QFrame *specs() const { return screen()->findChild<QFrame *>("frameSpecs"); }
    static QStringList logRecords(const QString &file)
    {
        // A log that cannot be opened gives an empty list. From each record the part up to the
        // first "] " is cut off, so tests compare the message without what precedes it.
        QFile log(file);
        log.open(QIODevice::ReadOnly);
        QStringList records = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        for (QString &record : records)
            record = record.mid(record.indexOf("] ") + 2);
        return records;
    }

    // One fixture serves all tests; what it holds is valid between init() and cleanup().
    InstrumentScreenFixture fixture;
};

// Supplies main() with an application object and runs the tests. The moc output is included below
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(InstrumentTest)
#include "instrument_test.moc"
