#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/quilldata.h"
#include "catalogue/ampparameter.h"
#include "catalogue/ampparamlookups.h"
#include "catalogue/ampparamvalidate.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/mainconnection.h"
#include "database/sessionwriter.h"
#include "fitting/fittingfamily.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "platform/halcyra450sim/halcyra450instrument.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/ui/fittingroad.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/slotfitting.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/undo.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// A simulated instrument on its channel, its memory word by word, and the
// program it plays (-1 before any switch).
struct Placed {
    std::shared_ptr<void> instrument;
    std::function<std::vector<uint32_t>()> memory;
    std::function<int()> audioProgram;
};

// The areas that an instrument keeps beside its memory image and a write
// reaches: its configuration (Velion6), its manufacturer data with the tube
// and tip (Velion4, Velion6) or its area of them (VarnellEG).
template <typename T, typename = void> constexpr bool keepsConfig = false;
template <typename T>
constexpr bool keepsConfig<T, std::void_t<decltype(std::declval<T &>().config)>> = true;
template <typename T, typename = void> constexpr bool keepsMda = false;
template <typename T>
constexpr bool keepsMda<T, std::void_t<decltype(std::declval<T &>().mda)>> = true;
template <typename T, typename = void> constexpr bool keepsArea = false;
template <typename T>
constexpr bool keepsArea<T, std::void_t<decltype(std::declval<T &>().area)>> = true;

template <typename Instrument> std::vector<uint32_t> wordsOf(const Instrument &instrument)
{
    std::vector<uint32_t> words(instrument.memory.begin(), instrument.memory.end());
    const auto add
        = [&words](const auto &area) { words.insert(words.end(), area.begin(), area.end()); };
    if constexpr (keepsConfig<Instrument>)
        add(instrument.config);
    if constexpr (keepsMda<Instrument>)
        add(instrument.mda);
    if constexpr (keepsArea<Instrument>)
        add(instrument.area);
    return words;
}

template <typename Instrument> Placed placed(std::shared_ptr<Instrument> instrument)
{
    return { instrument, [instrument] { return wordsOf(*instrument); },
        [instrument] { return instrument->audioProgram; } };
}

template <typename Instrument, typename Prepare> Placed place(int channel, Prepare prepare)
{
    auto instrument = std::make_shared<Instrument>(channel);
    prepare(*instrument);
    return placed(instrument);
}

Placed placeVelion16(int channel)
{
    auto instrument = std::make_shared<platform::Velion16Instrument>(channel);
    const uint32_t identity[8] = { 24, 0x00020103, (240u << 16) | 0x1005, 0x00020001, 0x00040003,
        0x00060005, 0x00080007, 0x002B0009 };
    instrument->install();
    instrument->setIdentity(identity);
    return { instrument,
        [instrument] {
            std::vector<uint32_t> words;
            for (int page = 0; page < platform::Velion16Instrument::pageCount; ++page)
                for (int w = 0; w < platform::Velion16Instrument::pageWords(page); ++w)
                    words.push_back(instrument->word(page, w));
            return words;
        },
        [instrument] { return int(instrument->liveProgram); } };
}

// A delivered family's instrument of a shipped model on a channel, carrying the
// model id in the identity word the family keeps it in.
struct DeliveredFamily {
    const char *name;
    int ampType;
    std::function<Placed(int channel)> place;
};

const DeliveredFamily families[] = {
    { "Brisko", 7,
        [](int channel) {
            return place<platform::BriskoInstrument>(channel, [](auto &i) {
                slotinstruments::prepareBrisko(i);
                i.manufacturing[4] = 70;
                i.writeManufacturingChecksum();
            });
        } },
    { "Halcyra", 18,
        [](int channel) {
            return place<platform::HalcyraInstrument>(channel, [](auto &i) {
                slotinstruments::prepareTarnFrames(i, 18);
                i.manufacturing[4] = 180;
                i.writeManufacturingChecksum();
            });
        } },
    { "Halcyra450", 8,
        [](int channel) {
            return place<platform::Halcyra450Instrument>(channel, [](auto &i) {
                i.install();
                i.writeImageChecksum();
                i.manufacturing
                    = { 0x0005, 0x0203, 0x0008, 0x0007, 80, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x2A, 0 };
                i.writeManufacturingChecksum();
            });
        } },
    { "TarnNR", 16,
        [](int channel) {
            return place<platform::TarnNRInstrument>(channel, [](auto &i) {
                slotinstruments::prepareTarnFrames(i, 16);
                i.manufacturing[4] = 160;
                i.writeManufacturingChecksum();
            });
        } },
    { "VarnellEG", 19,
        [](int channel) {
            return place<platform::VarnellEGInstrument>(channel, [](auto &i) {
                slotinstruments::prepareVarnellEG(i);
                i.area[2] = 190;
                i.writeAreaChecksum();
            });
        } },
    { "Velion4", 21,
        [](int channel) {
            return place<platform::Velion4Instrument>(
                channel, [](auto &i) { slotinstruments::prepareVelion(i, 21, 210); });
        } },
    { "Velion6", 1001,
        [](int channel) {
            return place<platform::Velion6Instrument>(
                channel, [](auto &i) { slotinstruments::prepareVelion(i, 20, 200); });
        } },
    { "Velion8", 23,
        [](int channel) {
            return place<platform::Velion8Instrument>(channel, [](auto &i) {
                slotinstruments::prepareVelion8(i);
                i.manufacturing[3] = 230;
                i.writeManufacturingChecksum();
            });
        } },
    { "Velion16", 24, placeVelion16 },
};

// A shipped model with both tubes of a family whose shipped model in the list
// above has one.
const DeliveredFamily velion4Power
    = { "Velion4 Power", 21, [](int channel) {
           return place<platform::Velion4Instrument>(
               channel, [](auto &i) { slotinstruments::prepareVelion(i, 21, 212); });
       } };

const DeliveredFamily *familyNamed(const QString &name)
{
    for (const DeliveredFamily &family : families)
        if (name == family.name)
            return &family;
    return name == velion4Power.name ? &velion4Power : nullptr;
}

// The shipped models with trimmers, and the families whose instruments of
// that model the test places.
const std::pair<const char *, const char *> trimmerModels[]
    = { { "V4 Mini", "Velion4" }, { "V4 Power", "Velion4 Power" }, { "H2 Mini", "Halcyra" },
          { "H450 Comfort", "Halcyra450" }, { "TNR Quiet", "TarnNR" } };

// The ear hook's tubing type; the 3 mm vent, which takes the place of the
// open dome on it.
constexpr int earhook = 3;
constexpr short threeMmVent = 6;
constexpr short openDome = 7;

// The families whose libraries are not delivered, each with a model of its
// own in the model library: a behind-the-ear one for the thin tube and the
// ear hook, simulated on both sides.
struct SimulatedFamily {
    const char *name;
    int ampType;
    QString model() const { return QString(name) + " BTE"; }
    int modelId() const { return 9000 + ampType; }
};

const SimulatedFamily simulatedFamilies[] = { { "Cadmo", 10 }, { "Miravo", 20 }, { "Tarn", 9 },
    { "VX3", 6 }, { "VO1", 2 }, { "DO2", 5 }, { "DO2 Special", 1000 }, { "Calder", 100 } };

const SimulatedFamily *simulatedFamilyNamed(const QString &name)
{
    for (const SimulatedFamily &family : simulatedFamilies)
        if (name == family.name)
            return &family;
    return nullptr;
}

