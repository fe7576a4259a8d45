/*
 * Checks the trimmer knob panels on a real tuning screen: a test puts simulated instruments into
 * the two slots of glb_data, has the fixture show the screen, and then reads the dials, labels and
 * cell frames by their object names. The slots have to be filled before the screen is shown, which
 * is why prepare() comes ahead of showTuning() and knobsOf() does both in that order. Trimmer
 * positions and assignments are written straight into a slot's configuration; they reach a dial
 * when the panel is shown, told of an assignment or asked to read again. The slots are global and
 * outlive a test, so init() and cleanup() bracket each one.
 */
#include <QDial>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"

namespace
{

// The id 7 has to equal the modelId that prepare() gives both slots, as this entry is what marks
// the model as having trimmers.
const QString trimmerModels
    = "<family><model><model-id>7</model-id><has-trimmers>1</has-trimmers></model></family>";
const char *const notAssigned = "Not Assigned";

// The knobs' own words in German.
class KnobsTranslator : public QTranslator
{
public:
    // No file is loaded, so the base class would call itself empty, and installTranslator() would
    // then return false without sending the language change event.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that there is no translation here, so other texts keep their source
    // wording. Going through QByteArray compares the characters, not the pointers.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QByteArray(context) == "TrimmerKnobs" && QByteArray(sourceText) == notAssigned
            ? QStringLiteral("Nicht zugeordnet")
            : QString();
    }
};

} // namespace

