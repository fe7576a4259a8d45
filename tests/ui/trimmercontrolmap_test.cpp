/*
 * Checks the window that assigns an instrument's trimmers to its parameters: the table for each
 * family, the grid of boxes, the writes to the slot's configuration and parameters, and the play
 * with the tuning screen. Most tests put a family into the global slots with simulate, store
 * configuration values, and only then build the map, which reads the slots when it is constructed.
 * Clicks on its boxes are then checked against the slot, the window's own assignment list and the
 * signal that tells the knobs. The last two tests use the tuning screen's own window instead, and
 * count undo steps as well.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <memory>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "instrument/slotstate.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"

namespace
{

using Assignment = QList<QVariant>;

// The tests on the tuning screen give their slots modelId 7, the one model listed here as having
// trimmers.
const QString trimmerModels
    = "<family><model><model-id>7</model-id><has-trimmers>1</has-trimmers></model></family>";

// What a family's table holds.
struct TableCase {
    // labels and mapKeys run in step, one entry for each row of the grid, while trimmers counts
    // its columns and dirKeys has one entry for each column.
    int trimmers;
    QStringList labels;
    QStringList mapKeys;
    QStringList dirKeys;
};

// Keeps the order of the rows, so a comparison also checks which row a parameter stands in.
QStringList labelsOf(const QList<TrimmerMapRow> &rows)
{
    QStringList labels;
    for (const TrimmerMapRow &row : rows)
        labels << row.paramName;
    return labels;
}

// The configuration keys in the same row order as labelsOf, one key for each label.
QStringList keysOf(const QList<TrimmerMapRow> &rows)
{
    QStringList keys;
    for (const TrimmerMapRow &row : rows)
        keys << row.mapKey;
    return keys;
}

// Halcyra450, Tarn and TarnNR share these four rows; the Halcyra case below adds a fifth one to
// them.
const QStringList halcyra450Labels { "High Cut", "Low Cut", "Compression Threshold",
    "AGC-0 Threshold (MPO)" };
const QStringList halcyra450Keys { "HC_MAP", "LC_MAP", "TK_MAP", "MPO_MAP" };
const QStringList threeDirKeys { "T1_DIR", "T2_DIR", "T3_DIR" };

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope. addColumn and QFETCH need it to carry a TableCase.
Q_DECLARE_METATYPE(TableCase)

class TrimmerControlMapTest : public QObject
{
    Q_OBJECT

private slots:
    // Family -1 leaves a slot without an instrument. Each test then fills the slots it needs, and
    // one that fills only the first gets a map with a single grid.
    void init()
    {
        fixture.enter();
        writeTuningConfiguration("left", trimmerModels);
        simulate(glb_data.ha1, -1);
        simulate(glb_data.ha2, -1);
    }
    void cleanup()
    {
        // The window goes first, while the fixture it was used under is still in place.
        map.reset();
        fixture.leave();
    }

    // The table follows the first slot's family when that slot is filled, as with a VO1 beside a
    // Tarn, and the second slot's when the first is empty. A family without trimmers gives an
    // empty table and no direction keys.
    void theTableOfTheFamily_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<TableCase>("expected");
        // The place in this list is the row number used in the box names: "High Cut" is row 2 and
        // "AGC-0 Threshold (MPO)" is row 9.
        const QStringList vo1Labels { "Low Cut Slope", "Low Cut Corner", "High Cut",
            "Feedback Notch", "High Channel - Threshold", "High Channel - Ratio",
            "Low Channel - Threshold", "Low Channel - Ratio", "Alternative Volume Control",
            "AGC-0 Threshold (MPO)" };
        const QStringList vo1Keys { "HPFO_MAP", "HPFC_MAP", "LPF_MAP", "FBN_MAP", "HCTH_MAP",
            "HCR_MAP", "LCTH_MAP", "LCR_MAP", "TG_MAP", "MPO_MAP" };
        const QStringList vo1Dir { "trim_dir_1", "trim_dir_2", "trim_dir_3", "trim_dir_4" };
        QTest::newRow("VO1, Tarn beside it")
            << 2 << 9 << TableCase { 4, vo1Labels, vo1Keys, vo1Dir };
        QTest::newRow("Halcyra450")
            << 8 << -1 << TableCase { 3, halcyra450Labels, halcyra450Keys, threeDirKeys };
        QTest::newRow("Tarn") << 9 << 9
                              << TableCase { 3, halcyra450Labels, halcyra450Keys, threeDirKeys };
        QTest::newRow("TarnNR") << 16 << -1
                                << TableCase { 3, halcyra450Labels, halcyra450Keys, threeDirKeys };
        QTest::newRow("Halcyra in slot 1 only")
            << -1 << 18
            << TableCase { 3, halcyra450Labels + QStringList { "Feedback Notch Frequency" },
                   halcyra450Keys + QStringList { "FBN_MAP" }, threeDirKeys };
        QTest::newRow("Velion4")
            << 21 << 21
            << TableCase { 2, { "High Cut", "Low Cut", "MPO Level", "Compression Threshold" },
                   { "MAP_HC", "MAP_LC", "MAP_MPO", "MAP_TK" }, { "T1_DIR", "T2_DIR" } };
        QTest::newRow("Velion8 has none") << 23 << -1 << TableCase { 0, {}, {}, {} };
    }
    void theTableOfTheFamily()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(TableCase, expected);
        simulate(glb_data.ha1, first);
        simulate(glb_data.ha2, second);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        // The lists below are compared whole, so rows left over from an earlier build of the table
        // would show up as a difference.
        map->buildTrimmerMap();
        QCOMPARE(map->getNumberOfTrimmers(), expected.trimmers);
        QCOMPARE(int(map->numberOfParams), expected.labels.size());
        QCOMPARE(labelsOf(map->mapRows()), expected.labels);
        QCOMPARE(keysOf(map->mapRows()), expected.mapKeys);
        QCOMPARE(map->directionKeys(), expected.dirKeys);
    }

    // Each side reads its positions under its own family's keys.
    void positionKeysFollowEachSide()
    {
        simulate(glb_data.ha1, 2);
        simulate(glb_data.ha2, 9);
        // Family 2 keeps its fourth position under "trim_pos_4" and family 9 under "T4_POS". The
        // two values differ, so a mix-up of the sides would show.
        glb_data.ha1.set_a_config_short("trim_pos_4", 3);
        glb_data.ha2.set_a_config_short("T4_POS", 5);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        QCOMPARE(trimmerPositionKey(1, 2), QString("trim_pos_2"));
        QCOMPARE(trimmerPositionKey(2, 2), QString("T2_POS"));
        QCOMPARE(map->readTrimPosition(1, 4), 3);
        QCOMPARE(map->readTrimPosition(2, 4), 5);
        // There is no side 3, and the answer for it is 0 rather than a value from either slot.
        QCOMPARE(map->readTrimPosition(3, 4), 0);
    }

    // A VO1 alone: one grid of four trimmer columns and ten rows.
    void theGridOfAVo1()
    {
        simulate(glb_data.ha1, 2);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        QCOMPARE(map->windowTitle(), QString("Trimmer Control Mapping"));
        // isHidden is used because the window is not shown yet: isVisible would be false for both
        // frames, while isHidden is true only for the one hidden on purpose.
        QVERIFY(map->findChild<QFrame *>("frameMap2")->isHidden());
        QVERIFY(!map->findChild<QFrame *>("frameMap1")->isHidden());
        QCOMPARE(map->findChild<QPushButton *>("butClose")->text(), QString("Close"));
        // The list has one entry for each trimmer and holds the row it drives, or -1 for none; a
        // side without a grid has an empty list.
        QCOMPARE(map->assignedParams(1), (QList<int> { -1, -1, -1, -1 }));
        QVERIFY(map->assignedParams(2).isEmpty());
        // The number in a name is side * 100 + trimmer * 10 + a last digit. For boxPT that digit
        // is the row, so boxPT_122 is side 1, trimmer 2, row 2; for radDIR it is 0 for forward and
        // 1 for reverse.
        for (int t = 1; t <= 4; ++t) {
            QVERIFY(box("boxTRM_" + QString::number(100 + t * 10))->isChecked());
            QVERIFY(radio("radDIR_" + QString::number(100 + t * 10))->isChecked());
            QVERIFY(!radio("radDIR_" + QString::number(100 + t * 10 + 1))->isChecked());
            for (int p = 0; p < 10; ++p)
                QVERIFY(!box("boxPT_" + QString::number(100 + t * 10 + p))->isChecked());
        }
        // A fifth trimmer would begin at 150, so its absence shows that the grid ends at four
        // columns.
        QVERIFY(!map->findChild<QCheckBox *>("boxPT_150"));
        QStringList rowLabels;
        for (int p = 0; p < 10; ++p)
            rowLabels << map->findChild<QLabel *>("lblParam_" + QString::number(p))->text();
        QCOMPARE(rowLabels.first(), QString("Low Cut Slope"));
        QCOMPARE(rowLabels.last(), QString("AGC-0 Threshold (MPO)"));
        QStringList texts;
        // Column heads and captions are looked for by their text among all labels, wherever they
        // sit in the window.
        for (const QLabel *label : map->findChildren<QLabel *>())
            texts << label->text();
        for (const char *text :
            { "Left", "T1", "T2", "T3", "T4", "Not Assigned", "Forward", "Reverse" })
            QVERIFY2(texts.contains(text), text);
        QVERIFY(!texts.contains("Right"));
        map->show();
        QVERIFY(!saveScreenshot(*map, "trimmercontrolmap_vo1").isEmpty());
    }

    // Two Velion4: both grids, two columns, the second side titled for the
    // other ear.
    void twoVelion4Grids()
    {
        // With the configuration set to the right ear, side 1 is titled "Right" and side 2 "Left".
        writeTuningConfiguration("right", trimmerModels);
        simulate(glb_data.ha1, 21);
        simulate(glb_data.ha2, 21);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        for (int side : { 1, 2 }) {
            for (const int x : { 0, 1 }) {
                QVERIFY(map->findChild<QRadioButton *>(
                    "radDIR_" + QString::number(side * 100 + 10 + x)));
                QVERIFY(map->findChild<QRadioButton *>(
                    "radDIR_" + QString::number(side * 100 + 20 + x)));
            }
            // Trimmer 3 must be missing on both sides, while row 3, the last of the four rows,
            // must be there for trimmer 2.
            QVERIFY(!map->findChild<QCheckBox *>("boxTRM_" + QString::number(side * 100 + 30)));
            QVERIFY(map->findChild<QCheckBox *>("boxPT_" + QString::number(side * 100 + 23)));
        }
        QStringList texts;
        for (const QLabel *label : map->findChildren<QLabel *>())
            texts << label->text();
        // Each title must occur once, and the first side's label must come before the second
        // side's in the order in which findChildren lists them.
        QCOMPARE(texts.count("Right"), 1);
        QCOMPARE(texts.count("Left"), 1);
        QCOMPARE(texts.indexOf("Right") < texts.indexOf("Left"), true);
        map->show();
        QVERIFY(!saveScreenshot(*map, "trimmercontrolmap_velion4").isEmpty());
    }

    // Ticking, moving and freeing one trimmer of a VO1.
    void assigningATrimmer()
    {
        simulate(glb_data.ha1, 2);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        // Connected after construction, so only the signals caused by the clicks below are
        // counted.
        QSignalSpy told(map.get(), &TrimmerControlMap::trimmerAssignChanged1);
        // Row 0 gets trimmer 2. The configuration stores the trimmer's number under the row's key,
        // with 0 for none, and the other boxes of that row stop being checkable because a row
        // takes one trimmer only.
        box("boxPT_120")->click();
        QCOMPARE(glb_data.ha1.get_a_config("HPFO_MAP"), 2);
        for (const char *other : { "boxPT_110", "boxPT_130", "boxPT_140" })
            QVERIFY(!box(other)->isCheckable());
        QVERIFY(!box("boxTRM_120")->isChecked());
        QCOMPARE(map->assignedParams(1), (QList<int> { -1, 0, -1, -1 }));
        // The signal carries the trimmer, the parameter's name and the row's label. takeFirst
        // removes it, so the isEmpty check at the end proves that the three changes sent one
        // signal each.
        QCOMPARE(told.takeFirst(), (Assignment { 2, "hp_filter_order", "Low Cut Slope" }));
        // A blocked box does not tick.
        box("boxPT_110")->click();
        QVERIFY(!box("boxPT_110")->isChecked());
        QCOMPARE(map->assignedParams(1), (QList<int> { -1, 0, -1, -1 }));
        // Another row in the same column takes the trimmer over.
        box("boxPT_122")->click();
        // One click has to clear the old row's key, set the new row's key and unblock the old row,
        // or two rows would name trimmer 2.
        QCOMPARE(glb_data.ha1.get_a_config("HPFO_MAP"), 0);
        QCOMPARE(glb_data.ha1.get_a_config("LPF_MAP"), 2);
        for (const char *freed : { "boxPT_110", "boxPT_130", "boxPT_140" })
            QVERIFY(box(freed)->isCheckable());
        // The block has moved along: row 2 is now closed to the other trimmers.
        QVERIFY(!box("boxPT_112")->isCheckable());
        QCOMPARE(map->assignedParams(1), (QList<int> { -1, 2, -1, -1 }));
        QCOMPARE(told.takeFirst(), (Assignment { 2, "lp_filter_corner", "High Cut" }));
        QVERIFY(map->isThereTrimmerAssigned());
        // "Not Assigned" frees it.
        box("boxTRM_120")->click();
        // "Not Assigned" clears the row's key and reopens the row to the other trimmers.
        QCOMPARE(glb_data.ha1.get_a_config("LPF_MAP"), 0);
        QVERIFY(box("boxPT_112")->isCheckable());
        QCOMPARE(map->assignedParams(1), (QList<int> { -1, -1, -1, -1 }));
        QCOMPARE(told.takeFirst(), (Assignment { 2, "Not Assigned", "Not Assigned" }));
        QVERIFY(told.isEmpty());
        QVERIFY(!map->isThereTrimmerAssigned());
    }

    // The direction of trimmer 3 is stored as the last digit of the button's name: 1 for
    // radDIR_131 and 0 for radDIR_130.
    void choosingADirection()
    {
        simulate(glb_data.ha1, 2);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        radio("radDIR_131")->click();
        QCOMPARE(glb_data.ha1.get_a_config("trim_dir_3"), 1);
        radio("radDIR_130")->click();
        QCOMPARE(glb_data.ha1.get_a_config("trim_dir_3"), 0);
    }

    // What the configuration holds at construction is ticked; of two rows
    // naming one trimmer the later one is shown ticked, and the configuration
    // keeps both: showing the map writes nothing.
    void theStoredAssignmentsAreRead()
    {
        // Trimmer 1 is named by row 0 and by row 2, so the later row 2 wins on screen. Trimmer 3
        // drives row 9, which gives the list 2, -1, 9, -1.
        simulate(glb_data.ha1, 2);
        glb_data.ha1.set_a_config_short("HPFO_MAP", 1);
        glb_data.ha1.set_a_config_short("LPF_MAP", 1);
        glb_data.ha1.set_a_config_short("MPO_MAP", 3);
        glb_data.ha1.set_a_config_short("trim_dir_3", 1);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        QVERIFY(box("boxPT_112")->isChecked());
        QVERIFY(!box("boxPT_110")->isChecked());
        // Both keys still hold 1: settling the double entry on screen must not reach the slot.
        QCOMPARE(glb_data.ha1.get_a_config("HPFO_MAP"), 1);
        QCOMPARE(glb_data.ha1.get_a_config("LPF_MAP"), 1);
        QVERIFY(box("boxPT_139")->isChecked());
        QVERIFY(radio("radDIR_131")->isChecked());
        // No direction is stored for trimmer 1, and it shows as forward.
        QVERIFY(radio("radDIR_110")->isChecked());
        QCOMPARE(map->assignedParams(1), (QList<int> { 2, -1, 9, -1 }));
    }

    // A refresh tells every assignment again and drops one whose key was
    // cleared behind the window.
    void theRefreshTellsTheKnobs()
    {
        simulate(glb_data.ha1, 2);
        glb_data.ha1.set_a_config_short("HPFO_MAP", 1);
        glb_data.ha1.set_a_config_short("MPO_MAP", 3);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        QSignalSpy told(map.get(), &TrimmerControlMap::trimmerAssignChanged1);
        map->updateTrimMapData();
        // One signal for each assigned trimmer, here 1 and 3; the free trimmers 2 and 4 are not
        // mentioned.
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(0), (Assignment { 1, "hp_filter_order", "Low Cut Slope" }));
        QCOMPARE(told.at(1), (Assignment { 3, "MPO_level", "AGC-0 Threshold (MPO)" }));
        told.clear();
        // Written straight to the slot, so the window learns of it only through the refresh.
        glb_data.ha1.set_a_config_short("MPO_MAP", 0);
        map->updateTrimMapData();
        // The "Not Assigned" box and the refresh itself both tell the knobs.
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.at(0), (Assignment { 1, "hp_filter_order", "Low Cut Slope" }));
        QCOMPARE(told.at(1), (Assignment { 3, "Not Assigned", "Not Assigned" }));
        QCOMPARE(told.at(2), (Assignment { 3, "Not Assigned", "Not Assigned" }));
        QVERIFY(box("boxTRM_130")->isChecked());
        QCOMPARE(map->assignedParams(1), (QList<int> { 0, -1, -1, -1 }));
    }

    // An assigned parameter follows its trimmer in the assignment's own step:
    // forward the position, reverse the maximum less the position, and a new
    // direction turns it at once; a missing position leaves it as it is.
    void parametersFollowTheirTrimmers()
    {
        // Trimmer 1 stands at 3 going forward and trimmer 2 at 2 going in reverse, so Low_Cut
        // becomes 3 and MPO_level its maximum less 2. Turning trimmer 2 to forward makes MPO_level
        // 2 without a new assignment.
        simulate(glb_data.ha1, 21);
        GenericAmp &amp = glb_data.ha1;
        amp.set_a_config_short("T1_POS", 3);
        amp.set_a_config_short("T2_POS", 2);
        amp.set_a_config_short("T2_DIR", 1);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        box("boxPT_111")->click();
        QCOMPARE(amp.get_current_param("Low_Cut"), 3);
        box("boxPT_122")->click();
        QCOMPARE(amp.get_current_param("MPO_level"), ampParamMax(21, "MPO_level", 10) - 2);
        radio("radDIR_120")->click();
        QCOMPARE(amp.get_a_config("T2_DIR"), 0);
        QCOMPARE(amp.get_current_param("MPO_level"), 2);
        // Takes the position out of the page of family 21, so that trimmer 1 has none at all.
        // High_Cut must then keep its 1 when the trimmer moves over from Low_Cut, and not be set
        // as if the position were 0.
        amp.configMap[21].remove("T1_POS");
        amp.set_current_param("High_Cut", 1);
        box("boxPT_110")->click();
        QCOMPARE(amp.get_a_config("MAP_HC"), 1);
        QCOMPARE(amp.get_a_config("MAP_LC"), 0);
        QCOMPARE(amp.get_current_param("High_Cut"), 1);
    }

    // Row 8 has a configuration key, TG_MAP, but the name "NA" in place of a parameter. The
    // assignment is stored as for other rows, while program 0 must not gain a value called "NA"
    // from the trimmer's position.
    void theNaRowWritesNoParameter()
    {
        simulate(glb_data.ha1, 2);
        GenericAmp &amp = glb_data.ha1;
        amp.set_a_config_short("trim_pos_1", 4);
        map = std::make_unique<TrimmerControlMap>(nullptr);
        box("boxPT_118")->click();
        QCOMPARE(amp.get_a_config("TG_MAP"), 1);
        QVERIFY(!amp.programMaps[0].value(2).contains("NA"));
    }

    // Showing the map, refreshing it and the knobs button change no value and
    // make no step, though the stored parameters stand elsewhere than the
    // trimmers that drive them.
    void showingTheMapAndTheKnobsChangesNothing()
    {
        // The values contradict each other on purpose: trimmer 1 stands at 2 and drives High_Cut,
        // which is stored as 1. A screen that applied its trimmers while opening would turn it to
        // 2 and be caught below.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            simulate(*amp, 21);
            amp->modelId = 7;
            amp->set_a_config_short("MAP_HC", 1);
            amp->set_a_config_short("MAP_TK", 2);
            amp->set_a_config_short("T1_POS", 2);
            amp->set_a_config_short("T2_POS", 1);
            amp->set_a_config_short("T2_DIR", 1);
            amp->set_current_param("High_Cut", 1);
            amp->set_current_param("threshold", 4);
        }
        // Takes the whole state of both slots, so a change in a value that the test does not name
        // is noticed too.
        const auto heldNow = [] {
            return std::array<SlotState, 2> { SlotState::of(glb_data.ha1),
                SlotState::of(glb_data.ha2) };
        };
        // Taken before the screen opens, so that opening it is covered as well; the undo steps can
        // be counted only once the window is there.
        const std::array<SlotState, 2> held = heldNow();
        Tuning &tuning = fixture.showTuning();
        const int steps = fixture.window->undo.undoCount();
        QPushButton *mapping = child<QPushButton>(tuning, "butTrimmerMapping");
        QPushButton *knobs = child<QPushButton>(tuning, "butTrimmerKnobs");
        // The sequence goes through the usual ways to open and refresh: the map opened and closed,
        // the knobs switched on and off, and the knobs switched again while the map is open.
        mapping->click();
        tuning.trimmerControlMap->findChild<QPushButton *>("butClose")->click();
        QVERIFY(knobs->isEnabled());
        knobs->click();
        QVERIFY(tuning.trimmerKnobs1->isVisible());
        knobs->click();
        mapping->click();
        knobs->click();
        tuning.updateTrimmerKnobs();
        QCOMPARE(glb_data.ha1.get_current_param("High_Cut"), 1);
        QCOMPARE(glb_data.ha2.get_current_param("threshold"), 4);
        // The two checks above name the likely values and give a readable failure; this one covers
        // the rest of both slots.
        QVERIFY(heldNow() == held);
        QCOMPARE(fixture.window->undo.undoCount(), steps);
        // The slots are global and outlive the test, so the model ids are set back to 0.
        glb_data.ha1.modelId = 0;
        glb_data.ha2.modelId = 0;
    }

    // On the tuning screen: a tick is one undo step with the parameter that
    // follows the trimmer, and so is a tick that moves the trimmer to another
    // row; an undo gives back the row and the parameter; Close sets the knobs
    // button by whether a trimmer is assigned.
    void onTheTuningScreen()
    {
        // Both slots are filled, but the test works on the second one, hence the names starting
        // with 2. Low_Cut 0 and High_Cut 3 both differ from the trimmer's position 2, so following
        // the trimmer and undoing it are each visible.
        simulate(glb_data.ha1, 21);
        simulate(glb_data.ha2, 21);
        glb_data.ha1.modelId = 7;
        glb_data.ha2.modelId = 7;
        GenericAmp &amp = glb_data.ha2;
        amp.set_a_config_short("T1_POS", 2);
        amp.set_current_param("Low_Cut", 0);
        amp.set_current_param("High_Cut", 3);
        Tuning &tuning = fixture.showTuning();
        TrimmerControlMap *dialog = tuning.trimmerControlMap;
        QVERIFY(dialog);
        QPushButton *knobsButton = child<QPushButton>(tuning, "butTrimmerKnobs");
        child<QPushButton>(tuning, "butTrimmerMapping")->click();
        QVERIFY(dialog->isVisible());
        const int steps = fixture.window->undo.undoCount();
        // With the mouse: the group clears the box ticked before first.
        QTest::mouseClick(dialog->findChild<QCheckBox *>("boxPT_211"), Qt::LeftButton);
        QCOMPARE(amp.get_a_config("MAP_LC"), 1);
        QCOMPARE(amp.get_current_param("Low_Cut"), 2);
        // The map key and the parameter changed together but must count as one step, or a single
        // undo would leave the two at odds.
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
        // Moves trimmer 1 from row 1 to row 0. Clearing MAP_LC, setting MAP_HC and turning
        // High_Cut to 2 are again one step.
        QTest::mouseClick(dialog->findChild<QCheckBox *>("boxPT_210"), Qt::LeftButton);
        QCOMPARE(amp.get_a_config("MAP_LC"), 0);
        QCOMPARE(amp.get_a_config("MAP_HC"), 1);
        QCOMPARE(amp.get_current_param("High_Cut"), 2);
        QCOMPARE(fixture.window->undo.undoCount(), steps + 2);
        // Takes back only the move: Low Cut has the trimmer again and High_Cut returns to 3, the
        // value it had before it followed.
        fixture.window->on_action_Undo_triggered();
        QCOMPARE(amp.get_a_config("MAP_HC"), 0);
        QCOMPARE(amp.get_a_config("MAP_LC"), 1);
        QCOMPARE(amp.get_current_param("High_Cut"), 3);
        // The open map and the knobs show what the undo restored.
        QVERIFY(dialog->findChild<QCheckBox *>("boxPT_211")->isChecked());
        QVERIFY(!dialog->findChild<QCheckBox *>("boxPT_210")->isChecked());
        // Row 0 is free again after the undo, so the other trimmer may take it.
        QVERIFY(dialog->findChild<QCheckBox *>("boxPT_220")->isCheckable());
        QCOMPARE(
            tuning.trimmerKnobs2->findChild<QLabel *>("lbl_T1Param")->text(), QString("Low Cut"));
        // The second undo takes back the first tick, and the slot is where the test began.
        fixture.window->on_action_Undo_triggered();
        QCOMPARE(amp.get_a_config("MAP_LC"), 0);
        QCOMPARE(amp.get_current_param("Low_Cut"), 0);
        child<QPushButton>(tuning, "butTrimmerMapping")->click();
        dialog->findChild<QCheckBox *>("boxPT_211")->click();
        // Undone steps no longer count, so after two undos the count was back at steps and this
        // tick makes it one more.
        QCOMPARE(fixture.window->undo.undoCount(), steps + 1);
        dialog->findChild<QPushButton *>("butClose")->click();
        QVERIFY(dialog->isHidden());
        QVERIFY(knobsButton->isEnabled());
        child<QPushButton>(tuning, "butTrimmerMapping")->click();
        // Frees the only assigned trimmer. The window is then closed with close() instead of its
        // button, which has to update the knobs button just the same: it is disabled, and both
        // knob panels are hidden.
        dialog->findChild<QCheckBox *>("boxTRM_210")->click();
        dialog->close();
        QVERIFY(!knobsButton->isEnabled());
        QVERIFY(tuning.trimmerKnobs1->isHidden() && tuning.trimmerKnobs2->isHidden());
        glb_data.ha1.modelId = 0;
        glb_data.ha2.modelId = 0;
    }

private:
    // Declared before map, so that at destruction the window goes before the fixture.
    TuningScreenFixture fixture;
    std::unique_ptr<TrimmerControlMap> map;

    // Finds a box of the map member by name, so map must be set. A wrong name ends the run with
    // that name in the message, since the callers use the pointer unchecked. The tests on the
    // tuning screen have a window of their own and search it directly.
    QCheckBox *box(const QString &name) const
    {
        auto *found = map->findChild<QCheckBox *>(name);
        if (!found)
            qFatal("no box %s", qPrintable(name));
        return found;
    }
    // Does for the direction buttons what box does for the check boxes, with the same end on an
    // unknown name.
    QRadioButton *radio(const QString &name) const
    {
        auto *found = map->findChild<QRadioButton *>(name);
        if (!found)
            qFatal("no radio %s", qPrintable(name));
        return found;
    }
};

// QTEST_MAIN provides the QApplication for the windows and calls init and cleanup around each test
// and each data row.
QTEST_MAIN(TrimmerControlMapTest)
#include "trimmercontrolmap_test.moc"