// The program folder's model library: the delivered one with a model of each
// simulated family.
void addSimulatedFamilies(const QString &programFolder)
{
    QFile delivered(QString(REAL_PROGRAM_DIR) + "/krt-conf.xml");
    QVERIFY(delivered.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(delivered.readAll());
    QString models;
    for (const SimulatedFamily &family : simulatedFamilies)
        models += QString("<family name=\"%1\"><model name=\"%2\"><amp-type>%3</amp-type>"
                          "<model-id>%4</model-id><style>BTE</style><mic>Directional</mic>"
                          "<receiver>Power Hook Low</receiver><receiver-thin-tube>V4 Thin"
                          "</receiver-thin-tube><telecoil>Coil</telecoil>"
                          "<multiple-receiver-models>1</multiple-receiver-models>"
                          "<TubingType>1</TubingType></model></family>")
                      .arg(family.name, family.model())
                      .arg(family.ampType)
                      .arg(family.modelId());
    QVERIFY(text.contains("</HA-library>"));
    text.replace("</HA-library>", models + "</HA-library>");
    const QString name = programFolder + "/krt-conf.xml";
    QFile::remove(name);
    QFile library(name);
    QVERIFY(library.open(QIODevice::WriteOnly));
    library.write(text.toUtf8());
}

int gainOf(const GenericAmp &amp, int program)
{
    return amp.get_a_param(program, fittingFamily(amp.ampType()).matrixGainKey);
}

QString inputOf(const GenericAmp &amp, int program)
{
    const QString key = fittingFamily(amp.ampType()).inputSelectionKey;
    return ampParamValueLabel(amp.ampType(), key, amp.get_a_param(program, key));
}

// What a slot read back from its instrument holds otherwise, and rightly: the
// quick-fit environment, which the instrument does not keep, and the words the
// instrument's checksums live in (Velion8's "reserved2", TarnNR's and
// Halcyra's "reserved4"), which the write sets.
const QStringList instrumentsOwnWords { "EnvMod", "reserved2", "reserved4" };

} // namespace