// The knobs as the tuning screen builds them over its graph frames, for the
// family in slot 0 (the trimmer map's family) and the one in slot 1.
class TrimmerKnobsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.enter();
        writeTuningConfiguration("left", trimmerModels);
    }
    void cleanup()
    {
        // The model ids set by prepare() would otherwise carry over into the next test.
        glb_data.ha1.modelId = 0;
        glb_data.ha2.modelId = 0;
        fixture.leave();
    }

    // The built-in form as the widget takes it over.
    void theBuiltInForm()
    {
        TrimmerKnobs &knobs = knobsOf(21, 21, 1);
        QCOMPARE(knobs.objectName(), QString("TrimmerKnobs"));
        QCOMPARE(knobs.styleSheet(), QString("background:transparent"));
        QVERIFY(knobs.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(knobs.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
        QVERIFY(knobs.isHidden());
        // Red with rgb: rgba with three values draws the same red, with a
        // warning of the style sheet parser that the alpha is missing.
        const QStringList sheets { "QDial {\ncolor: red;\nbackground-color: rgb(255, 0, 0);\n}",
            "QDial {\ncolor: yellow;\nbackground-color: rgb(255, 255, 0);\n}",
            "QDial {\ncolor: blue;\nbackground-color:  rgb(0, 0, 255);\n}",
            "QDial {\ncolor: green;\nbackground-color: rgb(0, 255, 0)\n}" };
        const QList<QColor> colours { QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 0, 255),
            QColor(0, 255, 0) };
        // Cells count from 1, as in dialT1, while the lists count from 0, hence k - 1.
        for (int k = 1; k <= 4; ++k) {
            QDial *dial = dialOf(knobs, k);
            QVERIFY(!dial->isEnabled());
            QCOMPARE(dial->minimumSize(), QSize(30, 30));
            QCOMPARE(dial->maximumSize(), QSize(30, 30));
            QCOMPARE(dial->styleSheet(), sheets.at(k - 1));
            QVERIFY(dial->invertedAppearance());
            // 99 is QDial's own default maximum; assigning a parameter replaces it, as
            // assignedCellsInTheCorner() sees with 3 and 6.
            QCOMPARE(dial->maximum(), 99);
            QLabel *label = labelOf(knobs, k);
            QCOMPARE(label->text(), QString(notAssigned));
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
            QCOMPARE(
                label->palette().color(QPalette::Active, QPalette::WindowText), colours.at(k - 1));
            QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText),
                QColor(120, 120, 120));
        }
    }

    // The cells beyond the family's trimmer count, and the positions read.
    void cellsAndPositionsByFamily_data()
    {
        // first and second are the types put into slots 0 and 1, with -1 for no instrument; side
        // picks the panel, and the two lists hold one entry per cell.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<bool>>("available");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("Velion4") << 21 << 21 << 1 << QList<bool> { true, true, false, false }
                                 << QList<int> { 3, 4, 0, 0 };
        QTest::newRow("Halcyra") << 18 << 18 << 2 << QList<bool> { true, true, true, false }
                                 << QList<int> { 3, 4, 5, 0 };
        QTest::newRow("VO1") << 2 << -1 << 1 << QList<bool> { true, true, true, true }
                             << QList<int> { 3, 4, 5, 6 };
        // The mixed pair shows four cells, as the VO1 row does, yet expects 0 in the fourth
        // although the test stores 6 there.
        QTest::newRow("Tarn beside a VO1")
            << 2 << 9 << 2 << QList<bool> { true, true, true, true } << QList<int> { 3, 4, 5, 0 };
    }
    void cellsAndPositionsByFamily()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, side);
        QFETCH(QList<bool>, available);
        QFETCH(QList<int>, values);
        TrimmerKnobs &knobs = knobsOf(first, second, side);
        // isHidden() reads the cell's own flag; isVisible() would be false for each cell as long
        // as the panel around them is hidden.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(!frameOf(knobs, k)->isHidden(), available.at(k - 1));
        GenericAmp &amp = glb_data.slot(side - 1);
        // Type 2 keeps its positions under other keys: cell 3 is trim_pos_3 there and T3_POS for
        // the other types.
        const QString key = amp.ampType() == 2 ? "trim_pos_%1" : "T%1_POS";
        // The cells get 3, 4, 5 and 6, all different, so a position landing in the wrong cell is
        // noticed.
        for (int k = 1; k <= 4; ++k)
            amp.set_a_config_short(key.arg(k), short(k + 2));
        // The test calls no readTrimPositions() of its own, so these assignments have to bring the
        // positions stored above onto the dials.
        for (int k = 1; k <= 4; ++k)
            knobs.trimmerAssignedChanged(k, "MPO_level", "MPO");
        // A dial clamps its value to its maximum, so the expected value is cut the same way.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(
                dialOf(knobs, k)->value(), qMin(values.at(k - 1), dialOf(knobs, k)->maximum()));
    }

    // Two assigned VO1 trimmers show as the red and the blue cell in the
    // frame's top-right corner; freeing one shrinks the panel there.
    void assignedCellsInTheCorner()
    {
        prepare(2, -1);
        // The number stored under a MAP key is the trimmer that drives the parameter: 1 puts the
        // low cut slope on the first cell, 3 the high cut on the third.
        glb_data.ha1.set_a_config_short("HPFO_MAP", 1);
        glb_data.ha1.set_a_config_short("LPF_MAP", 3);
        glb_data.ha1.set_a_config_short("trim_pos_1", 2);
        // Deliberately beyond the range: with a maximum of 6 the dial has to stop at 6.
        glb_data.ha1.set_a_config_short("trim_pos_3", 50);
        Tuning &tuning = fixture.showTuning();
        TrimmerKnobs *knobs = tuning.trimmerKnobs1;
        QVERIFY(knobs);
        child<QPushButton>(tuning, "butTrimmerKnobs")->click();
        QTRY_VERIFY(knobs->isVisible());
        QCOMPARE(labelOf(*knobs, 1)->text(), QString("Low Cut Slope"));
        QCOMPARE(labelOf(*knobs, 3)->text(), QString("High Cut"));
        QVERIFY(!frameOf(*knobs, 1)->isHidden() && !frameOf(*knobs, 3)->isHidden());
        QVERIFY(frameOf(*knobs, 2)->isHidden() && frameOf(*knobs, 4)->isHidden());
        // The catalogue's VO1 ranges: slope 0 to 3, corner 0 to 6.
        QCOMPARE(dialOf(*knobs, 1)->maximum(), 3);
        QCOMPARE(dialOf(*knobs, 3)->maximum(), 6);
        QCOMPARE(dialOf(*knobs, 1)->value(), qMin(2, dialOf(*knobs, 1)->maximum()));
        QCOMPARE(dialOf(*knobs, 3)->value(), qMin(50, dialOf(*knobs, 3)->maximum()));
        QWidget *graphFrame = knobs->parentWidget();
        // QRect counts its right edge as x + width - 1, so a panel flush with the frame ends at
        // width - 1.
        QCOMPARE(knobs->geometry().topRight(), QPoint(graphFrame->width() - 1, 0));
        QVERIFY(!saveScreenshot(*graphFrame, "trimmerknobs_vo1").isEmpty());
        const int wide = knobs->width();
        // Emitting the map's signal stands in for a choice made there, so the connection to the
        // panel is exercised too.
        emit tuning.trimmerControlMap->trimmerAssignChanged1(3, notAssigned, notAssigned);
        QVERIFY(frameOf(*knobs, 3)->isHidden());
        QCOMPARE(labelOf(*knobs, 3)->text(), QString(notAssigned));
        QVERIFY(knobs->width() < wide);
        QCOMPARE(knobs->geometry().topRight(), QPoint(graphFrame->width() - 1, 0));
    }

    // In another language the cells of trimmers that drive nothing stay
    // hidden too, though their labels read in that language.
    void unassignedCellsStayHiddenInAnotherLanguage()
    {
        KnobsTranslator german;
        QCoreApplication::installTranslator(&german);
        prepare(2, -1);
        glb_data.ha1.set_a_config_short("HPFO_MAP", 1);
        Tuning &tuning = fixture.showTuning();
        TrimmerKnobs *knobs = tuning.trimmerKnobs1;
        QVERIFY(knobs);
        QCOMPARE(labelOf(*knobs, 2)->text(), QString("Nicht zugeordnet"));
        // The click has to come while German is installed, since showing the panel is what settles
        // which cells are hidden.
        child<QPushButton>(tuning, "butTrimmerKnobs")->click();
        QCoreApplication::removeTranslator(&german);
        QTRY_VERIFY(knobs->isVisible());
        QVERIFY(!frameOf(*knobs, 1)->isHidden());
        for (int k = 2; k <= 4; ++k)
            QVERIFY2(frameOf(*knobs, k)->isHidden(), qPrintable(QString::number(k)));
    }

    // Shown again, the knobs read the positions the instrument holds then,
    // also while the trimmer map stays open.
    void theKnobsShownAgainShowTheInstrumentsPositions()
    {
        prepare(2, -1);
        glb_data.ha1.set_a_config_short("HPFO_MAP", 1);
        glb_data.ha1.set_a_config_short("trim_pos_1", 2);
        Tuning &tuning = fixture.showTuning();
        auto *knobsButton = child<QPushButton>(tuning, "butTrimmerKnobs");
        child<QPushButton>(tuning, "butTrimmerMapping")->click();
        QTRY_VERIFY(tuning.trimmerControlMap && tuning.trimmerControlMap->isVisible());
        knobsButton->click();
        TrimmerKnobs *knobs = tuning.trimmerKnobs1;
        QTRY_VERIFY(knobs && knobs->isVisible());
        QCOMPARE(dialOf(*knobs, 1)->value(), 2);
        knobsButton->click();
        QVERIFY(knobs->isHidden());
        // Changed while the panel is hidden: a panel that merely reappeared would still show 2.
        glb_data.ha1.set_a_config_short("trim_pos_1", 1);
        knobsButton->click();
        QTRY_VERIFY(knobs->isVisible());
        QCOMPARE(dialOf(*knobs, 1)->value(), 1);
    }

    // The catalogue's maximum, 10 without a record or a side.
    void dialMaxima()
    {
        TrimmerKnobs &knobs = knobsOf(2, -1, 1);
        QCOMPARE(knobs.getMaxValueForParam("NA"), 10);
        QCOMPARE(knobs.getMaxValueForParam(notAssigned), 10);
        QCOMPARE(knobs.getMaxValueForParam("MPO_level"), 6);
        QCOMPARE(knobs.getMaxValueForParam("hp_filter_corner"), 6);
        QCOMPARE(knobs.getMaxValueForParam("VC_MAP"), 2);
        // A panel nobody gave a side answers 10 for MPO_level, where the screen's own panel
        // answers 6.
        TrimmerKnobs unset(knobs.parentWidget());
        QCOMPARE(unset.getMaxValueForParam("MPO_level"), 10);
        // Without a side there is nothing to read, so the 7 has to survive the call.
        dialOf(unset, 1)->setValue(7);
        unset.readTrimPositions();
        QCOMPARE(dialOf(unset, 1)->value(), 7);
        // A trimmer number beyond the cells changes none.
        unset.trimmerAssignedChanged(5, "MPO_level", "MPO");
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(labelOf(unset, k)->text(), QString(notAssigned));
    }

    // A missing position shows the dial's minimum.
    void aMissingPositionShowsZero()
    {
        TrimmerKnobs &knobs = knobsOf(21, 21, 1);
        glb_data.ha1.set_a_config_short("T1_POS", 5);
        knobs.readTrimPositions();
        QCOMPARE(dialOf(knobs, 1)->value(), 5);
        // configMap is keyed by type, 21 being the one simulated here. The dial stood at 5, so the
        // 0 can only come from the second read.
        glb_data.ha1.configMap[21].remove("T1_POS");
        knobs.readTrimPositions();
        QCOMPARE(dialOf(knobs, 1)->value(), 0);
    }

