/*
 * Checks the instrument screen's form, its rules for tubes and receivers, its status and mute
 * pages and its look-ups by model. Each test runs between a start and a stop of the fixture. It
 * puts a state into the global slots glb_data.ha1 and glb_data.ha2, calls or clicks the screen,
 * then reads back the slots, the widgets and the recorded message boxes. The order of the set-up
 * matters: a slot is made live, then its model is selected, then tube codes are set, so that the
 * check finds exactly these codes. Tests that compare boxes after a set-up clear the record just
 * before the call.
 */
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "tests/ui/instrumentscreenfixture.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/sessionloadscreens.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Joined to the end of both unknown-tube messages, so it opens with the blank and the empty line
// that part it from the sentence before.
const QString advice
    = " \n\nMake the correct tube and/or tip selections on the PreFitting page before proceeding, "
      "to ensure an accurate fitting.\n";

// One widget's texts as the form sets them.
struct FormText {
    // The object name the widget is found by; a name the form lacks stops the test before a text
    // is compared.
    const char *object;
    const char *text;
    const char *toolTip;
    const char *statusTip;
};

// Labels and buttons stand mixed here, and textOf() tells them apart. An empty entry, such as the
// status tip of butProgFromDb, is an expected value too: the widget must really have none.
const FormText formTexts[] = {
    { "labelNotifyDb1Left", "DB", "All data is synchronized with the database.",
        "All data is synchronized with the database." },
    { "labelNotifyDb2Right", "DB", "Data is NOT synchronized with the database.",
        "Data is NOT synchronized with the database." },
    { "labelNotifyHa1Left", "HA", "Instrument connected",
        "All data is synchronized with the Instrument." },
    { "labelNotifyHa2Right", "HA", "Instrument connected",
        "Data is NOT synchronized with Instrument." },
    { "labelNotifyHa3Left", "HA", "Instrument is NOT connected.", "Instrument is NOT connected." },
    { "butUnMute2", "UnMute", "Unmute the Instrument", "Unmute the Instrument" },
    { "butMute1", "Mute", "Mute the Instrument", "Mute the Instrument" },
    { "butSimulate", "No Insts", "No Instruments", "No Instruments" },
    { "butDetectHA", "Detect",
        "Detect any connected instruments and read their serial number and model information",
        "Detect any connected instruments and read their serial number and model information" },
    { "butProgFromDb", "Read DB", "Get Programs from Database", "" },
};

// QLabel and QAbstractButton have no common base with a text(), so the kind is found at run time.
// A widget that is neither would end in a null pointer, so formTexts may name labels and buttons
// only.
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return qobject_cast<QAbstractButton *>(widget)->text();
}

} // namespace