// The main window over instruments of the delivered families, driven through
// its widgets: what a page shows, refreshes or restores is what the slots and
// the instruments keep, and the instruments take only what the clinician chose.
class KeptValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(root.isValid());
        road.install(
            root.path() + "/" + QTest::currentTestFunction() + "-" + QTest::currentDataTag());
        MsgBoxScript::install();
    }
    void cleanup()
    {
        qInfo("%d values compared", compared);
        compared = 0;
        instruments.clear();
        road.uninstall();
        MsgBoxScript::uninstall();
    }

    void anUndoKeepsTheTelecoilProgramsGain_data() { telecoilFamilies(); }
    // Program 0 on the telecoil, quick fitted, turned down almost fully and written;
    // then the microphone chosen and undone on the tuning page: the program
    // is the telecoil one again with its gain, and so is the instrument after
    // the next write.
    void anUndoKeepsTheTelecoilProgramsGain()
    {
        QFETCH(QString, family);
        STEP(startWith(family));
        STEP(chooseInput(0, "Telecoil"));
        STEP(road.quickFitAll());
        STEP(turnDownAlmostFully());
        STEP(road.writeBothInstruments());
        const SlotState written[2] = { SlotState::of(glb_data.ha1), SlotState::of(glb_data.ha2) };
        const int gain = gainOf(glb_data.ha1, 0);

        STEP(chooseInput(0, "Front Mic"));
        QCOMPARE(inputOf(glb_data.ha1, 0), QString("Front Mic"));
        STEP(road.goToPage("btnTuning"));
        road.undo();
        QVERIFY(!saveScreenshot(*road.window, "kept-values-undone-input-" + family).isEmpty());
        QCOMPARE(inputOf(glb_data.ha1, 0), QString("Telecoil"));
        QCOMPARE(gainOf(glb_data.ha1, 0), gain);
        STEP(compareSlots(written));
        STEP(road.writeBothInstruments());
        STEP(readBack());
        QCOMPARE(gainOf(glb_data.ha1, 0), gain);
        STEP(compareSlots(written, instrumentsOwnWords));
    }

    void anUndoOfTheProgramCountKeepsTheAutomaticTelecoilProgram_data() { telecoilFamilies(); }
    // The automatic telecoil program shown and turned down almost fully on the tuning page, one
    // program more on the pre-fitting page, undone on the tuning page: both
    // slots hold what they held before the count changed.
    void anUndoOfTheProgramCountKeepsTheAutomaticTelecoilProgram()
    {
        QFETCH(QString, family);
        STEP(startWith(family));
        STEP(chooseProgramCount(0, 2));
        STEP(switchAutomaticTelecoil(0));
        STEP(road.quickFitAll());
        const int telecoil = glb_data.ha1.getProgramCount() - 1;
        QVERIFY(glb_data.ha1.isTelecoilProgram(telecoil));
        STEP(road.goToPage("btnTuning"));
        STEP(FittingRoad::choose(road.find<QComboBox>("cmbProgramHa1"), telecoil));
        QCOMPARE(glb_data.ha1.getActiveProgram(), telecoil);
        // The instrument keeps the automatic telecoil program in its last slot.
        const int played = instruments[0].audioProgram();
        STEP(turnDownAlmostFully());
        const SlotState before[2] = { SlotState::of(glb_data.ha1), SlotState::of(glb_data.ha2) };
        const int gain = gainOf(glb_data.ha1, telecoil);

        STEP(road.goToPage("btnPrefitting"));
        const int regular = glb_data.ha1.getProgramCountNonATC();
        STEP(chooseProgramCount(0, regular + 1));
        STEP(road.goToPage("btnTuning"));
        road.undo();
        QCOMPARE(glb_data.ha1.getProgramCountNonATC(), regular);
        QCOMPARE(gainOf(glb_data.ha1, telecoil), gain);
        STEP(compareSlots(before));
        // The automatic telecoil program is the last of the count given back:
        // switching to it plays the instrument's automatic telecoil program.
        STEP(FittingRoad::choose(road.find<QComboBox>("cmbProgramHa1"), 0));
        STEP(FittingRoad::choose(road.find<QComboBox>("cmbProgramHa1"), telecoil));
        QVERIFY(glb_data.ha1.isTelecoilProgram(glb_data.ha1.getActiveProgram()));
        QCOMPARE(instruments[0].audioProgram(), played);
        QCOMPARE(glb_data.ha1.getProgramCountNonATC(), regular);
        STEP(compareSlots(before));
    }

    void theAutomaticTelecoilProgramListensToTheTelecoil_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *name : { "Halcyra450", "Halcyra", "VarnellEG" })
            QTest::newRow(name) << QString(name);
    }
    // The automatic telecoil program listens to the family's own telecoil
    // input: its row says so, and it has the model's telecoil preamplifier
    // gain in the second preamplifier, where the microphone programs keep the
    // microphone's, also after the quick fit.
    void theAutomaticTelecoilProgramListensToTheTelecoil()
    {
        QFETCH(QString, family);
        STEP(startWith(family));
        STEP(chooseProgramCount(0, 2));
        STEP(switchAutomaticTelecoil(0));
        const int telecoil = glb_data.ha1.getProgramCount() - 1;
        QCOMPARE(telecoil, 2);
        QComboBox *row = nullptr;
        QTRY_VERIFY((row = panelChild<QComboBox>(0, "comboProgram2")) != nullptr);
        QCOMPARE(row->currentText(), QString("Telecoil"));
        QVERIFY(glb_data.ha1.isTelecoilProgram(telecoil));
        const GenericAmp &amp = glb_data.ha1;
        QVERIFY(amp.telecoilPreampGain != amp.preampGain);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(amp.get_a_param(telecoil, "preamp_gain1"), amp.telecoilPreampGain);
            QCOMPARE(amp.get_a_param(0, "preamp_gain1"), amp.preampGain);
            if (pass == 0)
                STEP(road.quickFitAll());
        }
    }

    // Velion4 keeps a power-on program among its regular programs only: with
    // the automatic telecoil as the third program, the finalization page
    // offers the first two, and the one chosen is the one the instrument holds
    // after the permanent write.
    void thePowerOnProgramIsOneTheInstrumentKeeps_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QString("de");
    }
    void thePowerOnProgramIsOneTheInstrumentKeeps()
    {
        QFETCH(QString, language);
        STEP(startWith("Velion4", language));
        for (int slot = 0; slot < 2; ++slot) {
            STEP(chooseProgramCount(slot, 2));
            STEP(switchAutomaticTelecoil(slot));
            QCOMPARE(glb_data.slot(slot).getProgramCount(), 3);
        }
        STEP(road.goToPage("btnFinalization_2"));
        for (int slot = 0; slot < 2; ++slot) {
            QComboBox *combo = nullptr;
            QTRY_VERIFY((combo = finalizationChoice(slot, "Program_StartUp")) != nullptr);
            QStringList offered;
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            QCOMPARE(offered, (QStringList { "1", "2" }));
            STEP(FittingRoad::choose(combo, 1));
            QCOMPARE(glb_data.slot(slot).get_a_config("Program_StartUp"), 1);
        }
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-power-on-program-" + QString(QTest::currentDataTag()))
                     .isEmpty());
        STEP(road.finalize());
        STEP(readBack());
        for (int slot = 0; slot < 2; ++slot)
            QCOMPARE(glb_data.slot(slot).get_a_config("Program_StartUp"), 1);
    }

    // Velion4 powers on with one of its regular programs only. A power-on
    // program chosen among three, then the count lowered to two: the count's
    // write gives the instrument the last regular program and tells the user,
    // by the ear the slot drives, which program the instrument powers on with.
    // A stored session that holds the third program with the automatic
    // telecoil as the third: its load tells the same, and the finalization
    // page shows the program the instrument keeps.
    void aPowerOnProgramTheInstrumentDoesNotKeepIsTold_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English")
            << QString() << "Left Instrument Power On Program Changed"
            << "The Left instrument powers on only with one of its regular programs. Program 3, "
               "the power-on program chosen, is not one of them: the Left instrument now powers "
               "on with program 2.\n\nChoose another power-on program on the Finalization page "
               "if needed.";
        QTest::newRow("German")
            << QString("de") << "Einschaltprogramm des linken Hörgeräts geändert"
            << "Das linke Hörgerät startet nur mit einem seiner regulären Programme. Programm 3, "
               "das gewählte Einschaltprogramm, gehört nicht dazu: Das linke Hörgerät startet "
               "jetzt mit Programm 2.\n\nWählen Sie bei Bedarf auf der Seite Abschluss ein "
               "anderes Einschaltprogramm.";
    }
    void aPowerOnProgramTheInstrumentDoesNotKeepIsTold()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        STEP(startWith("Velion4", language));
        STEP(chooseProgramCount(0, 3));
        STEP(road.goToPage("btnFinalization_2"));
        QComboBox *combo = nullptr;
        QTRY_VERIFY((combo = finalizationChoice(0, "Program_StartUp")) != nullptr);
        QCOMPARE(combo->count(), 3);
        STEP(FittingRoad::choose(combo, 2));
        QCOMPARE(glb_data.ha1.get_a_config("Program_StartUp"), 2);
        QVERIFY(MsgBoxScript::shown().isEmpty());

        MsgBoxScript::setObserver([](QDialog &box) {
            saveScreenshot(
                box, "kept-values-power-on-program-notice-" + QString(QTest::currentDataTag()));
        });
        STEP(chooseProgramCount(0, 2));
        MsgBoxScript::setObserver({});
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { title });
        QCOMPARE(MsgBoxScript::shown().first().text, text);
        QCOMPARE(glb_data.ha1.get_a_config("Program_StartUp"), 1);
        STEP(road.goToPage("btnFinalization_2"));
        QTRY_VERIFY((combo = finalizationChoice(0, "Program_StartUp")) != nullptr);
        QCOMPARE(combo->currentText(), QString("2"));

        // A session stored with the third program as its power-on program and
        // the automatic telecoil as the third program, as an older session
        // may hold it: the slot's own writes never keep it so.
        STEP(switchAutomaticTelecoil(0));
        MsgBoxScript::clear();
        glb_data.ha1.set_a_config_short("Program_StartUp", 2);
        SessionWriter writer(QSqlDatabase::database("connQuillTest"), PageFinalization);
        QVERIFY(writer.storeSession(glb_data.currentPatientID.toInt(), 1700000000, std::nullopt,
            glb_data.ha2, glb_data.ha1));
        glb_data.ha1.set_a_config_short("Program_StartUp", 0);
        STEP(loadTheNewestSession());
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { title });
        QCOMPARE(MsgBoxScript::shown().first().text, text);
        QCOMPARE(glb_data.ha1.get_a_config("Program_StartUp"), 1);
        STEP(road.goToPage("btnFinalization_2"));
        QTRY_VERIFY((combo = finalizationChoice(0, "Program_StartUp")) != nullptr);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QString("2"));
        // Told once: the next writes keep what the instrument keeps.
        STEP(road.writeBothInstruments());
        STEP(road.finalize());
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        STEP(readBack());
        QCOMPARE(glb_data.ha1.get_a_config("Program_StartUp"), 1);
        STEP(road.goToPage("btnFinalization_2"));
        QTRY_VERIFY((combo = finalizationChoice(0, "Program_StartUp")) != nullptr);
        QCOMPARE(combo->currentText(), QString("2"));
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-power-on-program-told-" + QString(QTest::currentDataTag()))
                     .isEmpty());
    }

    void showingAndRestoringKeepEveryValue_data()
    {
        QTest::addColumn<QString>("family");
        for (const DeliveredFamily &family : families)
            QTest::newRow(family.name) << QString(family.name);
        // Calder's values have no catalogue rows to move them by.
        for (const SimulatedFamily &family : simulatedFamilies)
            if (family.ampType != 100)
                QTest::newRow(family.name) << QString(family.name);
    }
    // Both slots away from what detection gave them, every catalogue key of
    // every program (the automatic telecoil program among them) and of the
    // configuration; then the paths that only show or restore. Each leaves
    // both slots' whole maps and both instruments' memories as they were; an
    // undo gives back what the step before held, and its redo what the edit
    // made.
    void showingAndRestoringKeepEveryValue()
    {
        QFETCH(QString, family);
        STEP(startWith(family));
        for (int slot = 0; slot < 2; ++slot) {
            STEP(chooseProgramCount(slot, 2));
            if (offersAutomaticTelecoil(slot))
                STEP(switchAutomaticTelecoil(slot));
        }
        STEP(road.quickFitAll());
        for (int slot = 0; slot < 2; ++slot) {
            const SlotState fitted = SlotState::of(glb_data.slot(slot));
            moveAwayFromDetected(glb_data.slot(slot));
            const int moved
                = differences(fitted, SlotState::of(glb_data.slot(slot)), {}, compared).size();
            QVERIFY2(moved > 100, qPrintable(QString("%1 values moved").arg(moved)));
        }
        road.window->pushUndo(false);
        const Kept kept = keptNow();

        const int steps = road.window->undo.undoCount();
        STEP(road.goToPage("btnTuning"));
        STEP(compareKept(kept, "the tuning page shown"));
        road.window->displayNewValues();
        STEP(compareKept(kept, "the tuning page's values shown anew"));
        // The curves are computed again once the quiet time is over; the
        // parameters take back the tuning arrays they gave, and the history
        // has no step more.
        road.clock.advance(200);
        STEP(compareKept(kept, "the tuning page's curves computed"));
        QCOMPARE(road.window->undo.undoCount(), steps);
        STEP(road.goToPage("btnAdjustments"));
        STEP(compareKept(kept, "the adviser page shown"));
        road.window->displayNewValues();
        STEP(compareKept(kept, "the adviser page's values shown anew"));
        STEP(road.goToPage("btnTuning"));
        STEP(compareKept(kept, "the tuning page after the adviser page"));
        STEP(road.goToPage("btnFinalization_2"));
        STEP(compareKept(kept, "the finalization page shown"));
        road.window->displayNewValues();
        STEP(compareKept(kept, "the finalization page's values shown anew"));
        STEP(road.goToPage("btnPrefitting"));
        STEP(compareKept(kept, "the pre-fitting page shown"));
        road.window->displayNewValues();
        STEP(compareKept(kept, "the pre-fitting page's values shown anew"));

        // Each kind of edit, undone and redone on the tuning page.
        const int telecoil = glb_data.ha1.getProgramCount() - 1;
        STEP(undoAndRedo(kept, "an input", [this] { chooseAnotherInput(0); }));
        STEP(undoAndRedo(kept, "the program count with the automatic telecoil",
            [this] { chooseProgramCount(0, 3); }));
        if (offersAutomaticTelecoil(1))
            STEP(undoAndRedo(
                kept, "the automatic telecoil", [this] { switchAutomaticTelecoil(1); }));
        STEP(undoAndRedo(kept, "the gain of the automatic telecoil program", [this, telecoil] {
            STEP(road.goToPage("btnTuning"));
            STEP(FittingRoad::choose(road.find<QComboBox>("cmbProgramHa1"), telecoil));
            STEP(turnDownAlmostFully());
        }));
        STEP(undoAndRedo(kept, "a program's environment", [this] {
            STEP(road.goToPage("btnPrefitting"));
            QComboBox *combo = nullptr;
            QTRY_VERIFY((combo = panelChild<QComboBox>(0, "comboZiderAziProgram_0")) != nullptr);
            QVERIFY(combo->count() > 2);
            // With the keyboard: the quick fit that the choice starts builds
            // the rows anew, the chooser among them.
            QTest::keyClick(combo, combo->currentIndex() < 2 ? Qt::Key_Down : Qt::Key_Up);
        }));
        // Every delivered family shows one.
        const bool plainChoice = showsPlainConfigurationChoice();
        QVERIFY(plainChoice || simulatedFamilyNamed(family));
        if (plainChoice)
            STEP(undoAndRedo(kept, "a configuration feature", [this] {
                STEP(road.goToPage("btnFinalization_2"));
                QComboBox *combo = nullptr;
                QTRY_VERIFY((combo = plainConfigurationChoice(0)) != nullptr);
                // With the keyboard: the choice builds the features anew.
                QTest::keyClick(combo, combo->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
            }));
        STEP(undoAndRedo(kept, "a curve", [this] {
            STEP(road.goToPage("btnTuning"));
            STEP(road.dragCurve());
            road.clock.advance(200);
        }));

        STEP(switchToGermanAndBack(kept));
        STEP(storeAndLoadTheSession(kept));
        STEP(changeTheInstrumentsAndBack(keptAfterLoad(kept)));
    }

    void aTubeChoiceIsOneStepThatItsUndoTakesBack_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("autoLoad");
        QTest::addColumn<QString>("language");
        QStringList names { "VarnellEG", velion4Power.name, "Velion6" };
        for (const SimulatedFamily &family : simulatedFamilies)
            names << family.name;
        for (const QString &name : qAsConst(names))
            QTest::newRow(qPrintable(name)) << name << false << QString();
        // The automatic write of a family that keeps the types in its
        // manufacturer data and of one that keeps them in its configuration.
        for (const char *name : { "VarnellEG", "Cadmo" })
            QTest::newRow(qPrintable(QString(name) + ", written automatically"))
                << QString(name) << true << QString();
        QTest::newRow("VarnellEG, in German") << "VarnellEG" << false << "de";
    }
    // The ear hook chosen on the pre-fitting page for the left slot on the
    // thin tube with an open dome: one step of the history, which changes the
    // slot's tubing and tip types and its receiver and, once written, the
    // instrument; a later edit undone leaves it. Its undo on the same page
    // gives back the slot whole with its types and receiver, the chooser shows
    // the thin tube, the next write gives the instrument back what it held,
    // and the step does not come back by itself; its redo gives the choice
    // back. The session stored with File > Save then holds the types given
    // back and loads whole.
    void aTubeChoiceIsOneStepThatItsUndoTakesBack()
    {
        QFETCH(QString, family);
        QFETCH(bool, autoLoad);
        QFETCH(QString, language);
        if (autoLoad)
            QSettings(
                QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle)
                .setValue("Preferences/AutoLoad", 1);
        STEP(startWith(family, language));
        // Programs within the program's five slots: a session keeps no more.
        for (int slot = 0; slot < 2; ++slot)
            STEP(chooseProgramCount(slot, 2));
        QComboBox *tube = nullptr;
        QTRY_VERIFY((tube = panelChild<QComboBox>(0, "cmbReceiverModel")) != nullptr);
        // The thin tube chosen first (a simulated instrument may hold another
        // code, which the chooser shows as none), with the open dome that
        // NAL-NL2's tip chooser offers for it.
        STEP(FittingRoad::choose(tube, 1));
        STEP(FittingRoad::choose(tube, 0));
        glb_data.ha1.setTipVentTypeKrtSide(openDome, false);
        road.window->pushUndo(true);
        STEP(writeWhatTheSlotsHold());
        const QString receiver = glb_data.ha1.receiverName;
        const Kept before = keptNow();
        const int steps = road.window->undo.undoCount();

        // The ear hook takes no open dome: the tip becomes the 3 mm vent.
        STEP(FittingRoad::choose(tube, 1));
        STEP(writeWhatTheSlotsHold());
        QCOMPARE(road.window->undo.undoCount(), steps + 1);
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), earhook);
        QCOMPARE(glb_data.ha1.getTipVentTypeKrtSide(), threeMmVent);
        QVERIFY(glb_data.ha1.receiverName != receiver);
        const Kept chosen = keptNow();
        QVERIFY(before.memories[0].empty() || chosen.memories[0] != before.memories[0]);
        // A later edit and its undo leave the tube as it was chosen.
        STEP(undoAndRedo(chosen, "the gain after the tube", [this] { turnDownAlmostFully(); }));
        STEP(road.goToPage("btnPrefitting"));
        STEP(writeWhatTheSlotsHold());
        STEP(compareKept(chosen, "the write after the gain's undo"));

        road.undo();
        STEP(compareKept(withMemoriesOf(before, chosen), "the tube's undo"));
        QCOMPARE(glb_data.ha1.receiverName, receiver);
        QCOMPARE(tube->currentIndex(), 0);
        STEP(writeWhatTheSlotsHold());
        STEP(compareKept(before, "the write after the tube's undo"));
        QCOMPARE(road.window->undo.undoCount(), steps);
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-tube-undone-" + QString(QTest::currentDataTag()))
                     .isEmpty());

        road.redo();
        STEP(writeWhatTheSlotsHold());
        STEP(compareKept(chosen, "the tube's redo"));
        QCOMPARE(tube->currentIndex(), 1);
        road.undo();
        STEP(writeWhatTheSlotsHold());
        STEP(compareKept(before, "the second undo of the tube"));
        STEP(storeAndLoadTheSession(before));
        STEP(compareStoredTypes());
    }

    void aTubeTheChooserHasNoItemForShowsNone_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("language");
        QTest::newRow(velion4Power.name) << QString(velion4Power.name) << QString();
        QTest::newRow("Velion6") << QString("Velion6") << QString();
        QTest::newRow("Velion4 Power, in German") << QString(velion4Power.name) << "de";
    }
    // The simulated Velion4 and Velion6 instruments hold tubing code 6 in
    // their tube field, which is neither the thin tube nor the ear hook: the
    // pre-fitting page's tube chooser shows no tube, every page shown leaves
    // the slots and the instruments whole, and choosing the thin tube is one
    // step that gives the slot the thin tube and its receiver.
    void aTubeTheChooserHasNoItemForShowsNone()
    {
        QFETCH(QString, family);
        QFETCH(QString, language);
        STEP(startWith(family, language));
        STEP(road.goToPage("btnPrefitting"));
        const Kept detected = keptNow();
        QCOMPARE(detected.states[0].tubingType, 6);
        const QString receiver = glb_data.ha1.receiverName;
        const int steps = road.window->undo.undoCount();
        QComboBox *tube = nullptr;
        QTRY_VERIFY((tube = panelChild<QComboBox>(0, "cmbReceiverModel")) != nullptr);
        QCOMPARE(tube->currentIndex(), -1);
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-tube-code-6-" + QString(QTest::currentDataTag()))
                     .isEmpty());
        STEP(showEveryPage(detected, "the tube shown as none"));
        STEP(road.goToPage("btnPrefitting"));
        STEP(compareKept(detected, "the pre-fitting page shown again"));
        QTRY_VERIFY((tube = panelChild<QComboBox>(0, "cmbReceiverModel")) != nullptr);
        QCOMPARE(tube->currentIndex(), -1);
        QCOMPARE(glb_data.ha1.receiverName, receiver);
        QCOMPARE(road.window->undo.undoCount(), steps);

        STEP(FittingRoad::choose(tube, 0));
        QCOMPARE(glb_data.ha1.getTubingTypeKrtSide(), 2);
        QVERIFY(glb_data.ha1.receiverName != receiver);
        QCOMPARE(road.window->undo.undoCount(), steps + 1);
    }

    void aLoadLeavesTheProgramsASessionCannotStore_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("telecoil");
        QTest::newRow("the instruments' own ten") << 0 << false;
        QTest::newRow("three chosen") << 3 << false;
        // Five programs stored, as many as of the ten.
        QTest::newRow("four chosen and the automatic telecoil") << 4 << true;
    }
    // VarnellEG instruments of ten programs, with a gain edited and written
    // (and, but for the first row, the count the clinician chose on the
    // pre-fitting page): a session keeps five programs. The session stored
    // with File > Save and loaded again through File > Open, then written, leaves
    // each instrument its count and its programs beyond the five, every word
    // as it was, and a read back gives the slots as they were; a count the
    // clinician chose, written before the save, is the session's.
    void aLoadLeavesTheProgramsASessionCannotStore()
    {
        QFETCH(int, chosen);
        QFETCH(bool, telecoil);
        STEP(startWith("VarnellEG"));
        for (int slot = 0; slot < 2; ++slot) {
            QCOMPARE(instruments[size_t(slot)].memory()[61] & 0xF, 9u);
            if (chosen > 0)
                STEP(chooseProgramCount(slot, chosen));
            if (telecoil)
                STEP(switchAutomaticTelecoil(slot));
        }
        STEP(turnDownAlmostFully());
        STEP(road.writeBothInstruments());
        const Kept kept = keptNow();
        // The instrument counts its regular programs.
        const uint32_t count = chosen > 0 ? uint32_t(chosen - 1) : 9u;
        for (int slot = 0; slot < 2; ++slot)
            QCOMPARE(kept.memories[slot][61] & 0xF, count);

        STEP(storeAndLoadTheSession(kept));
        const Kept loaded = keptAfterLoad(kept);
        STEP(writeWhatTheSlotsHold());
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-programs-loaded-" + QString(QTest::currentDataTag()))
                     .isEmpty());
        STEP(compareKept(loaded, "the write after the session's load"));
        STEP(readBack());
        STEP(compareSlots(loaded.states, instrumentsOwnWords));
        STEP(compareKept(withMemoriesOf(keptNow(), loaded), "the read after the session's load"));
    }

    void theTrimmersShownAndEachTickUndoneKeepEveryValue_data()
    {
        QTest::addColumn<QString>("family");
        for (const auto &[model, family] : trimmerModels)
            QTest::newRow(model) << QString(family);
    }
    // A shipped model with trimmers, both slots away from what detection gave
    // them and each trimmer driving a row whose parameter stands elsewhere, as
    // a stored session may hold it: the tuning page, the trimmer map and the
    // knobs shown change no value. Then each tick the map takes on either side
    // (a row for a trimmer, "Not Assigned", the other direction) is one step
    // of the history, which its undo takes back whole; the map and the knobs
    // are shown again after each.
    void theTrimmersShownAndEachTickUndoneKeepEveryValue()
    {
        QFETCH(QString, family);
        STEP(startWith(family));
        for (int slot = 0; slot < 2; ++slot) {
            STEP(chooseProgramCount(slot, 2));
            STEP(switchAutomaticTelecoil(slot));
        }
        STEP(road.quickFitAll());
        for (int slot = 0; slot < 2; ++slot) {
            moveAwayFromDetected(glb_data.slot(slot));
            giveEachTrimmerARow(glb_data.slot(slot));
        }
        road.window->pushUndo(false);
        const Kept kept = keptNow();
        STEP(road.goToPage("btnTuning"));
        STEP(compareKept(kept, "the tuning page shown"));
        const int steps = road.window->undo.undoCount();
        STEP(showTheTrimmers(kept, "the tuning page shown"));
        QCOMPARE(road.window->undo.undoCount(), steps);
        auto *knobs = road.find<QPushButton>("butTrimmerKnobs");
        STEP(FittingRoad::click(knobs));
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-trimmer-knobs-" + QString(QTest::currentDataTag()))
                     .isEmpty());
        STEP(FittingRoad::click(knobs));
        const QStringList ticks = ticksTheMapTakes();
        QVERIFY(ticks.size() >= 8);
        for (const QString &tick : ticks) {
            STEP(undoAndRedo(kept, qPrintable(tick), [this, tick] { tickInTheMap(tick); }));
            STEP(road.goToPage("btnTuning"));
            STEP(showTheTrimmers(kept, "the undo of " + tick));
        }
        QCOMPARE(road.window->undo.undoCount(), steps);
    }

    // V4 Mini with trimmer 1 on High Cut, written: the trimmer turned on the
    // instrument and read on the tuning page brings High Cut to it, as one
    // step of the history; a read with the trimmer where it was changes
    // nothing.
    void aTrimmerTurnedOnTheInstrumentIsFollowedAtTheRead()
    {
        STEP(startWith("Velion4"));
        STEP(road.quickFitAll());
        STEP(road.goToPage("btnTuning"));
        GenericAmp &amp = glb_data.ha1;
        STEP(tickInTheMap("boxPT_110"));
        QCOMPARE(amp.get_a_config("MAP_HC"), 1);
        QCOMPARE(amp.get_current_param("High_Cut"), 0);
        STEP(road.writeBothInstruments());
        const int steps = road.window->undo.undoCount();
        const SlotState written = SlotState::of(amp);
        STEP(FittingRoad::click(road.find<QPushButton>("butReadLeft")));
        QCOMPARE(differences(written, SlotState::of(amp), instrumentsOwnWords, compared).join("; "),
            QString());
        QCOMPARE(road.window->undo.undoCount(), steps);

        auto *instrument
            = static_cast<platform::Velion4Instrument *>(instruments[0].instrument.get());
        instrument->memory[34] = uint16_t((instrument->memory[34] & 0xFF00) | 3);
        instrument->writeChecksums();
        STEP(FittingRoad::click(road.find<QPushButton>("butReadLeft")));
        QCOMPARE(differences(written, SlotState::of(amp), instrumentsOwnWords, compared).join("; "),
            QString("0:High_Cut: 0 -> 3; config:T1_POS: 0 -> 3"));
        QCOMPARE(road.window->undo.undoCount(), steps + 1);
    }

    void aStepSizeTheModeDoesNotTakeIsHeldWhereItArrives_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English")
            << QString() << "Left Instrument Volume Control Step Changed"
            << "The Left instrument's volume control steps by 1, 2 or 3 dB in the mode chosen. The "
               "step of 5 dB it was given is not one of them: the Left instrument now steps by 3 "
               "dB.\n\nChoose another step on the Finalization page if needed.";
        QTest::newRow("German")
            << QString("de") << "LS-Schrittweite des linken Hörgeräts geändert"
            << "Der Lautstärkeregler des linken Hörgeräts regelt im gewählten Modus in Schritten "
               "von 1, 2 oder 3 dB. Die übergebene Schrittweite von 5 dB gehört nicht dazu: Das "
               "linke Hörgerät regelt jetzt in Schritten von 3 dB.\n\nWählen Sie bei Bedarf auf "
               "der Seite Abschluss eine andere Schrittweite.";
    }
    // A VarnellEG whose digital volume control holds a step of 5 dB, more than
    // a digital mode takes: shown on the finalization page as it stands, it
    // stays. A stored session that holds it, as an older one may: its load
    // holds the step at 3 dB, tells it once by the ear the slot drives (slot 0
    // the left one here), and leaves the slot unsaved; the page shows the step
    // kept and changes nothing.
    void aStepSizeTheModeDoesNotTakeIsHeldWhereItArrives()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        STEP(startWith("VarnellEG", language));
        GenericAmp &amp = glb_data.ha1;
        QVERIFY(amp.drivesLeftEar());
        amp.set_a_config_short("VC_Mode", 1);
        amp.set_a_config_short("VC_Stepsize", 4);
        road.window->pushUndo(false);
        MsgBoxScript::clear();
        const Kept kept = keptNow();
        STEP(road.goToPage("btnFinalization_2"));
        STEP(compareKept(kept, "the finalization page shown"));
        road.window->displayNewValues();
        STEP(compareKept(kept, "the finalization page's values shown anew"));
        QVERIFY(MsgBoxScript::shown().isEmpty());

        SessionWriter writer(QSqlDatabase::database("connQuillTest"), PageFinalization);
        QVERIFY(writer.storeSession(glb_data.currentPatientID.toInt(), 1700000000, std::nullopt,
            glb_data.ha2, glb_data.ha1));
        amp.set_a_config_short("VC_Stepsize", 0);
        MsgBoxScript::setObserver([](QDialog &box) {
            saveScreenshot(box, "kept-values-step-size-notice-" + QString(QTest::currentDataTag()));
        });
        STEP(loadTheNewestSession());
        MsgBoxScript::setObserver({});
        road.clock.advance(300);
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { title });
        QCOMPARE(MsgBoxScript::shown().first().text, text);
        QCOMPARE(amp.get_a_config("VC_Mode"), 1);
        QCOMPARE(amp.get_a_config("VC_Stepsize"), 2);
        QVERIFY(amp.isDatabaseOutOfSync());
        const Kept loaded = keptNow();
        STEP(road.goToPage("btnFinalization_2"));
        STEP(compareKept(loaded, "the finalization page shown after the load"));
        QComboBox *combo = nullptr;
        QTRY_VERIFY((combo = finalizationChoice(0, "VC_Stepsize")) != nullptr);
        QCOMPARE(combo->currentText(), QString("3 dB"));
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QVERIFY(!saveScreenshot(
            *road.window, "kept-values-step-size-held-" + QString(QTest::currentDataTag()))
                     .isEmpty());
    }