private:
    TuningScreenFixture fixture;

    void prepare(int first, int second)
    {
        simulate(glb_data.ha1, first);
        simulate(glb_data.ha2, second);
        glb_data.ha1.modelId = 7;
        glb_data.ha2.modelId = 7;
    }
    // The screen's knobs of the side, on the screen the slots give.
    TrimmerKnobs &knobsOf(int first, int second, int side)
    {
        prepare(first, second);
        Tuning &tuning = fixture.showTuning();
        TrimmerKnobs *knobs = side == 1 ? tuning.trimmerKnobs1 : tuning.trimmerKnobs2;
        // QVERIFY cannot be used in a function that returns a reference, as it leaves with a plain
        // return; qFatal() ends the program instead.
        if (!knobs)
            qFatal("no knobs of side %d", side);
        return *knobs;
    }
    // k runs from 1 to 4; findChild() gives null for a name the panel lacks, and the callers
    // dereference the result directly.
    static QFrame *frameOf(TrimmerKnobs &knobs, int k)
    {
        return knobs.findChild<QFrame *>(QString("frameT%1").arg(k));
    }
    static QDial *dialOf(TrimmerKnobs &knobs, int k)
    {
        return knobs.findChild<QDial *>(QString("dialT%1").arg(k));
    }
    static QLabel *labelOf(TrimmerKnobs &knobs, int k)
    {
        return knobs.findChild<QLabel *>(QString("lbl_T%1Param").arg(k));
    }
};

QTEST_MAIN(TrimmerKnobsTest)
#include "trimmerknobs_test.moc"
