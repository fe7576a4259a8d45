/*
 * Drives the tuning page's parameter editor against two simulated instruments and checks the
 * features it lists, their rows, and what stepping, choosing, undoing, moving and closing do. A
 * case fills the global instruments with simulate(), then opens the editor, which picks up
 * features and link state while opening, and works its widgets by object name. Those names end in
 * a number derived from the feature's list position, which positionOf() supplies. Results are read
 * from the instruments' configMap, the widgets, the undo history and log files. As the instruments
 * and caches are global, init() and cleanup() reset them around each case.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "tests/ui/instrumentchange.h"
#include "tests/ui/onscreencheck.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/configeditor.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Model 1 has a volume control and no list of its own, model 2 no volume
// control; models 3 to 7 name the features they offer.
const char modelLibrary[] = R"(<HA-library><family name="F">
  <model><model-id>1</model-id><has-volume-control>1</has-volume-control></model>
  <model><model-id>2</model-id><has-volume-control>0</has-volume-control></model>
  <model><model-id>3</model-id><show-in-config-editor>'VC_Mode','Nothing','Auto_Save','VC_Enable'</show-in-config-editor></model>
  <model><model-id>4</model-id><show-in-config-editor>'Threshold','VC_MAP'</show-in-config-editor></model>
  <model><model-id>5</model-id><show-in-config-editor>'VC_Mode','VC_Analog_Range','VC_Digital_Numsteps','AutoSave_Enable'</show-in-config-editor></model>
  <model><model-id>6</model-id><show-in-config-editor>'VC_Mode','VC_AnalogRange','VC_Startup','Tone_Level'</show-in-config-editor></model>
  <model><model-id>7</model-id><show-in-config-editor>'VC_Mode','VC_Stepsize'</show-in-config-editor></model>
</family></HA-library>)";

// Replaces the whole file, as WriteOnly truncates an existing one. A file that cannot be opened
// ends the test program through qFatal, so no case runs on a half-written setup. Relative names
// land in the current directory, so the scratch folder has to be entered before.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
}

// Fills %1 with the manufacturer and %2 with the model library. An id already held in glb_data
// outlives the new file, so whoever changes the manufacturer within a case also has to set
// manufacturerIdCache back to -1.
void writeConfiguration(int manufacturer)
{
    writeFile("krt-conf.xml",
        QString("<root><db-type>0</db-type><manufacturer-id>%1</manufacturer-id>"
                "<leftear-position>left</leftear-position>%2</root>")
            .arg(manufacturer)
            .arg(modelLibrary)
            .toUtf8());
}

// A simulated instrument of the family and model at its family's settings and
// the given "KEY=VALUE" ones; "KEY=absent" removes a key.
void simulate(GenericAmp &amp, int family, int model = 1, const QStringList &settings = {})
{
    // Family and model come before the defaults, which depend on the family, and the given
    // settings come last so that they override the defaults. Family -1 stands for an empty slot.
    amp.setAmpType(family);
    amp.modelId = model;
    amp.noLiveInstrument = true;
    amp.muted = false;
    // Emptying the maps first keeps values of the previous case, or of another family simulated in
    // the same slot, from showing up in this one.
    amp.configMap.clear();
    for (auto &program : amp.programMaps)
        program.clear();
    // An empty slot has no family to take defaults from, so its configMap holds nothing but the
    // settings passed in.
    if (family != -1)
        amp.applyHardCodedDefaults();
    amp.activeProgram = 0;
    for (const QString &setting : settings) {
        // Each setting has to contain "=", because parts[1] is read directly. "Tone_Level=3"
        // becomes the key "Tone_Level" with the number 3; a text that is no number would be stored
        // as 0 by toInt().
        const QStringList parts = setting.split('=');
        // Removing a key is not the same as storing 0: with VC_Mode=0 the editor offers the analog
        // records, with the key gone it offers the analog and the digital ones together.
        if (parts[1] == "absent")
            amp.configMap[family].remove(parts[0]);
        else
            amp.configMap[family][parts[0]] = parts[1].toInt();
    }
}

// Returns the log's messages without their prefixes. A missing file gives an empty list, which
// lets a case delete a log, act, and read "nothing was logged" from the empty result.
QStringList records(const QString &fileName)
{
    QFile file(fileName);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    // Everything up to and including the first "] " is cut off, so "[x] text" gives "text". Lines
    // are expected to carry such a prefix. Empty lines are skipped, so the newline at the file's
    // end adds no record.
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        lines << line.mid(line.indexOf("] ") + 2);
    return lines;
}

// Writes the feature list as "key/slot" entries in list order, for example "Auto_Save/0", so that
// a single comparison checks keys, slots and order, and a failure prints readable text.
QStringList layoutOf(const ConfigEditor &editor)
{
    QStringList entries;
    for (const ConfigFeature &feature : editor.features)
        entries << QString("%1/%2").arg(feature.key).arg(feature.slot);
    return entries;
}

QStringList onSlot(const QStringList &keys, int slot)
{
    QStringList entries;
    for (const QString &key : keys)
        entries << QString("%1/%2").arg(key).arg(slot);
    return entries;
}

// Builds the list expected for two filled slots: a key's slot-1 entry directly follows its slot-0
// entry. Keys found only in secondKeys are left out, so the result never has a slot-1 entry
// without its slot-0 partner. With { A, B } and { B } it gives A/0, B/0, B/1.
QStringList onBoth(const QStringList &keys, const QStringList &secondKeys)
{
    QStringList entries;
    for (const QString &key : keys) {
        entries << key + "/0";
        if (secondKeys.contains(key))
            entries << key + "/1";
    }
    return entries;
}

// Velion4's print-flagged configuration records, by the volume-control state.
const QStringList velion4Plain = { "Auto_Save", "Power_On_Level", "Power_On_Delay",
    "Program_StartUp", "Switch_Tone", "Tone_Frequency", "Tone_Level" };
// Appends to a copy, so velion4Plain stays as it is for the lists built after this one. The
// volume-control keys follow the seven plain ones, and the order matters because whole lists are
// compared.
QStringList velion4With(const QStringList &vcKeys)
{
    QStringList keys = velion4Plain;
    for (const QString &key : vcKeys)
        keys << key;
    return keys;
}
// These lists are computed during static initialization, which runs in order of definition within
// a source file. velion4Plain therefore has to stay above them, or they would be built from a list
// not yet constructed.
const QStringList velion4Analog = velion4With({ "VC_AnalogRange", "VC_Enable" });
const QStringList velion4Digital = velion4With(
    { "VC_Beep_Enable", "VC_DigitalNumSteps", "VC_DigitalStepSize", "VC_Enable", "VC_Startup" });
const QStringList velion4Every = velion4With({ "VC_AnalogRange", "VC_Beep_Enable",
    "VC_DigitalNumSteps", "VC_DigitalStepSize", "VC_Enable", "VC_Startup" });

QStringList itemsOf(const QComboBox &box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

// Qt Test runs init() before and cleanup() after each case, and again for each row of a case with
// a _data function, so no row sees the window or the instruments of another. Private functions
// that are not slots, such as openEditor(), are helpers and are not run as cases.
class ConfigEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The scratch folder is entered before any file is written by its relative name, and the
        // message box script is in place before a window exists that could open a box.
        scratch.enter();
        MsgBoxScript::install();
        writeConfiguration(7);
        writeFile("qqq", "");
        Log::resetSwitchForTest();
        // With -1 the manufacturer is taken anew from the configuration just written instead of
        // from a value an earlier case left behind.
        glb_data.manufacturerIdCache = -1;
        glb_data.dbTypeCache = 0;
        glb_data.autoLoad = 0;
        glb_data.autoLock = 0;
        simulate(glb_data.ha1, -1);
        simulate(glb_data.ha2, -1);
        // The window is built last, once the configuration, the caches and two empty slots are in
        // place. Cases fill the slots afterwards and before they open an editor.
        window = std::make_unique<MainWindow>();
    }
    void cleanup()
    {
        // The editor was constructed with the window as its parent, so it goes first. Deleting
        // null is harmless, which covers the cases that open no editor here, and the QPointer is
        // null again after the delete.
        delete editor;
        window.reset();
        simulate(glb_data.ha1, -1);
        simulate(glb_data.ha2, -1);
        glb_data.manufacturerIdCache = -1;
        // The database is closed after the window that may use it is gone and before the scratch
        // folder is left.
        glb_data.closeDatabase();
        MsgBoxScript::uninstall();
        Log::resetSwitchForTest();
        scratch.leave();
    }

    // Qt Test calls the function with the _data suffix first and then runs the case once per row.
    // Column names and types have to agree with the QFETCH and QTEST uses in the case, or the run
    // fails.
    void featuresFollowTheSlotsAndModels_data()
    {
        QTest::addColumn<int>("family0");
        QTest::addColumn<int>("model0");
        QTest::addColumn<QStringList>("settings0");
        QTest::addColumn<int>("family1");
        QTest::addColumn<int>("model1");
        QTest::addColumn<QStringList>("settings1");
        QTest::addColumn<QStringList>("layout");
        const QStringList analog { "VC_Mode=0" };
        const QStringList digital { "VC_Mode=1" };
        QTest::newRow("no instrument")
            << -1 << 1 << QStringList() << -1 << 1 << QStringList() << QStringList();
        QTest::newRow("second slot only, analog")
            << -1 << 1 << QStringList() << 21 << 1 << analog << onSlot(velion4Analog, 1);
        // Two equal instruments give 12 keys on two slots, 24 entries with the slots alternating.
        QTest::newRow("both digital")
            << 21 << 1 << digital << 21 << 1 << digital << onBoth(velion4Digital, velion4Digital);
        // The second instrument has a volume control, yet no VC entries are expected for it,
        // because the first one offers none to pair them with: seven plain keys on two slots, 14
        // entries.
        QTest::newRow("both analog, first without volume control")
            << 21 << 2 << analog << 21 << 1 << analog << onBoth(velion4Plain, velion4Plain);
        // The other way round the first slot keeps its 12 digital keys and the second adds only
        // the seven plain ones, 19 entries in all.
        QTest::newRow("second without volume control")
            << 21 << 1 << digital << 21 << 2 << digital << onBoth(velion4Digital, velion4Plain);
        QTest::newRow("mode absent") << 21 << 1 << QStringList { "VC_Mode=absent" } << -1 << 1
                                     << QStringList() << onSlot(velion4Every, 0);
    }
    void featuresFollowTheSlotsAndModels()
    {
        QFETCH(int, family0);
        QFETCH(int, model0);
        QFETCH(QStringList, settings0);
        QFETCH(int, family1);
        QFETCH(int, model1);
        QFETCH(QStringList, settings1);
        simulate(glb_data.ha1, family0, model0, settings0);
        simulate(glb_data.ha2, family1, model1, settings1);
        openEditor();
        QTEST(layoutOf(*editor), "layout");
    }

    // Model 3 names only four records for its rows, yet the feature list also holds others such as
    // Cal_Input and ATC. The model's list thus decides the rows, not which features exist. The
    // second half reopens the editor under manufacturer 39, where slot 1 loses Noise_Level.
    void ownListOffersEveryRecordAndManufacturer39NoNoiseLevel()
    {
        simulate(glb_data.ha1, 21, 3, { "VC_Mode=1" });
        simulate(glb_data.ha2, 23, 1);
        openEditor();
        const QStringList layout = layoutOf(*editor);
        for (const char *entry : { "VC_Mode/0", "Cal_Input/0", "ATC/0", "Noise_Level/1" })
            QVERIFY2(layout.contains(entry), entry);
        QVERIFY(!layout.contains("Cal_Input/1"));
        // openEditor() overwrites the pointer, so a case that opens a second editor deletes the
        // first itself.
        delete editor;

        writeConfiguration(39);
        // Without this the id 7, read earlier in this case, would still be in use and the new file
        // would have no effect.
        glb_data.manufacturerIdCache = -1;
        openEditor();
        QVERIFY(!layoutOf(*editor).contains("Noise_Level/1"));
    }

    void lookUpsByNameAndCode()
    {
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        simulate(glb_data.ha2, 21, 1, { "VC_Mode=1" });
        openEditor();
        // The name is accepted with a space in place of the underscore, and the slot argument
        // tells the two features with the same key apart.
        ConfigFeature *byLabel = editor->findFeature("Auto Save", 1);
        QVERIFY(byLabel);
        QCOMPARE(byLabel->key, QString("Auto_Save"));
        QCOMPARE(byLabel->slot, 1);
        // Tone_Level is the seventh plain key, index 6, and slots alternate, so its slot-0 feature
        // is at 2 x 6 = 12.
        QCOMPARE(editor->findFeature("Tone_Level", 0), &editor->features[12]);
        // VC_Mode is set on the instrument, but model 1 has no list of its own and the editor
        // offers no such feature; the lookup then returns null.
        QVERIFY(!editor->findFeature("VC_Mode", 0));
        // After a display pass each feature holds 8 times its position.
        for (int p = 0; p < editor->features.size(); ++p)
            QCOMPARE(editor->features[p].buttonCode, 8 * p);
        // A slot-1 button of the row of position 2 carries 8 x 3 plus its action.
        QCOMPARE(editor->findFeatureByCode(8 * 3 + 4, 4), &editor->features[3]);
        // Both lookups concern the same row: 28 with 4 leads to position 3, its slot-1 feature,
        // while 27 with 0 leads to position 2, its slot-0 feature.
        QCOMPARE(editor->findFeatureByCode(8 * 3 + 3, 0), &editor->features[2]);
        // A code past the end of the list gives null, not the last feature.
        QVERIFY(!editor->findFeatureByCode(8 * 99, 4));
    }

    // Checks one row in full and then the end of the grid. Rows 0 and 1 belong to the header, so
    // the first key is in grid row 2. Columns 0 to 2 hold slot 0, column 3 the name, and columns 4
    // to 6 slot 1.
    void rowsOfBothInstruments()
    {
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        simulate(glb_data.ha2, 21, 1, { "VC_Mode=1" });
        openEditor();
        auto *grid = qobject_cast<QGridLayout *>(editor->layout());
        QVERIFY(grid);
        auto *group = editor->findChild<QButtonGroup *>();
        // The row of the first key: slot 0's controls 0, slot 1's 8, the name 32.
        const struct {
            const char *name;
            int column;
            // A button's id is the number in its object name plus an action: 1 and 2 for minus and
            // plus on the left, 3 and 4 on the right. So butRightMinus8 has 8 + 3 = 11. The
            // entries with -1 are no buttons and their id is not compared.
            int id;
            const char *text;
        } controls[] = { { "butLeftMinus0", 0, 1, "-" }, { "butLeftPlus0", 1, 2, "+" },
            { "paramIndicator0", 2, -1, "" }, { "paramName32", 3, -1, "Auto Save Program & VC" },
            { "butRightMinus8", 4, 11, "-" }, { "butRightPlus8", 5, 12, "+" },
            { "paramIndicator8", 6, -1, "" } };
        for (const auto &control : controls) {
            QWidget *widget = editor->findChild<QWidget *>(control.name);
            QVERIFY2(widget, control.name);
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // indexOf() gives -1 for a widget outside the layout; getItemPosition() then leaves
            // the row at 0 and the comparison below fails, so this also proves that the widget is
            // in the grid.
            grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, 2);
            QCOMPARE(column, control.column);
            if (auto *button = qobject_cast<QPushButton *>(widget)) {
                QCOMPARE(button->text(), QString(control.text));
                QCOMPARE(group->id(button), control.id);
                QVERIFY(button->autoRepeat());
                QCOMPARE(button->maximumSize(), QSize(30, 30));
            } else if (auto *label = qobject_cast<QLabel *>(widget)) {
                QCOMPARE(label->text(), QString(control.text));
            } else {
                QCOMPARE(itemsOf(*qobject_cast<QComboBox *>(widget)),
                    (QStringList { "Disable", "Enable" }));
                QCOMPARE(widget->minimumWidth(), 220);
            }
        }
        // One row per key, the closing empty label right below.
        const int keys = velion4Digital.size();
        // The last of the 12 keys has its slot-0 feature at position 2 x 11 = 22, and the name
        // label adds 4 before multiplying: 8 x 26 = 208.
        QCOMPARE(editor->findChild<QLabel *>(QString("paramName%1").arg(8 * (2 * (keys - 1) + 4)))
                     ->text(),
            QString("VC Start Up Position"));
        // With 12 keys from row 2 on, the closing label is in row 14 and row 15 is empty.
        QLayoutItem *closing = grid->itemAtPosition(2 + keys, 2);
        QVERIFY(closing && qobject_cast<QLabel *>(closing->widget()));
        QVERIFY(qobject_cast<QLabel *>(closing->widget())->text().isEmpty());
        QVERIFY(!grid->itemAtPosition(2 + keys + 1, 2));
        QCOMPARE(grid->contentsMargins(), QMargins(50, 10, 50, 30));
        QVERIFY(!saveScreenshot(*editor, "configeditor-velion4-both").isEmpty());
        QCOMPARE(grid->columnStretch(3), 30);
        QCOMPARE(editor->windowTitle(), QString("Parameter Adjustments"));
        QVERIFY(editor->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!saveScreenshot(*editor, "configeditor-velion4-both").isEmpty());
    }

    // Each code the rows are built with leaves one record in "tolvik.log": the
    // position, the side and eight times their sum, also where the code is
    // eight times the position alone.
    void buttonCodesAreLogged()
    {
        // The second round leaves slot 0 empty. The returned codes then change while the logged
        // texts stay the same, which is why a single expected list serves both rounds.
        for (const bool both : { true, false }) {
            simulate(glb_data.ha1, both ? 21 : -1, 1, { "VC_Mode=1" });
            simulate(glb_data.ha2, 21, 1, { "VC_Mode=1" });
            openEditor();
            // Opening the editor already logs the codes of its rows, so the log is removed
            // afterwards to leave just the three calls below.
            QFile::remove("tolvik.log");
            // With both slots filled the side is added to the position before multiplying, (2 + 1)
            // x 8 = 24. With the second instrument alone the side is ignored and 2 x 8 = 16
            // remains.
            QCOMPARE(editor->buttonCode(2, 1), both ? 24 : 16);
            QCOMPARE(editor->buttonCode(3, 4), both ? 56 : 24);
            QCOMPARE(editor->buttonCode(0, 0), 0);
            QCOMPARE(records("tolvik.log"),
                (QStringList { "paramIndex = 2  a strana e 1a button encode24",
                    "paramIndex = 3  a strana e 4a button encode56",
                    "paramIndex = 0  a strana e 0a button encode0" }));
            delete editor;
            editor = nullptr;
        }
    }

    // With slot 0 empty there is one feature per row, so the controls and the name of a row share
    // the number 8 x position and the name gets no extra 4. The left columns stay empty instead of
    // being filled with disabled controls.
    void rowsOfTheSecondInstrumentAlone()
    {
        simulate(glb_data.ha2, 21, 1, { "VC_Mode=0" });
        openEditor();
        auto *grid = qobject_cast<QGridLayout *>(editor->layout());
        for (int p = 0; p < editor->features.size(); ++p) {
            QCOMPARE(editor->buttonCode(p, 0), 8 * p);
            QCOMPARE(editor->buttonCode(p, 1), 8 * p);
            QCOMPARE(editor->buttonCode(p, 4), 8 * p);
            for (const char *prefix :
                { "butRightMinus", "butRightPlus", "paramIndicator", "paramName" })
                QVERIFY(editor->findChild<QWidget *>(prefix + QString::number(8 * p)));
            QVERIFY(!editor->findChild<QWidget *>("butLeftMinus" + QString::number(8 * p)));
            QCOMPARE(grid->itemAtPosition(2 + p, 0), nullptr);
        }
        // The link button, its lines and the left heading still exist but are hidden, so code that
        // looks them up by name finds them with one instrument too.
        for (const char *name : { "butLinked", "lineLinked", "lineUnLinked", "lblLeft" })
            QVERIFY2(editor->findChild<QWidget *>(name)->isHidden(), name);
        QVERIFY(editor->findChild<QWidget *>("lblRight")->isVisible());
        QVERIFY(editor->findChild<QPushButton *>("butLinked")->text().isEmpty());
        QVERIFY(!saveScreenshot(*editor, "configeditor-right-only").isEmpty());
    }

    // Rows follow the model's list, a grid row left empty for a name without
    // a feature, which is reported once.
    void listedNamesPlaceTheRows()
    {
        simulate(glb_data.ha1, 21, 3, { "VC_Mode=1" });
        openEditor();
        auto *grid = qobject_cast<QGridLayout *>(editor->layout());
        const struct {
            int row;
            const char *name;
        } rows[] = { { 2, "VC Mode" }, { 4, "Auto Save Program & VC" }, { 5, "VC Enable" } };
        // The list 'VC_Mode','Nothing','Auto_Save','VC_Enable' maps to rows 2, 3, 4 and 5.
        // "Nothing" matches no feature, yet it uses up row 3.
        for (const auto &row : rows) {
            QLayoutItem *item = grid->itemAtPosition(row.row, 3);
            QVERIFY(item);
            QCOMPARE(qobject_cast<QLabel *>(item->widget())->text(), QString(row.name));
        }
        QVERIFY(!grid->itemAtPosition(3, 3));
        QVERIFY(!grid->itemAtPosition(3, 0));
        // Comparing the whole log, not just searching it, makes a second report of the same name
        // fail the case.
        QCOMPARE(records("ConfigParams.log"),
            QStringList { "Config Parameter: Nothing from XML not found" });
    }

    void headerFollowsTheTuningScreen_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<QString>("leftName");
        QTest::newRow("linked") << true << true << "Linked"
                                << "Left";
        QTest::newRow("unlinked") << false << true << "UnLinked"
                                  << "Left";
        // The ear order changes the headings alone: the left column stays with slot 0 but is
        // headed "Right".
        QTest::newRow("right ear first") << true << false << "Linked"
                                         << "Right";
    }
    void headerFollowsTheTuningScreen()
    {
        QFETCH(bool, linked);
        QFETCH(bool, leftEarFirst);
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        simulate(glb_data.ha2, 21, 1, { "VC_Mode=1" });
        // Link state and ear order are set before opening, as the header is checked without any
        // refresh in between.
        window->tuningScreen()->setUnlinked(!linked);
        window->isLeftEarFirst = leftEarFirst;
        openEditor();
        auto *button = editor->findChild<QPushButton *>("butLinked");
        QVERIFY(button->isVisible());
        QTEST(button->text(), "buttonText");
        QCOMPARE(editor->isLinked(), linked);
        QCOMPARE(window->tuningScreen()->linked, linked);
        QCOMPARE(editor->findChild<QLabel *>("lineLinked")->isVisible(), linked);
        QCOMPARE(editor->findChild<QLabel *>("lineUnLinked")->isVisible(), !linked);
        QTEST(editor->findChild<QLabel *>("lblLeft")->text(), "leftName");
        QCOMPARE(editor->findChild<QLabel *>("lblRight")->text(),
            QString(leftEarFirst ? "Right" : "Left"));
        // The user's click swaps the state, the button's text and the line shown.
        QTest::mouseClick(button, Qt::LeftButton);
        // The state is kept by the tuning screen, not by the editor alone, so the click has to
        // reach it; otherwise the page and the editor would disagree about linked steps.
        QCOMPARE(window->tuningScreen()->linked, !linked);
        QCOMPARE(button->text(), QString(linked ? "UnLinked" : "Linked"));
        QCOMPARE(editor->findChild<QLabel *>("lineLinked")->isVisible(), !linked);
        QCOMPARE(editor->findChild<QLabel *>("lineUnLinked")->isVisible(), linked);
    }

    void valuesFollowTheConfiguration_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<int>("stored");
        const QStringList sixSteps { "Max", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB" };
        // Six texts have the indexes 0 to 5, so the stored 9 is out of range. Opening the editor
        // shows the last text and also brings the stored value down to 5.
        QTest::newRow("Velion6 start-up beyond the texts")
            << 1001 << 1
            << QStringList { "VC_Mode=1", "VC_DigitalNumSteps=0", "VC_DigitalStepSize=0",
                   "VC_StartUp=9" }
            << "VC_StartUp" << sixSteps << 5 << true << true << 5;
        // While the instrument saves automatically the position has no effect: the box offers a
        // single disabled text, but the stored 3 is kept, not replaced by the shown index 0. In
        // this row the step buttons are disabled as well, unlike in the other inactive rows.
        QTest::newRow("Velion8 power-on position kept while saving automatically")
            << 23 << 1 << QStringList { "VC_Mode=1", "AutoSave_Enable=1", "VC_Digital_Startup=3" }
            << "VC_Digital_Startup" << QStringList { "NOT ACTIVE" } << 0 << false << false << 3;
        QTest::newRow("Velion8 power-on program while saving automatically")
            << 23 << 1 << QStringList { "VC_Mode=2", "AutoSave_Enable=1", "PGM_Startup=1" }
            << "PGM_Startup" << QStringList { "NOT ACTIVE" } << 0 << false << true << 1;
        // number_of_programs holds one less than the number of programs, so 2 gives three texts,
        // and the zero-based PGM_Startup=1 selects the text "2".
        QTest::newRow("Velion8 power-on program of three programs")
            << 23 << 1
            << QStringList { "VC_Mode=2", "AutoSave_Enable=0", "number_of_programs=2",
                   "PGM_Startup=1" }
            << "PGM_Startup" << QStringList { "1", "2", "3" } << 1 << true << true << 1;
        QTest::newRow("Velion4 start-up while saving automatically")
            << 21 << 1 << QStringList { "VC_Mode=1", "Auto_Save=1", "VC_Startup=2" } << "VC_Startup"
            << QStringList { "NOT AVAILABLE" } << 0 << false << true << 2;
        QTest::newRow("Velion4 power-on program while saving automatically")
            << 21 << 1 << QStringList { "VC_Mode=1", "Auto_Save=1", "Program_StartUp=2" }
            << "Program_StartUp" << QStringList { "NOT AVAILABLE" } << 0 << false << true << 2;
        QTest::newRow("Cadmo start-up without a digital source")
            << 10 << 1 << QStringList { "VC_MAP=1", "VC_Startup=8" } << "VC_Startup"
            << QStringList { "NOT ACTIVE" } << 0 << false << true << 8;
        // Threshold stores the shown value itself, not an index. From 45 in steps of 5, the value
        // 60 is at (60 - 45) / 5 = 3.
        QTest::newRow("Halcyra threshold by its step")
            << 18 << 4 << QStringList { "Threshold=60" } << "Threshold"
            << QStringList { "45", "50", "55", "60", "65", "70", "75" } << 3 << true << true << 60;
    }
    void valuesFollowTheConfiguration()
    {
        QFETCH(int, family);
        QFETCH(int, model);
        QFETCH(QStringList, settings);
        QFETCH(QString, key);
        simulate(glb_data.ha1, family, model, settings);
        openEditor();
        // The key is turned into a position first because the controls carry no key in their
        // names. The slot-0 box and its minus button share the number 8 x position.
        const int position = positionOf(key, 0);
        auto *box = editor->findChild<QComboBox *>(QString("paramIndicator%1").arg(8 * position));
        QVERIFY(box);
        QTEST(itemsOf(*box), "items");
        QTEST(box->currentIndex(), "index");
        QTEST(box->isEnabled(), "boxEnabled");
        QTEST(editor->findChild<QPushButton *>(QString("butLeftMinus%1").arg(8 * position))
                  ->isEnabled(),
            "buttonsEnabled");
        // Read after the editor has opened, so it shows whether merely displaying the value
        // changed it.
        QTEST(glb_data.ha1.configMap[family][key], "stored");
    }

    void longTextsWidenTheList()
    {
        simulate(glb_data.ha1, 23, 1, { "VC_Mode=1", "VC_Digital_Numsteps=0" });
        openEditor();
        // The policy is that of the box's drop-down view, not of the box, as it is the open list
        // that has to fit the text. The short step counts serve as the opposite case.
        const auto policyOf = [this](const char *key) {
            const QString name = QString("paramIndicator%1").arg(8 * positionOf(key, 0));
            return editor->findChild<QComboBox *>(name)->view()->sizePolicy().horizontalPolicy();
        };
        // "Press Beeps with Min & Max Voice Prompts" has 40 characters.
        QCOMPARE(policyOf("VC_Prompt_Mode"), QSizePolicy::MinimumExpanding);
        QVERIFY(policyOf("VC_Digital_Numsteps") != QSizePolicy::MinimumExpanding);
    }

    // Velion8 rows by the volume-control mode; the mode is changed in the editor.
    void velion8RowsFollowTheMode()
    {
        simulate(glb_data.ha1, 23, 5, { "VC_Mode=0", "AutoSave_Enable=0" });
        openEditor();
        // The name label stands for its row. With slot 0 filled its number is 8 x (position + 4),
        // even when there is no second instrument.
        const auto visible = [this](const QString &key) {
            return editor
                ->findChild<QWidget *>(QString("paramName%1").arg(8 * (positionOf(key, 0) + 4)))
                ->isVisible();
        };
        const auto autoSaveName = [this]() {
            return editor
                ->findChild<QLabel *>(
                    QString("paramName%1").arg(8 * (positionOf("AutoSave_Enable", 0) + 4)))
                ->text();
        };
        QVERIFY(visible("VC_Analog_Range"));
        QVERIFY(!visible("VC_Digital_Numsteps"));
        QCOMPARE(autoSaveName(), QString("Auto Save Program"));
        clickButton("butLeftPlus", positionOf("VC_Mode", 0));
        QCOMPARE(glb_data.ha1.configMap[23]["VC_Mode"], 1);
        QVERIFY(!visible("VC_Analog_Range"));
        QVERIFY(visible("VC_Digital_Numsteps"));
        QCOMPARE(autoSaveName(), QString("Auto Save VC and Program"));
        QVERIFY(!saveScreenshot(*editor, "configeditor-velion8-digital").isEmpty());
    }

    // Velion4 features come and go with the mode: the rows follow the list, so
    // each row's controls still step the feature its name shows.
    void rowsFollowAListThatChanges()
    {
        simulate(glb_data.ha1, 21, 6, { "VC_Mode=0", "Tone_Level=1" });
        openEditor();
        QVERIFY(layoutOf(*editor).contains("VC_AnalogRange/0"));
        QVERIFY(!layoutOf(*editor).contains("VC_Startup/0"));
        clickButton("butLeftPlus", positionOf("VC_Mode", 0));
        QVERIFY(!layoutOf(*editor).contains("VC_AnalogRange/0"));
        QVERIFY(layoutOf(*editor).contains("VC_Startup/0"));
        // The rows that the mode shows are named after their features.
        const QMap<QString, QString> names { { "Tone_Level", "Tone Level" },
            { "VC_Mode", "VC Mode" }, { "VC_Startup", "VC Start Up Position" } };
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            auto *label = editor->findChild<QLabel *>(
                QString("paramName%1").arg(8 * (positionOf(it.key(), 0) + 4)));
            QVERIFY2(label, qPrintable(it.key()));
            QCOMPARE(label->text(), it.value());
        }
        clickButton("butLeftPlus", positionOf("VC_Startup", 0));
        // All three values are compared because a control with an outdated number would step a
        // neighbour, VC_Mode or Tone_Level, in place of VC_Startup.
        QCOMPARE(glb_data.ha1.configMap[21]["VC_Startup"], 1);
        QCOMPARE(glb_data.ha1.configMap[21]["VC_Mode"], 1);
        QCOMPARE(glb_data.ha1.configMap[21]["Tone_Level"], 1);
    }

    void steppingStaysWithinEachSide_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("rightAfter");
        QTest::newRow("unlinked minus at the minimum")
            << false << "butLeftMinus" << 0 << 2 << 0 << 2;
        QTest::newRow("unlinked plus on the right") << false << "butRightPlus" << 1 << 1 << 1 << 2;
        // In a linked step each side stops at its own limit without holding the other back: the
        // left stays at 3 while the right goes from 1 to 2.
        QTest::newRow("linked plus, left at the maximum")
            << true << "butRightPlus" << 3 << 1 << 3 << 2;
        QTest::newRow("linked minus keeps the difference")
            << true << "butLeftMinus" << 2 << 1 << 1 << 0;
        QTest::newRow("linked minus, right at the minimum")
            << true << "butLeftMinus" << 3 << 0 << 2 << 0;
    }
    void steppingStaysWithinEachSide()
    {
        QFETCH(bool, linked);
        QFETCH(QString, button);
        QFETCH(int, left);
        QFETCH(int, right);
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1", QString("Tone_Level=%1").arg(left) });
        simulate(glb_data.ha2, 21, 1, { "VC_Mode=1", QString("Tone_Level=%1").arg(right) });
        window->tuningScreen()->setUnlinked(!linked);
        // Clearing the history before the editor opens gives the counts at the end of this case a
        // fixed start.
        window->undo.reset();
        openEditor();
        QSignalSpy published(window.get(), &MainWindow::populateUndoStack);
        // Removed after opening and before the click, so that a record found later can only come
        // from the step.
        QFile::remove("leftUi--GenericAmp.log");
        // A slot-1 feature comes right after its slot-0 partner, so the right buttons carry the
        // next position's number.
        const int position = positionOf("Tone_Level", 0) + (button.startsWith("butRight") ? 1 : 0);
        clickButton(button, position);
        QTEST(glb_data.ha1.configMap[21]["Tone_Level"], "leftAfter");
        QTEST(glb_data.ha2.configMap[21]["Tone_Level"], "rightAfter");
        // The click publishes the undo state exactly once, also when a linked step changes two
        // instruments and when the limit lets nothing change.
        QCOMPARE(published.count(), 1);
        // A value that stays the same must not be written to the instrument. In the row with the
        // left at its maximum 3, the left log has no such record although the right side moves.
        QCOMPARE(records("leftUi--GenericAmp.log").filter("set_a_config(Tone_Level").isEmpty(),
            left == glb_data.ha1.configMap[21]["Tone_Level"]);
        const QString leftBox = QString("paramIndicator%1").arg(8 * positionOf("Tone_Level", 0));
        QCOMPARE(editor->findChild<QComboBox *>(leftBox)->currentIndex(),
            glb_data.ha1.configMap[21]["Tone_Level"]);
        // A step that changes at least one side makes the count 2, and a linked step over both
        // sides still counts as one; without any change it stays at 1.
        QCOMPARE(window->undo.undoCount(),
            left == glb_data.ha1.configMap[21]["Tone_Level"]
                    && right == glb_data.ha2.configMap[21]["Tone_Level"]
                ? 1
                : 2);
    }

    // Model 2 has no volume control, so slot 1 lacks this feature although its configMap holds the
    // key. The linked step must then change the first instrument alone and cope with the missing
    // partner.
    void linkedStepWithoutTheSecondFeature()
    {
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1", "VC_Beep_Enable=0" });
        simulate(glb_data.ha2, 21, 2, { "VC_Mode=1", "VC_Beep_Enable=0" });
        window->tuningScreen()->setUnlinked(false);
        openEditor();
        QVERIFY(editor->isLinked());
        clickButton("butLeftPlus", positionOf("VC_Beep_Enable", 0));
        QCOMPARE(glb_data.ha1.configMap[21]["VC_Beep_Enable"], 1);
        QCOMPARE(glb_data.ha2.configMap[21]["VC_Beep_Enable"], 0);
    }

    // The last start-up text is the highest step: nothing beyond it reaches the
    // instrument.
    void noStepBeyondTheLastText()
    {
        simulate(glb_data.ha1, 21, 1,
            { "VC_Mode=1", "VC_DigitalNumSteps=0", "VC_DigitalStepSize=1", "VC_Startup=5" });
        openEditor();
        // 5 is the index of the last text, so plus leaves it alone; the minus that follows shows
        // that the feature can still be stepped, to 4.
        clickButton("butLeftPlus", positionOf("VC_Startup", 0));
        QCOMPARE(glb_data.ha1.configMap[21]["VC_Startup"], 5);
        clickButton("butLeftMinus", positionOf("VC_Startup", 0));
        QCOMPARE(glb_data.ha1.configMap[21]["VC_Startup"], 4);
    }

    void valueChoice_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("rightAfter");
        QTest::newRow("linked makes both equal") << true << 2;
        QTest::newRow("unlinked changes one side") << false << 0;
    }
    void valueChoice()
    {
        QFETCH(bool, linked);
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1", "Tone_Level=3" });
        simulate(glb_data.ha2, 21, 1, { "VC_Mode=1", "Tone_Level=0" });
        window->tuningScreen()->setUnlinked(!linked);
        openEditor();
        auto *box = editor->findChild<QComboBox *>(
            QString("paramIndicator%1").arg(8 * positionOf("Tone_Level", 0)));
        // QComboBox sends activated() for a user's choice but not when code sets the index, so the
        // signal is emitted directly. Linked, the choice gives both sides the same value, 3 and 0
        // both becoming 2, whereas the linked buttons move each side by one step.
        emit box->activated(2);
        QCOMPARE(glb_data.ha1.configMap[21]["Tone_Level"], 2);
        QTEST(glb_data.ha2.configMap[21]["Tone_Level"], "rightAfter");
        QCOMPARE(box->currentIndex(), 2);
    }

    void choiceByTheFeaturesStep()
    {
        simulate(glb_data.ha1, 18, 4, { "Threshold=45" });
        openEditor();
        auto *box = editor->findChild<QComboBox *>(
            QString("paramIndicator%1").arg(8 * positionOf("Threshold", 0)));
        // The chosen index is converted by the feature's step before it is stored: 45 + 3 x 5 =
        // 60.
        emit box->activated(3);
        QCOMPARE(glb_data.ha1.configMap[18]["Threshold"], 60);
    }

    // A VarnellEG whose analog volume control has the range of 10 dB: the
    // digital mode chosen holds the step at 3 dB, told by the ear, in the
    // choice's own step, whose undo gives back the analog range.
    void aModeThatDoesNotTakeTheStepSizeHoldsItInItsStep()
    {
        simulate(glb_data.ha1, 19, 7, { "VC_MAP=1", "VC_Mode=0", "VC_Stepsize=4" });
        window->undo.reset();
        openEditor();
        const auto valueBox = [this](const char *key) {
            return editor->findChild<QComboBox *>(
                QString("paramIndicator%1").arg(8 * positionOf(key, 0)));
        };
        QCOMPARE(valueBox("VC_Stepsize")->currentText(), QString("10 dB"));
        // One choice changes two values here: the mode goes to 1 and the step size from 4 to 2,
        // shown as "3 dB". The message box this raises is answered by the script, so the call
        // returns.
        emit valueBox("VC_Mode")->activated(1);
        QCOMPARE(glb_data.ha1.configMap[19]["VC_Mode"], 1);
        QCOMPARE(glb_data.ha1.configMap[19]["VC_Stepsize"], 2);
        QCOMPARE(MsgBoxScript::shownTitles(),
            QStringList { "Left Instrument Volume Control Step Changed" });
        QCOMPARE(window->undo.undoCount(), 2);
        QCOMPARE(valueBox("VC_Stepsize")->currentText(), QString("3 dB"));
        // A single undo has to bring back both values. Were the step size recorded as a step of
        // its own, the mode would still be 1 or the size still 2 after it.
        window->on_action_Undo_triggered();
        QCOMPARE(glb_data.ha1.configMap[19]["VC_Mode"], 0);
        QCOMPARE(glb_data.ha1.configMap[19]["VC_Stepsize"], 4);
    }

    void windowMovesByWheelAndRightDrag()
    {
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        openEditor();
        editor->move(200, 300);
        const struct {
            // The window moves vertically by a tenth of the wheel's delta, cut towards zero: 120
            // gives 12, 9 gives 0, and -259 gives -25, from 300 to 275. Each turn starts where the
            // one before left the window, so the order of the entries matters.
            int delta;
            int y;
        } turns[] = { { 120, 312 }, { -120, 300 }, { 9, 300 }, { -259, 275 } };
        for (const auto &turn : turns) {
            QWheelEvent wheel(QPointF(5, 5), QPointF(editor->mapToGlobal(QPoint(5, 5))), QPoint(),
                QPoint(0, turn.delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(editor, &wheel);
            QCOMPARE(editor->y(), turn.y);
            QCOMPARE(editor->x(), 200);
        }
        // The press is 10 pixels inside the frame's corner, and the drag keeps that distance: with
        // the pointer at start + (30, 40) the corner is at start + (20, 30).
        const QPoint start = editor->frameGeometry().topLeft() + QPoint(10, 10);
        mouse(QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseMove, start + QPoint(30, 40), Qt::NoButton, Qt::RightButton);
        QCOMPARE(editor->frameGeometry().topLeft(), start + QPoint(20, 30));
        // A left press ends the drag; the left button has no drag of its own.
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
        const QPoint kept = editor->pos();
        mouse(QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton, Qt::RightButton);
        mouse(QEvent::MouseMove, start + QPoint(70, 70), Qt::NoButton, Qt::LeftButton);
        // Neither move may shift the window: the first reports the right button as held, but its
        // drag has ended, and the second holds the left button, which drags nothing.
        QCOMPARE(editor->pos(), kept);
    }

    // Shown again where a larger monitor left it, the window comes whole onto
    // the screen there is.
    void aWindowOffTheScreenOpensOnIt()
    {
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        openEditor();
        editor->hide();
        // The window is moved while hidden, so the correction has to happen on showing.
        editor->move(3000, 100);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        const QString fault = offScreenFault(*editor);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void closingKeepsTheGeometryAndAsksForDeletion_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Escape") << 0;
        QTest::newRow("close button") << 1;
        QTest::newRow("hidden") << 2;
    }
    void closingKeepsTheGeometryAndAsksForDeletion()
    {
        QFETCH(int, how);
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        openEditor();
        // Key events go to the active window, so the Escape row needs the editor to be active
        // first.
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QSignalSpy asked(editor.data(), &ConfigEditor::deleteConfigEditor);
        if (how == 0)
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (how == 1)
            editor->close();
        else
            editor->hide();
        // Closing also hides the window, so exactly one request shows that the two paths do not
        // both ask for deletion.
        QCOMPARE(asked.count(), 1);
        QVERIFY(editor->isHidden());
        // Compared after the window is hidden, so the stored geometry has to be the final one
        // whichever way it was closed.
        QCOMPARE(openUserSettings()->value("ConfigEditor/geometry").toByteArray(),
            editor->saveGeometry());
    }

    // The tuning screen's editor closes itself from its own hiding: closed
    // from the screen, it goes and the screen opens a new one.
    void theTuningScreensEditorGoesOnceClosed()
    {
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        Tuning *tuning = window->tuningScreen();
        tuning->createConfigEditor();
        const QPointer<ConfigEditor> opened = window->findChild<ConfigEditor *>();
        QVERIFY(opened && opened->isVisible());
        tuning->deleteConfigEditor();
        QVERIFY(opened->isHidden());
        // The editor is deleted through a deferred event, which would wait for a return to the
        // event loop. Sending it here makes the deletion happen now, and the QPointer turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!opened);
        tuning->createConfigEditor();
        QCOMPARE(window->findChildren<ConfigEditor *>().size(), 1);
    }

    // The tuning screen's editor shows the features of the instruments that a
    // change of instruments leaves.
    void theTuningScreensEditorFollowsAnInstrumentChange_data() { addInstrumentChangeSenders(); }
    void theTuningScreensEditorFollowsAnInstrumentChange()
    {
        QFETCH(InstrumentChangeFrom, sender);
        simulate(glb_data.ha1, 21, 6, { "VC_Mode=0", "Tone_Level=1" });
        window->tuningScreen()->createConfigEditor();
        const QPointer<ConfigEditor> opened = window->findChild<ConfigEditor *>();
        QVERIFY(layoutOf(*opened).contains("VC_AnalogRange/0"));
        // Writing to configMap directly tells the editor nothing, so it still shows the analog
        // features until the change is announced by the row's sender.
        glb_data.ha1.configMap[21]["VC_Mode"] = 1;
        announceInstrumentChange(*window, sender);
        QVERIFY(!layoutOf(*opened).contains("VC_AnalogRange/0"));
        QVERIFY(layoutOf(*opened).contains("VC_Startup/0"));
    }

    // A warning that belongs to the editor opens over it while it is open on
    // the tuning page with automatic writing on, otherwise over the window.
    void aWarningForTheEditorOpensOverItOnTheTuningPage_data()
    {
        QTest::addColumn<bool>("tuningPage");
        QTest::addColumn<int>("autoLoad");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<bool>("overEditor");
        QTest::newRow("tuning page, automatic writing") << true << 1 << true << true;
        QTest::newRow("without automatic writing") << true << 0 << true << false;
        QTest::newRow("another page") << false << 1 << true << false;
        QTest::newRow("editor closed") << true << 1 << false << false;
    }
    void aWarningForTheEditorOpensOverItOnTheTuningPage()
    {
        QFETCH(bool, tuningPage);
        QFETCH(int, autoLoad);
        QFETCH(bool, editorOpen);
        QFETCH(bool, overEditor);
        window->show();
        if (tuningPage)
            window->when_butTuning_clicked();
        Tuning *tuning = window->tuningScreen();
        if (editorOpen)
            tuning->createConfigEditor();
        glb_data.autoLoad = autoLoad;
        // Drops any boxes shown while the page and the editor were opened, so the list below holds
        // just the warning under test.
        MsgBoxScript::clear();
        glb_data.screens().warning("Cadmo_SetVC_Start", "Right Instrument Volume Changed", "text",
            false, ScreenServices::Over::ConfigEditorOnTuningPage);
        glb_data.autoLoad = 0;
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        // With the editor closed configEditor is null, and that row expects the window as parent.
        // The casts give both branches the common type QWidget.
        QWidget *expected = overEditor ? static_cast<QWidget *>(tuning->configEditor)
                                       : static_cast<QWidget *>(window.get());
        QCOMPARE(MsgBoxScript::shown()[0].parent, expected);
    }

    // The user's closing of the tuning screen's editor ends it for the screen:
    // the screen's next opening makes a new one.
    void theTuningScreenForgetsItsEditorClosedByTheUser()
    {
        Tuning *tuning = window->tuningScreen();
        tuning->createConfigEditor();
        const QPointer<ConfigEditor> opened = tuning->configEditor;
        QVERIFY(opened && opened->isVisible());
        opened->close();
        // The screen's pointer has to be null as soon as close() returns, without waiting for the
        // event loop. The object itself may still exist and await its deletion, so hidden or gone
        // are both accepted below.
        QVERIFY(!tuning->configEditor);
        QVERIFY(opened.isNull() || opened->isHidden());
        tuning->createConfigEditor();
        QVERIFY(tuning->configEditor && tuning->configEditor != opened);
    }

    // The undo of a step made in the tuning screen's editor shows the values
    // and rows of before the step.
    void theTuningScreensEditorFollowsAnUndo()
    {
        simulate(glb_data.ha1, 21, 6, { "VC_Mode=0", "Tone_Level=1" });
        // Makes the simulated values the starting point of the history, so the undo leads back to
        // VC_Mode=0.
        window->resetUndoHistory();
        window->tuningScreen()->createConfigEditor();
        // The tuning screen's editor goes with the screen, not with the case.
        const struct Lent {
            // Borrows the member so that clickButton() and positionOf() work on the tuning
            // screen's editor. The destructor clears it on any way out, including the early return
            // of a failed QVERIFY, so cleanup() deletes null and the editor is left to its owner.
            QPointer<ConfigEditor> &editor;
            ~Lent() { editor = nullptr; }
        } lent { editor = window->findChild<ConfigEditor *>() };
        clickButton("butLeftPlus", positionOf("VC_Mode", 0));
        QVERIFY(layoutOf(*editor).contains("VC_Startup/0"));
        window->findChild<QAction *>("action_Undo")->trigger();
        QCOMPARE(glb_data.ha1.configMap[21]["VC_Mode"], 0);
        QVERIFY(layoutOf(*editor).contains("VC_AnalogRange/0"));
        QVERIFY(!layoutOf(*editor).contains("VC_Startup/0"));
    }

    void backgroundFromTheStyleSheet_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("file name") << "style/back.png" << true;
        QTest::newRow("file name in quotes") << "\"style/back.png\"" << false;
    }
    void backgroundFromTheStyleSheet()
    {
        QFETCH(QString, url);
        // The picture and the style sheet have to exist before the editor opens. PNG keeps colours
        // exactly, so the drawn pixel can be compared for equality.
        QDir().mkpath("style");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 40));
        QVERIFY(picture.save("style/back.png"));
        writeFile(
            "style/tuning.css", QString("#ConfigEditor { image: url(%1); }").arg(url).toUtf8());
        simulate(glb_data.ha1, 21, 1, { "VC_Mode=1" });
        openEditor();
        // The path is returned just as written, quotes included. The quoted one names no existing
        // file, so nothing is drawn in that row.
        QCOMPARE(editor->backgroundImagePath(), url);
        // The pixel is taken near the lower right corner, far outside 8 x 8 pixels, so the picture
        // has to cover the whole background.
        const QImage drawn = editor->grab().toImage();
        QTEST(drawn.pixelColor(drawn.width() - 3, drawn.height() - 3) == QColor(200, 30, 40),
            "drawn");
    }

private:
    // The constructor shows the window itself, which the check confirms. A failing QVERIFY returns
    // from this helper alone, and the calling case goes on.
    void openEditor()
    {
        editor = new ConfigEditor(window.get());
        QVERIFY(editor->isVisible());
    }
    int positionOf(const QString &key, int slot) const
    {
        for (int p = 0; p < editor->features.size(); ++p) {
            if (editor->features[p].key == key && editor->features[p].slot == slot)
                return p;
        }
        // qFatal ends the program, so a wrong key is never mistaken for position -1; the return
        // only satisfies the compiler.
        qFatal("no feature %s", qPrintable(key));
        return -1;
    }
    void clickButton(const QString &prefix, int position)
    {
        // The position has to fit the side named in the prefix: a left button takes the slot-0
        // feature's position, a right one the slot-1 feature's. click() runs the handlers before
        // it returns and does nothing on a disabled button.
        auto *button = editor->findChild<QPushButton *>(prefix + QString::number(8 * position));
        if (!button)
            qFatal("no button %s%d", qPrintable(prefix), 8 * position);
        button->click();
    }
    // Sends the event straight to the editor with matching local and global points, so the real
    // pointer plays no part. For a move, button is NoButton and buttons tells what is held.
    void mouse(
        QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(
            type, editor->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(editor, &event);
    }

    UiScratchFolder scratch;
    std::unique_ptr<MainWindow> window;
    // A QPointer turns null when the window deletes the editor as its child, so cleanup() cannot
    // delete it twice.
    QPointer<ConfigEditor> editor;
};

// Supplies main() with an application object and runs the cases. The class is declared in a source
// file, so its moc output has to be included below, after the declaration.
QTEST_MAIN(ConfigEditorTest)
#include "configeditor_test.moc"