private:
    // The families of the shipped models with a telecoil that the issue's
    // clinician met.
    static void telecoilFamilies()
    {
        QTest::addColumn<QString>("family");
        for (const char *name : { "VarnellEG", "Velion8", "TarnNR", "Halcyra" })
            QTest::newRow(name) << QString(name);
    }

    // What both slots and both instruments hold.
    struct Kept {
        SlotState states[2];
        std::vector<uint32_t> memories[2];
    };

    Kept keptNow() const
    {
        Kept kept;
        for (int slot = 0; slot < 2; ++slot) {
            kept.states[slot] = SlotState::of(glb_data.slot(slot));
            // A simulated slot has no instrument.
            if (size_t(slot) < instruments.size())
                kept.memories[slot] = instruments[size_t(slot)].memory();
        }
        return kept;
    }

    void compareKept(const Kept &kept, const char *after)
    {
        const Kept now = keptNow();
        for (int slot = 0; slot < 2; ++slot) {
            const QString where = QString("slot %1 after %2: ").arg(slot).arg(after);
            const QStringList changed
                = differences(kept.states[slot], now.states[slot], {}, compared);
            QVERIFY2(changed.isEmpty(), qPrintable(where + changed.join("; ")));
            QVERIFY2(now.memories[slot] == kept.memories[slot], qPrintable(where + "memory"));
            compared += int(now.memories[slot].size());
        }
    }

    // Every fitting page shown in turn, each compared after it.
    void showEveryPage(const Kept &kept, const QString &after)
    {
        for (const char *page :
            { "btnPrefitting", "btnAdjustments", "btnTuning", "btnFinalization_2" }) {
            STEP(road.goToPage(page));
            STEP(compareKept(kept, qPrintable(after + ", " + page + " shown")));
        }
    }

    // The language switched to German on the tuning page, every page shown in
    // German, then English again.
    void switchToGermanAndBack(const Kept &kept)
    {
        STEP(road.goToPage("btnTuning"));
        const std::pair<const char *, const char *> switches[]
            = { { "de", "Anpassen" }, { "en", "Tune" } };
        for (const auto &[language, tune] : switches) {
            road.window->changeLanguage(language);
            // The translator's change reaches the window as posted events.
            for (int round = 0; round < 4; ++round)
                QCoreApplication::processEvents();
            QCOMPARE(road.find<QPushButton>("btnTuning")->text(), QString(tune));
            const QString after = QString("the switch to \"%1\"").arg(language);
            STEP(compareKept(kept, qPrintable(after)));
            STEP(showEveryPage(kept, after));
        }
    }

    // The session stored with File > Save on the tuning page, loaded again
    // through File > Open's picker of stored sessions, and shown.
    void storeAndLoadTheSession(const Kept &kept)
    {
        STEP(road.goToPage("btnTuning"));
        road.window->findChild<QAction *>("actionSave")->trigger();
        STEP(compareKept(kept, "the session's save"));
        MsgBoxScript::clear();
        STEP(loadTheNewestSession());
        QVERIFY2(
            MsgBoxScript::shown().isEmpty(), qPrintable(MsgBoxScript::shownTitles().join("; ")));
        const Kept loaded = keptAfterLoad(kept);
        STEP(compareKept(loaded, "the session's load"));
        road.clock.advance(300);
        STEP(showEveryPage(loaded, "the session's load"));
    }

    // File > Open on the page shown: the picker's first row, the newest
    // session, loaded.
    void loadTheNewestSession()
    {
        road.window->findChild<QAction *>("actionOpen")->trigger();
        LoadSessionData *picker = nullptr;
        QTRY_VERIFY((picker = road.window->findChild<LoadSessionData *>()) != nullptr);
        QTRY_VERIFY(picker->isVisible());
        auto *list = picker->findChild<QListWidget *>("listWidget");
        QVERIFY(list && list->count() > 0);
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        STEP(FittingRoad::click(picker->findChild<QPushButton *>("butLoad")));
    }

    // What a load sets itself: the families whose coil program is fixed hold
    // it at 4 after every read and load, whatever the slot held. The
    // parameters that trimmers drive stay as stored.
    Kept keptAfterLoad(const Kept &kept) const
    {
        Kept loaded = kept;
        for (int slot = 0; slot < 2; ++slot) {
            const GenericAmp &amp = glb_data.slot(slot);
            if (familyValues(amp.ampType()).fixedCoilProgram)
                loaded.states[slot].config["CoilPGM"] = 4;
            lackedKeysAfterLoad(amp, loaded.states[slot]);
        }
        return loaded;
    }

    // A stored column whose key the slot lacks comes back as the value a
    // lacking key reads, -2, held to the catalogue's range: in the
    // configuration and in each program in use; a slot without an instrument
    // loads the instrument's own words too. A later column is stored empty
    // instead, and its load leaves the slot without the key.
    static void lackedKeysAfterLoad(const GenericAmp &amp, SlotState &state)
    {
        const int type = amp.ampType();
        const auto lacked
            = [&amp, type](const QVector<FamilyColumn> &columns, SlotState::Map &keys) {
                  for (const FamilyColumn &column : columns) {
                      const bool read = column.route == ColumnRoute::Stored
                          || (column.route == ColumnRoute::Identity && amp.noLiveInstrument);
                      if (read && !column.later && !keys.contains(column.key))
                          keys[column.key] = ampParamValidate(type, column.key, -2);
                  }
              };
        lacked(familyTablesOf(type)->config, state.config);
        for (int program = 0; program < state.programCount; ++program)
            lacked(familyTablesOf(type)->fitting, state.programs[size_t(program)]);
    }

    // The instrument page shown and left with the same instruments; the
    // programming interface changed to the NOAHlink and back to the HI-PRO;
    // every page shown after each.
    void changeTheInstrumentsAndBack(const Kept &kept)
    {
        STEP(road.goToPage("btnInstrument"));
        STEP(compareKept(kept, "the instrument page shown"));
        STEP(showEveryPage(kept, "the instrument page left"));
        road.window->findChild<QAction *>("actionNoahLink")->trigger();
        STEP(compareKept(kept, "the NOAHlink chosen"));
        STEP(road.chooseHiPro());
        STEP(compareKept(kept, "the HI-PRO chosen again"));
        STEP(showEveryPage(kept, "the HI-PRO chosen again"));
    }

    // The edit makes a step of the history that changes a slot; its undo on
    // the tuning page gives back what was kept, its redo on the adviser page
    // what the edit made, and a last undo on the pre-fitting page goes back to
    // what was kept for the next edit. Neither
    // sends the instruments anything: they keep what they held after the edit
    // (the edit itself may have switched a program, which Velion8 keeps in
    // its active-program word).
    void undoAndRedo(const Kept &kept, const char *edit, const std::function<void()> &step)
    {
        const int steps = road.window->undo.undoCount();
        STEP(step());
        QVERIFY2(road.window->undo.undoCount() == steps + 1,
            qPrintable(
                QString("%1 makes %2 steps").arg(edit).arg(road.window->undo.undoCount() - steps)));
        const Kept edited = keptNow();
        QVERIFY2(!(edited.states[0] == kept.states[0] && edited.states[1] == kept.states[1]), edit);
        Kept before = kept;
        for (int slot = 0; slot < 2; ++slot)
            before.memories[slot] = edited.memories[slot];
        STEP(road.goToPage("btnTuning"));
        road.undo();
        STEP(compareKept(before, qPrintable(QString("the undo of ") + edit)));
        STEP(road.goToPage("btnAdjustments"));
        road.redo();
        STEP(compareKept(edited, qPrintable(QString("the redo of ") + edit)));
        STEP(road.goToPage("btnPrefitting"));
        STEP(compareKept(edited, qPrintable(QString("the pre-fitting page after ") + edit)));
        road.undo();
        STEP(compareKept(before, qPrintable(QString("the second undo of ") + edit)));
    }

    // Every catalogue key of every program and of the configuration one step
    // from what the slot holds, but the keys that shape the programs: their
    // count, the automatic telecoil switch and the inputs, which the pages
    // set as the clinician chooses them.
    static void moveAwayFromDetected(GenericAmp &amp)
    {
        const int type = amp.ampType();
        static const QStringList shaping { "number_of_programs", "Num_Programs", "num_programs",
            "ATC", "Auto_Tcoil", "Auto_Telecoil_Enable", "Auto_Telecoil", "Auto_SW" };
        const QString input = fittingFamily(type).inputSelectionKey;
        const auto away = [type](const QString &key, int value, int &moved) {
            const AmpParameter *record = findAmpParameter(type, key);
            if (!record || record->step <= 0 || record->min == record->max)
                return false;
            moved
                = value + record->step <= record->max ? value + record->step : value - record->step;
            return moved >= record->min;
        };
        for (short program = 0; program < 5; ++program) {
            for (const QString &key : amp.programMaps[size_t(program)][type].keys()) {
                int moved = 0;
                if (key != input && !shaping.contains(key)
                    && away(key, amp.get_a_param(program, key), moved))
                    amp.set_a_param(program, key, moved);
            }
        }
        for (const QString &key : amp.configMap[type].keys()) {
            int moved = 0;
            if (!shaping.contains(key) && away(key, amp.get_a_config(key), moved))
                amp.set_a_config_short(key, short(moved));
        }
    }

    // A client with an audiogram, and the family's instruments detected on
    // the HI-PRO; the program started in the language given, English when
    // none is.
    void startWith(const QString &name, const QString &language = QString())
    {
        if (!language.isEmpty())
            QSettings(
                QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle)
                .setValue("Language", language);
        const DeliveredFamily *family = familyNamed(name);
        const SimulatedFamily *simulated = simulatedFamilyNamed(name);
        QVERIFY2(family || simulated, qPrintable(name));
        if (simulated)
            STEP(addSimulatedFamilies(road.programFolder));
        road.start();
        STEP(road.createClient());
        STEP(road.enterAudiogram());
        STEP(road.saveAudiogram());
        if (simulated) {
            STEP(simulate(*simulated));
            return;
        }
        STEP(road.chooseHiPro());
        for (int channel = 0; channel < 2; ++channel)
            instruments.push_back(family->place(channel));
        STEP(road.detect());
        QCOMPARE(glb_data.ha1.ampType(), family->ampType);
        QCOMPARE(glb_data.ha2.ampType(), family->ampType);
        QVERIFY(!glb_data.ha1.noLiveInstrument && !glb_data.ha2.noLiveInstrument);
    }

    // "No Insts" and the family's model on both sides, the instrument page
    // left for the pre-fitting page.
    void simulate(const SimulatedFamily &family)
    {
        STEP(road.simulateModels(family.name, family.model(), family.model()));
        STEP(road.goToPage("btnPrefitting"));
        for (int slot = 0; slot < 2; ++slot) {
            QCOMPARE(glb_data.slot(slot).ampType(), family.ampType);
            QCOMPARE(glb_data.slot(slot).getModelId(), family.modelId());
            QVERIFY(glb_data.slot(slot).noLiveInstrument);
        }
    }

    // The one the frame shows: a rebuilt list leaves its old rows behind
    // until they are deleted.
    template <typename T> T *shownChild(const char *frameName, const QString &name) const
    {
        auto *frame = road.window->findChild<QWidget *>(frameName);
        if (!frame)
            return nullptr;
        for (T *child : frame->findChildren<T *>(name))
            if (child->isVisible())
                return child;
        return nullptr;
    }

    // The pre-fitting panel's widget of the slot.
    template <typename T> T *panelChild(int slot, const QString &name) const
    {
        return shownChild<T>(slot == 0 ? "frameSide1" : "frameSide2", name);
    }

    // The finalization page's chooser of the configuration key for the slot.
    QComboBox *finalizationChoice(int slot, const QString &key) const
    {
        return shownChild<QComboBox>(
            slot == 0 ? "frameLeftSide" : "frameRightSide", "comboConfig<" + key + ">");
    }

    // The left overall-gain slider one step short of its quietest end, with
    // the End key and one step up (the slider's loud end is its top); the edit
    // is a step of the history once its quiet time is over.
    void turnDownAlmostFully()
    {
        STEP(road.goToPage("btnTuning"));
        auto *slider = road.find<QSlider>("vcSlider1");
        QVERIFY(slider);
        QTest::keyClick(slider, Qt::Key_End);
        QTest::keyClick(slider, Qt::Key_Up);
        QCOMPARE(slider->value(), slider->maximum() - 1);
        road.clock.advance(200);
    }

    // A configuration feature of the finalization page with a choice, one
    // that neither the volume control nor the programs follow (those may ask
    // the user first).
    QComboBox *plainConfigurationChoice(int slot) const
    {
        auto *frame
            = road.window->findChild<QWidget *>(slot == 0 ? "frameLeftSide" : "frameRightSide");
        if (!frame)
            return nullptr;
        for (QComboBox *combo :
            frame->findChildren<QComboBox *>(QRegularExpression("^comboConfig<"))) {
            const QString name = combo->objectName();
            if (combo->isVisible() && combo->isEnabled() && combo->count() > 1
                && !name.contains("VC", Qt::CaseInsensitive) && !name.contains("Program")
                && !name.contains("PGM") && !name.contains("Auto"))
                return combo;
        }
        return nullptr;
    }

    // Whether the finalization page of slot 0 shows a plain configuration
    // choice (not every family has one).
    bool showsPlainConfigurationChoice()
    {
        road.goToPage("btnFinalization_2");
        QCoreApplication::processEvents();
        return plainConfigurationChoice(0) != nullptr;
    }

    // Whether the pre-fitting panel of the slot offers the automatic telecoil.
    static bool offersAutomaticTelecoil(int slot)
    {
        const GenericAmp &amp = glb_data.slot(slot);
        return amp.supportsATC() && amp.hasATCcapability();
    }

    // For a program of slot 0 on the telecoil the front microphone, else the
    // telecoil; the first other input of its chooser where the family has
    // neither.
    void chooseAnotherInput(int program)
    {
        STEP(road.goToPage("btnPrefitting"));
        QComboBox *combo = nullptr;
        const QString name = "comboProgram" + QString::number(program);
        QTRY_VERIFY((combo = panelChild<QComboBox>(0, name)) != nullptr);
        const QString wanted = combo->currentText() == "Telecoil" ? "Front Mic" : "Telecoil";
        int index = combo->findText(wanted);
        for (int i = 0; index < 0 && i < combo->count(); ++i)
            if (i != combo->currentIndex())
                index = i;
        QVERIFY(index >= 0);
        STEP(FittingRoad::choose(combo, index));
    }

    // The pre-fitting page's input of program 0 of slot 0.
    void chooseInput(int program, const QString &input)
    {
        STEP(road.goToPage("btnPrefitting"));
        QComboBox *combo = nullptr;
        const QString name = "comboProgram" + QString::number(program);
        QTRY_VERIFY((combo = panelChild<QComboBox>(0, name)) != nullptr);
        const int index = combo->findText(input);
        QVERIFY2(index >= 0, qPrintable(input));
        STEP(FittingRoad::choose(combo, index));
    }

    // The count is stepped with the arrow keys on its chooser, one program a
    // step, as the keyboard user does.
    void chooseProgramCount(int slot, int count)
    {
        STEP(road.goToPage("btnPrefitting"));
        QComboBox *combo = nullptr;
        QTRY_VERIFY((combo = panelChild<QComboBox>(slot, "cmbNoPrograms")) != nullptr);
        QVERIFY(count <= combo->count());
        if (combo->currentIndex() < 0)
            QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentIndex() < count - 1)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > count - 1)
            QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(glb_data.slot(slot).getProgramCountNonATC(), count);
    }

    void switchAutomaticTelecoil(int slot)
    {
        STEP(road.goToPage("btnPrefitting"));
        auto *box = panelChild<QCheckBox>(slot, "cBoxAutoTelecoil");
        QVERIFY(box);
        const bool was = box->isChecked();
        STEP(FittingRoad::click(box));
        QCOMPARE(glb_data.slot(slot).isATCenabled(), !was);
    }

    // Each slot read again from its instrument on the pre-fitting page.
    void readBack()
    {
        STEP(road.goToPage("btnPrefitting"));
        for (int slot = 0; slot < 2; ++slot)
            STEP(FittingRoad::click(panelChild<QPushButton>(slot, "butRead")));
    }

    // Both ways: a value gone and a value come are differences alike.
    void compareSlots(const SlotState (&expected)[2], const QStringList &ignored = {})
    {
        for (int slot = 0; slot < 2; ++slot) {
            const SlotState now = SlotState::of(glb_data.slot(slot));
            QCOMPARE(differences(expected[slot], now, ignored, compared).join("; "), QString());
        }
    }

    // The instruments written from the slots, as the automatic write does
    // once its time is over or the user does on the tuning page; simulated
    // slots have nothing to write to.
    void writeWhatTheSlotsHold()
    {
        road.clock.advance(1000);
        if (glb_data.autoLoad != 1 && !instruments.empty())
            STEP(road.writeBothInstruments());
        STEP(road.goToPage("btnPrefitting"));
    }

    // The slots of one, the instruments of the other.
    static Kept withMemoriesOf(const Kept &states, const Kept &instruments)
    {
        Kept kept = states;
        for (int slot = 0; slot < 2; ++slot)
            kept.memories[slot] = instruments.memories[slot];
        return kept;
    }

    // The tubing and tip/vent types of the client's newest stored session of
    // each slot are the slot's.
    void compareStoredTypes()
    {
        for (int slot = 0; slot < 2; ++slot) {
            const GenericAmp &amp = glb_data.slot(slot);
            QSqlQuery query(mainConnection());
            QVERIFY(query.prepare(QString("SELECT TubingType, TipVentType FROM %1 WHERE "
                                          "ClientNumber = ? AND WhichEar = ? ORDER BY ID DESC")
                                      .arg(DatabaseFunctions::getConfigTableName(amp.ampType()))));
            query.addBindValue(glb_data.currentPatientID);
            query.addBindValue(slot);
            QVERIFY2(query.exec() && query.next(), qPrintable(query.lastError().text()));
            QCOMPARE(query.value(0).toInt(), amp.getTubingTypeKrtSide());
            QCOMPARE(query.value(1).toInt(), amp.getTipVentTypeKrtSide());
            compared += 2;
        }
    }

    // Row k-1 of the family's trimmer rows on trimmer k, every other row on
    // none; trimmer 1 forward, the others as they were moved.
    static void giveEachTrimmerARow(GenericAmp &amp)
    {
        const FamilyValues &family = familyValues(amp.ampType());
        int row = 0;
        for (const TrimmerRow &trimmed : family.trimmerKeys) {
            ++row;
            amp.set_a_config_short(trimmed.mapKey, short(row <= family.trimmers ? row : 0));
        }
        amp.set_a_config_short(QString(family.trimmerKeys.direction).arg(1), 0);
    }

    // The trimmer map shown with its button and closed, then the knobs shown
    // and hidden with theirs, each compared after it.
    void showTheTrimmers(const Kept &kept, const QString &after)
    {
        STEP(FittingRoad::click(road.find<QPushButton>("butTrimmerMapping")));
        TrimmerControlMap *map = road.window->tuningScreen()->trimmerControlMap;
        QVERIFY(map && map->isVisible());
        STEP(compareKept(kept, qPrintable(after + ", the trimmer map shown")));
        STEP(FittingRoad::click(map->findChild<QPushButton *>("butClose")));
        STEP(compareKept(kept, qPrintable(after + ", the trimmer map closed")));
        auto *knobs = road.find<QPushButton>("butTrimmerKnobs");
        QVERIFY(knobs->isEnabled());
        STEP(FittingRoad::click(knobs));
        QVERIFY(road.window->tuningScreen()->trimmerKnobs1->isVisible());
        STEP(compareKept(kept, qPrintable(after + ", the knobs shown")));
        STEP(FittingRoad::click(knobs));
        STEP(compareKept(kept, qPrintable(after + ", the knobs hidden")));
    }

    // The names of the map's boxes and radios of both sides that a click
    // ticks.
    QStringList ticksTheMapTakes() const
    {
        QStringList names;
        const QRegularExpression pattern("^(boxPT|boxTRM|radDIR)_[12]");
        for (QAbstractButton *button :
            road.window->tuningScreen()->trimmerControlMap->findChildren<QAbstractButton *>(
                pattern))
            if (button->isCheckable() && !button->isChecked())
                names << button->objectName();
        return names;
    }

    // The trimmer map shown with its button, and its box or radio clicked.
    void tickInTheMap(const QString &name)
    {
        STEP(FittingRoad::click(road.find<QPushButton>("butTrimmerMapping")));
        TrimmerControlMap *map = road.window->tuningScreen()->trimmerControlMap;
        QVERIFY(map);
        auto *tick = map->findChild<QAbstractButton *>(name);
        QVERIFY2(tick, qPrintable(name));
        STEP(FittingRoad::click(tick));
        QVERIFY2(tick->isChecked(), qPrintable(name));
    }

    QTemporaryDir root;
    FittingRoad road;
    std::vector<Placed> instruments;
    // The values of the slots and the words of the instruments compared.
    int compared = 0;
};

QTEST_MAIN(KeptValuesTest)
#include "keptvalues_test.moc"