// The instrument screen's form and its checks of receivers, tubes and tips.
class InstrumentChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void aFreshFormStartsOnTheFirstPages()
    {
        // A screen of its own, apart from the fixture's, so no refresh or detection has turned its
        // pages yet.
        Instrument fresh;
        for (const char *stack : { "stackedWidgetStatusDbLeft", "stackedWidgetStatusHaLeft",
                 "stackedWidgetMuting1", "stackedWidgetMuting2", "stackedWidgetStatusHaRight",
                 "stackedWidgetStatusDbRight" })
            QCOMPARE(fresh.findChild<QStackedWidget *>(stack)->currentIndex(), 0);
        // The index alone would still be 0 if the form's pages changed places, so the first page
        // is checked by name as well.
        QCOMPARE(fresh.findChild<QStackedWidget *>("stackedWidgetMuting1")
                     ->currentWidget()
                     ->objectName(),
            QString("pageUnMute1"));
        QCOMPARE(fresh.findChild<QStackedWidget *>("stackedWidgetMuting2")
                     ->currentWidget()
                     ->objectName(),
            QString("pageUnMute2"));
        // This form is never shown, so isVisible() would be false for any of its widgets.
        // isHidden() tells whether the label itself was hidden.
        QVERIFY(fresh.findChild<QLabel *>("labelNotifyDb1Left")->isHidden());
        // The detect button takes the focus neither by Tab nor by a click, while the mute button
        // takes it by both.
        QCOMPARE(fresh.findChild<QWidget *>("butDetectHA")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(fresh.findChild<QWidget *>("butMute1")->focusPolicy(), Qt::StrongFocus);
    }

    void aLanguageChangeSetsEveryFormTextAgain()
    {
        // The texts are spoilt first. Without this the test would pass even if the event did
        // nothing.
        for (const FormText &form : formTexts) {
            QWidget *widget = screen()->findChild<QWidget *>(form.object);
            QVERIFY2(widget, form.object);
            if (auto *label = qobject_cast<QLabel *>(widget))
                label->setText("changed");
            else
                qobject_cast<QAbstractButton *>(widget)->setText("changed");
            widget->setToolTip("changed");
        }
        screen()->findChild<QGroupBox *>("groupBox")->setTitle("changed");
        // Two labels of one panel are expected to behave differently: labelSide keeps the text
        // given at run time, while labelThinTubeColor goes back to its empty form text.
        QLabel *side = panel(0)->findChild<QLabel *>("labelSide");
        side->setText("Given at run time");
        panel(0)->findChild<QLabel *>("labelThinTubeColor")->setText("changed");

        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and leaves the event with the caller, so an event on the
        // stack will do and the texts can be compared right after it.
        QCoreApplication::sendEvent(screen(), &change);

        for (const FormText &form : formTexts) {
            QWidget *widget = screen()->findChild<QWidget *>(form.object);
            QCOMPARE(textOf(widget), QString(form.text));
            QCOMPARE(widget->toolTip(), QString(form.toolTip));
            QCOMPARE(widget->statusTip(), QString(form.statusTip));
        }
        QCOMPARE(screen()->findChild<QGroupBox *>("groupBox")->title(), QString());
        QCOMPARE(side->text(), QString("Given at run time"));
        QCOMPARE(panel(0)->findChild<QLabel *>("labelThinTubeColor")->text(), QString());
        QCOMPARE(panel(0)->findChild<QPushButton *>("butUnSelectInstrument")->text(), QString("X"));
    }

    void aFormFileWithEveryWidgetReplacesTheBuiltInForm()
    {
        // The built-in form serves as the pattern, so each case differs from it in one replaced
        // string and stays a complete form otherwise.
        QFile builtIn(INSTRUMENT_FORM);
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        const QString form = QString::fromUtf8(builtIn.readAll());
        QDir().mkpath("style");
        struct Case {
            QString form;
            QString detectText;
        };
        const Case cases[] = {
            { QString(form).replace("<string>Detect</string>", "<string>Find</string>"), "Find" },
            // Without the detect button the file cannot serve: the built-in form is used.
            { QString(form).replace("name=\"butDetectHA\"", "name=\"butFind\""), "Detect" },
        };
        for (const Case &c : cases) {
            // The path is relative to the current folder. The file must be written and closed
            // before the next Instrument is constructed, since that is when the form is chosen;
            // truncating keeps no rest of the previous case's longer text.
            QFile file("style/instrument.ui");
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.form.toUtf8());
            file.close();
            Instrument loaded;
            QCOMPARE(loaded.findChild<QPushButton *>("butDetectHA")->text(), c.detectText);
            // The texts of a form file must outlast a language change: "Find" may not turn back
            // into the built-in "Detect".
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&loaded, &change);
            QCOMPARE(loaded.findChild<QPushButton *>("butDetectHA")->text(), c.detectText);
            // Cleared first, so that only the click can have set it. This is checked for both
            // cases, as the buttons must work whichever form was taken.
            glb_data.skipOverwriteQuestion = false;
            loaded.findChild<QPushButton *>("butSimulate")->click();
            QVERIFY2(glb_data.skipOverwriteQuestion, "the slots are reached by name");
        }
    }

    void tubesAndReceiversFollowTheModel_data()
    {
        // The row names give the tube codes their meaning: 2 is the thin tube and 3 the ear hook.
        // "live" is turned into noLiveInstrument, and "simulateDefaults" is the argument of
        // checkCouplerType().
        QTest::addColumn<int>("modelId");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("simulateDefaults");
        QTest::addColumn<int>("tubingBefore");
        QTest::addColumn<int>("tubingAfter");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        // Boxes are compared as one string each: key, title and text, joined by bars.
        const QString unknown
            = "checkCouplerTypeError | Warning! Select Tube and Tip Type | Unknown tube type read "
              "from left instrument."
            + advice;
        QTest::newRow("two receivers, ear hook read")
            << 212 << true << true << 3 << 3 << "Power" << none;
        QTest::newRow("two receivers, thin tube read")
            << 212 << true << true << 2 << 2 << "Thin" << none;
        // Code 0 is no known tube, so the slot gets 2, its receiver becomes "Thin" and one box
        // tells it.
        QTest::newRow("two receivers, unknown tube read")
            << 212 << true << true << 0 << 2 << "Thin" << QStringList { unknown };
        // Without a device the argument decides. With true the ear hook 3 gives way to the default
        // 2 without a box; with false, in the next row, 3 stays and the receiver is "Power".
        QTest::newRow("two receivers, simulated")
            << 212 << false << true << 3 << 2 << "Thin" << none;
        QTest::newRow("two receivers, simulated, tube kept")
            << 212 << false << false << 3 << 3 << "Power" << none;
        // With one receiver the model decides and not the code read: model 70 turns 2 into 3, and
        // model 200 turns 3 into 2, both without a box.
        QTest::newRow("one receiver, ear hook model") << 70 << true << true << 2 << 3 << "" << none;
        QTest::newRow("one receiver, thin tube model")
            << 200 << true << true << 3 << 2 << "Std" << none;
        // Code 1 counts as unknown for model 212 in the test of both sides below, but here it is
        // kept and nothing is told.
        QTest::newRow("no behind-the-ear housing")
            << 210 << true << true << 1 << 1 << "Std" << none;
    }
    void tubesAndReceiversFollowTheModel()
    {
        QFETCH(int, modelId);
        QFETCH(bool, live);
        QFETCH(bool, simulateDefaults);
        QFETCH(int, tubingBefore);
        QFETCH(int, tubingAfter);
        QFETCH(QString, receiver);
        QFETCH(QStringList, boxes);
        GenericAmp &amp = glb_data.ha1;
        InstrumentScreenFixture::makeLive(
            amp, glb_data.modelLibrary.ampTypeForId(modelId), modelId);
        screen()->selectModelOfInstrument(QString(), 0);
        // Set after the model selection, so that checkCouplerType() meets just this state. The
        // boxes are cleared last, which leaves only those of the check itself.
        amp.noLiveInstrument = !live;
        amp.setTubingTypeKrtSide(tubingBefore, true);
        MsgBoxScript::clear();

        screen()->checkCouplerType(simulateDefaults);

        QCOMPARE(amp.getTubingTypeKrtSide(), tubingAfter);
        QCOMPARE(amp.receiverName, receiver);
        QCOMPARE(shownBoxes(), boxes);
    }

    void unknownTubesOnBothSidesAreToldOnce()
    {
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            InstrumentScreenFixture::makeLive(*amp, 21, 212);
            screen()->selectModelOfInstrument(QString(), amp == &glb_data.ha1 ? 0 : 1);
        }
        // The two codes differ on purpose: 0 and 1 are both unknown for model 212. Each slot gets
        // 2, and one box speaks for both sides instead of one box per side.
        glb_data.ha1.setTubingTypeKrtSide(0, true);
        glb_data.ha2.setTubingTypeKrtSide(1, true);
        MsgBoxScript::clear();
        screen()->checkCouplerType(true);
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 2);
        QCOMPARE(glb_data.ha2.getTubingTypeKrtSide(), 2);
        QCOMPARE(shownBoxes(),
            QStringList {
                "checkCouplerTypeError | Warning! Select Tube and Tip Type | Unknown tube "
                "types read from both left and right instruments."
                + advice });
    }

    void aReceiverForAnotherSideChangesNothing()
    {
        // The file is made before the log's switch is reset. From then on instrument.log serves as
        // the trace of a call: it must be missing after side 2, which is no slot, and present
        // after side 0.
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        glb_data.ha1.receiverName = "Kept";
        screen()->setReceiverModel(2, 0);
        QCOMPARE(glb_data.ha1.receiverName, QString("Kept"));
        QVERIFY(!QFile::exists("instrument.log"));
        InstrumentScreenFixture::makeLive(glb_data.ha1, 21, 212);
        screen()->selectModelOfInstrument(QString(), 0);
        screen()->setReceiverModel(0, 0);
        QCOMPARE(glb_data.ha1.receiverName, QString("Thin"));
        QVERIFY(QFile::exists("instrument.log"));
    }

    void aCtrlClickLeavesTheStatusIconsAlone()
    {
        // The slot is live, but the simulator holds no instrument, so a refresh must turn the
        // page. Page 0 is set by hand to make a refresh, or its absence, visible.
        InstrumentScreenFixture::makeLive(glb_data.ha1, 21, 210);
        auto *status = screen()->findChild<QStackedWidget *>("stackedWidgetStatusHaLeft");
        status->setCurrentIndex(0);
        QTest::mouseClick(screen(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(status->currentIndex(), 0);
        // No instrument answers on the programmer: not connected.
        QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(status->currentIndex(), 2);
    }

    void aPressOnAStatusIconRefreshesIt()
    {
        InstrumentScreenFixture::makeLive(glb_data.ha1, 21, 210);
        auto *status = screen()->findChild<QStackedWidget *>("stackedWidgetStatusHaLeft");
        status->setCurrentIndex(0);
        // The main window watches the icons: even a Ctrl-press refreshes them.
        QTest::mousePress(status, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
        // The same modifier that holds back a click on the screen's own surface does not count
        // here, and the press alone is enough, without a release.
        QCOMPARE(status->currentIndex(), 2);
    }

    void afterASessionLoadTheMuteButtonsFollowBothSlots()
    {
        auto *left = screen()->findChild<QStackedWidget *>("stackedWidgetMuting1");
        auto *right = screen()->findChild<QStackedWidget *>("stackedWidgetMuting2");
        for (const auto &[firstMuted, page1, page2] :
            { std::tuple { false, "pageMute1", "pageMute2" },
                std::tuple { true, "pageUnMute1", "pageUnMute2" } }) {
            // The first slot is muted in both rounds, so the second decides. With one slot still
            // sounding both sides offer "Mute"; only when both are muted do they offer "UnMute".
            glb_data.ha1.setMuted(true);
            glb_data.ha2.setMuted(firstMuted);
            screen()->refreshAfterSessionLoad();
            QCOMPARE(left->currentWidget()->objectName(), QString(page1));
            QCOMPARE(right->currentWidget()->objectName(), QString(page2));
        }
    }

    void oneEmptySlotNeverDisagrees()
    {
        // Only slot 0 is filled. There is no second type to compare with, so the check has to
        // succeed without a box and leave the slot's type at 21.
        InstrumentScreenFixture::makeLive(glb_data.ha1, 21, 210);
        QVERIFY(screen()->checkAmpTypesMatch());
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(glb_data.ha1.ampType(), 21);
    }

    void aLoadedSessionChoosesItsModelOnTheScreen()
    {
        SessionLoadScreens services;
        // The model id must be in the slot before the call: the name handed over is not that of a
        // model on the screen, yet the text shown is the one of id 212.
        glb_data.ha2.setModelId(212);
        services.selectModelByName("the stored name", 1);
        QCOMPARE(screen()->familyModelText(1), QString("Velion4 -> V4 Power"));
        // Zeroed, so that the 10 below can only come from the restored model settings.
        glb_data.ha2.preampGain = 0;
        services.restoreModelSettings(1);
        QCOMPARE(glb_data.ha2.preampGain, 10);
        QCOMPARE(glb_data.ha2.telecoilPreampGain, 6);
        glb_data.ha2.setAmpType(21);
        // The ear hook is set so that the thin tube afterwards is a real change, as in the
        // simulated row of the tube table.
        glb_data.ha2.setTubingTypeKrtSide(3, true);
        services.checkCouplerType(true);
        // Simulated with two receivers: the thin tube.
        QCOMPARE(glb_data.ha2.receiverName, QString("Thin"));
    }

    // "Read DB" opens the client's stored sessions as the menu's Open does;
    // a client without one is told so.
    void readDbOpensTheStoredSessions()
    {
        MsgBoxScript::clear();
        screen()->findChild<QPushButton *>("butProgFromDb")->click();
        QCOMPARE(shownBoxes(),
            QStringList { "No session saved | No saved session found for this client. | Session "
                          "must first be saved." });
    }

    void lookUpsByModelId()
    {
        // Known ids and names stand beside unknown ones. An unknown one is no error but gives -1,
        // an empty string or an empty list.
        QCOMPARE(screen()->ampTypeForId(200), 1001);
        QCOMPARE(screen()->ampTypeForId(999), -1);
        QCOMPARE(screen()->modelNameForId(212), QString("Velion4 -> V4 Power"));
        QCOMPARE(screen()->receiverNameForId(212), QString("Power"));
        QCOMPARE(screen()->microphoneNameForId(999), QString());
        QCOMPARE(screen()->receiverResponse("Power"), QStringList({ "7", "8", "9" }));
        QCOMPARE(screen()->telecoilResponse("Coil"), QStringList({ "2", "2", "2" }));
        QCOMPARE(screen()->microphoneResponse("Missing"), QStringList());
    }

private:
    Instrument *screen() const { return fixture.screen; }
    // Side 0 is the left frame; any other number gives the right one.
    QWidget *panel(int side) const
    {
        return screen()->findChild<QWidget *>(side == 0 ? "frameLeft" : "frameRight");
    }

    // One object serves all tests, so a clean start of each rests on init() and cleanup().
    InstrumentScreenFixture fixture;
};

QTEST_MAIN(InstrumentChecksTest)
#include "instrumentchecks_test.moc"
