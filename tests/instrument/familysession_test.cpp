#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "platform/halcyra450sim/halcyra450instrument.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/instrument/wrapperfixture.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/rangeends.h"
#include "tests/support/recordingscreens.h"
#include "tests/support/slotextremes.h"

namespace
{

constexpr int clientRow[13] = { 30, 30, 35, 35, 40, 45, 50, 55, 60, 65, 70, 70, 70 };

// A simulated instrument on the left channel, kept for the test's length, and
// the number of locks it took.
struct PlacedInstrument {
    std::shared_ptr<void> instrument;
    std::function<int()> locks;
};

template <typename Instrument, typename Prepare, typename Locks>
PlacedInstrument place(Prepare prepare, Locks locks)
{
    auto instrument = std::make_shared<Instrument>(0);
    prepare(*instrument);
    Instrument *held = instrument.get();
    return { instrument, [held, locks] { return locks(*held); } };
}

template <typename Instrument> int lockCount(const Instrument &instrument)
{
    return instrument.locks;
}

// A delivered family: its code, the model id its instrument carries, that
// instrument as the simulator holds it, and the configuration key that holds
// the sum of the instrument's image, which each write renews (none: the family
// keeps it out of the configuration).
struct FamilyCase {
    const char *name;
    int ampType;
    int modelId;
    std::function<PlacedInstrument()> make;
    const char *imageSumKey;
};

// The model id sits in the word of the identity that the family keeps it in;
// each area's sum is made again.
const FamilyCase familyCases[] = {
    { "TarnNR", 16, 161,
        [] {
            return place<platform::TarnNRInstrument>(
                [](platform::TarnNRInstrument &i) {
                    slotinstruments::prepareTarnFrames(i, 16);
                    i.manufacturing[4] = 161;
                    i.writeManufacturingChecksum();
                },
                lockCount<platform::TarnNRInstrument>);
        },
        "reserved4" },
    { "Halcyra", 18, 181,
        [] {
            return place<platform::HalcyraInstrument>(
                [](platform::HalcyraInstrument &i) {
                    slotinstruments::prepareTarnFrames(i, 18);
                    i.manufacturing[4] = 181;
                    i.writeManufacturingChecksum();
                },
                lockCount<platform::HalcyraInstrument>);
        },
        "reserved4" },
    { "Halcyra450", 8, 81,
        [] {
            return place<platform::Halcyra450Instrument>(
                [](platform::Halcyra450Instrument &i) {
                    i.install();
                    i.writeImageChecksum();
                    i.manufacturing = { 0x0005, 0x0203, 0x0008, 0x0007, 81, 1, 2, 3, 4, 5, 6, 7, 8,
                        9, 0x2A, 0 };
                    i.writeManufacturingChecksum();
                },
                lockCount<platform::Halcyra450Instrument>);
        },
        "reserved4" },
    { "Brisko", 7, 71,
        [] {
            return place<platform::BriskoInstrument>(
                [](platform::BriskoInstrument &i) {
                    slotinstruments::prepareBrisko(i);
                    i.manufacturing[4] = 71;
                    i.writeManufacturingChecksum();
                },
                lockCount<platform::BriskoInstrument>);
        },
        "reserved4" },
    { "VarnellEG", 19, 191,
        [] {
            return place<platform::VarnellEGInstrument>(
                [](platform::VarnellEGInstrument &i) {
                    slotinstruments::prepareVarnellEG(i);
                    i.area[2] = 191;
                    i.writeAreaChecksum();
                },
                [](const platform::VarnellEGInstrument &i) {
                    return int(std::count_if(i.commands.begin(), i.commands.end(),
                        [](const auto &sent) { return sent.command == 2; }));
                });
        },
        nullptr },
    { "Velion8", 23, 231,
        [] {
            return place<platform::Velion8Instrument>(
                [](platform::Velion8Instrument &i) {
                    slotinstruments::prepareVelion8(i);
                    i.manufacturing[3] = 231;
                    i.writeManufacturingChecksum();
                },
                lockCount<platform::Velion8Instrument>);
        },
        "reserved2" },
    { "Velion4", 21, 211,
        [] {
            return place<platform::Velion4Instrument>(
                [](platform::Velion4Instrument &i) { slotinstruments::prepareVelion(i, 21, 211); },
                lockCount<platform::Velion4Instrument>);
        },
        nullptr },
    { "Velion6", 1001, 201,
        [] {
            return place<platform::Velion6Instrument>(
                [](platform::Velion6Instrument &i) { slotinstruments::prepareVelion(i, 20, 201); },
                [](const platform::Velion6Instrument &i) { return i.locks[0]; });
        },
        nullptr },
    { "Velion16", 24, 241,
        [] {
            return place<platform::Velion16Instrument>(
                [](platform::Velion16Instrument &i) {
                    const uint32_t identity[8] = { 24, 0x00020103, (241u << 16) | 0x1005,
                        0x00020001, 0x00040003, 0x00060005, 0x00080007, 0x002B0009 };
                    i.install();
                    i.setIdentity(identity);
                },
                lockCount<platform::Velion16Instrument>);
        },
        nullptr },
};

struct InterfaceCase {
    const char *name;
    int type;
};
const InterfaceCase interfaceCases[] = { { "HiPro", 0 }, { "Noahlink", 3 }, { "Proxel", 5 } };

// The shipped configuration with one model per delivered family added to the
// library, written into the working folder as the test's own copy.
void writeConfiguration()
{
    QFile shipped(SHIPPED_CONFIGURATION);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(shipped.readAll());
    QString models;
    for (const FamilyCase &family : familyCases) {
        models += QString(
            "    <family><name>%1</name><model><model-id>%2</model-id><name>%1 test model</name>"
            "<style>BTE</style><ship-program-file>%1-%2.xml</ship-program-file></model></family>\n")
                      .arg(family.name)
                      .arg(family.modelId);
    }
    ASSERT_TRUE(text.contains("</HA-library>"));
    text.replace("</HA-library>", models + "  </HA-library>");
    QFile copy("krt-conf.xml");
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(text.toUtf8());
}

// A program folder of the delivered libraries, with a Proxel programmer library
// that hands its frames to the instrument simulator.
QString programFolderWithProxel()
{
    const QString folder = QDir::current().absoluteFilePath("program");
    QDir().mkpath(folder);
    const QDir delivered(REAL_PROGRAM_DIR);
    for (const QString &library : delivered.entryList({ "lib*.so" }, QDir::Files)) {
        if (library != "libPontix.so")
            QFile::link(delivered.absoluteFilePath(library), folder + "/" + library);
    }
    QFile::link(QString(PROXEL_STANDIN_DIR) + "/libPontix.so", folder + "/libPontix.so");
    return folder;
}

// The keys whose values differ, each as "key: first / second" (a key that a
// map lacks shows as "none").
std::string differences(const QMap<QString, int> &first, const QMap<QString, int> &second)
{
    const auto text = [](const QMap<QString, int> &map, const QString &key) {
        return map.contains(key) ? QString::number(map.value(key)) : QString("none");
    };
    QStringList keys = first.keys() + second.keys();
    keys.removeDuplicates();
    QStringList differing;
    for (const QString &key : keys) {
        if (text(first, key) != text(second, key))
            differing << QString("%1: %2 / %3").arg(key, text(first, key), text(second, key));
    }
    return differing.join(", ").toStdString();
}

using SessionParam = std::tuple<int, int>;

// A fitting session with a delivered family's instrument over one programmer,
// as a user runs it: detection, read, a quick fit, the write with its lock, and
// a second slot that detects and reads the instrument again.
class FamilySessionTest : public WrapperTest, public ::testing::WithParamInterface<SessionParam>
{
protected:
    void SetUp() override
    {
        ensureApplication();
        WrapperTest::SetUp();
        slotinstruments::useStandIns(clock);
        writeConfiguration();
        platform::setProgramFolder(programFolderWithProxel().toStdString());
        platform::noahlink::installThreeWireServer(&server);
        glb_data.interfaceType = interface().type;
        glb_data.manufacturerIdCache = 12;
        glb_data.autofitType = 0;
        glb_data.NL2fitCapable = false;
        std::copy(std::begin(clientRow), std::end(clientRow), glb_data.audiogramAC[0]);
        placed = family().make();
    }
    void TearDown() override
    {
        for (auto *slot : { &amp, &freshAmp }) {
            if (*slot)
                static_cast<void>((*slot)->closeAll()); // Teardown: the cases are over.
            slot->reset();
        }
        platform::noahlink::installThreeWireServer(nullptr);
        glb_data.interfaceType = 0;
        slotinstruments::restoreStandIns();
        WrapperTest::TearDown();
    }

    const FamilyCase &family() const { return familyCases[std::get<0>(GetParam())]; }
    const InterfaceCase &interface() const { return interfaceCases[std::get<1>(GetParam())]; }

    // The maps of the slot's family: the five programs, then the configuration.
    static QVector<QMap<QString, int>> mapsOf(const GenericAmp &slot)
    {
        QVector<QMap<QString, int>> maps;
        for (const configMapVars &program : slot.programMaps)
            maps << program.value(slot.ampType());
        maps << slot.configMap.value(slot.ampType());
        return maps;
    }

    // The quick fit of program 0; the Velion16 family has no automatic fit, so
    // its program is tuned by hand instead.
    void fit(GenericAmp &slot)
    {
        if (slot.ampType() != 24) {
            ASSERT_EQ(slot.ziderAzi(clientRow, 0), 0);
            return;
        }
        EXPECT_EQ(slot.ziderAzi(clientRow, 0), 1000);
        const int gain = slot.get_a_param(0, "Matrix_Gain");
        ASSERT_GE(gain, 0);
        slot.set_a_param(0, "Matrix_Gain", gain > 0 ? gain - 1 : gain + 1);
    }

    platform::ManualClock clock;
    platform::noahlink::FakeThreeWireServer server;
    PlacedInstrument placed;
    std::unique_ptr<GenericAmp> amp;
    std::unique_ptr<GenericAmp> freshAmp;
};

TEST_P(FamilySessionTest, DetectReadFitWriteLockAndReadBack)
{
    amp = std::make_unique<GenericAmp>();
    ASSERT_EQ(amp->openDetectedAmp(0), family().ampType);
    EXPECT_EQ(amp->getModelId(), family().modelId);
    EXPECT_EQ(
        amp->getShipProgramFile(), QString("%1-%2.xml").arg(family().name).arg(family().modelId))
        << "the model's entry in the configuration";
    ASSERT_EQ(amp->Read(-1), 0);
    EXPECT_TRUE(amp->isConnected());

    const QMap<QString, int> before = amp->programMaps[0].value(amp->ampType());
    ASSERT_FALSE(before.isEmpty());
    fit(*amp);
    const QVector<QMap<QString, int>> fitted = mapsOf(*amp);
    EXPECT_NE(fitted[0], before) << "the fit changed the program";

    amp->updateDriverIfAutoLoad();
    const int locksBefore = placed.locks();
    ASSERT_EQ(amp->LoadAndLock(), 0);
    EXPECT_EQ(placed.locks(), locksBefore + 1);
    EXPECT_FALSE(amp->isDeviceOutOfSync());
    EXPECT_TRUE(amp->isConnected());

    freshAmp = std::make_unique<GenericAmp>();
    ASSERT_EQ(freshAmp->openDetectedAmp(0), family().ampType);
    EXPECT_EQ(freshAmp->getModelId(), family().modelId);
    ASSERT_EQ(freshAmp->Read(-1), 0);
    QVector<QMap<QString, int>> readBack = mapsOf(*freshAmp);
    if (family().imageSumKey) {
        EXPECT_NE(
            readBack.last().take(family().imageSumKey), fitted.last().value(family().imageSumKey))
            << "the sum of the image written";
        readBack.last().insert(family().imageSumKey, fitted.last().value(family().imageSumKey));
    }
    for (int map = 0; map < fitted.size(); ++map)
        EXPECT_EQ(differences(readBack[map], fitted[map]), "")
            << (map < 5 ? "program " + std::to_string(map) : "configuration");
}

std::string sessionName(const ::testing::TestParamInfo<SessionParam> &info)
{
    return std::string(familyCases[std::get<0>(info.param)].name) + "_"
        + interfaceCases[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(DeliveredFamilies, FamilySessionTest,
    ::testing::Combine(::testing::Range(0, int(std::size(familyCases))),
        ::testing::Range(0, int(std::size(interfaceCases)))),
    sessionName);

// The catalogue's values of a key that the instrument carries: its minimum,
// one step above it, one step below its maximum and its maximum.
QVector<int> sweptValues(int ampType, const QString &key)
{
    const AmpParameter *row = findAmpParameter(ampType, key);
    if (!row || row->max <= row->min)
        return {};
    const int step = std::max(row->step, 1);
    return { row->min, std::min(row->min + step, row->max), std::max(row->max - step, row->min),
        row->max };
}

// The family's own rules for a value that does not come back as set: "held"
// ones the slot shows as the instrument holds them, "kept" ones the instrument
// keeps whatever the slot holds.
struct SweepRule {
    const char *family; // null: every family
    const char *key;
    const char *kind; // "held" or "kept"
    const char *reason;
};

const SweepRule sweepRules[] = {
    { nullptr, "preamp_gain", "held", "a preamplifier gain held at the model's" },
    { nullptr, "preamp_gain0", "held", "a preamplifier gain held at the model's" },
    { nullptr, "preamp_gain1", "held", "a preamplifier gain held at the model's" },
    { nullptr, "Cal_Input", "kept", "a calibration word written only under the write guard" },
    { nullptr, "Mic_Cal", "kept", "a calibration word written only under the write guard" },
    { nullptr, "Dir_Spacing", "kept", "a calibration word written only under the write guard" },
    { "Velion16", "Dir_Mic_Cal", "kept", "a calibration word written only under the write guard" },
    { "Velion16", "Dir_Mic_Cal_Input", "kept",
        "a calibration word written only under the write guard" },
    { "TarnNR", "test", "kept", "the write guard, which reads 0" },
    { "TarnNR", "CoilPGM", "kept", "the fixed telecoil program, read as program 5" },
    { "Halcyra", "CoilPGM", "kept", "the fixed telecoil program, read as program 5" },
    { "Halcyra450", "CoilPGM", "kept", "the fixed telecoil program, read as program 5" },
    { "VarnellEG", "VC_pos", "kept", "the instrument's own volume position" },
    { "Velion8", "VC_pos", "kept", "the instrument's own volume position" },
    { "Velion4", "VC_Pos", "kept", "the instrument's own volume position" },
    { "VarnellEG", "Switch_Tone", "held", "the driver holds the tone at 1" },
    { "Brisko", "VC_Startup", "held", "the start-up position held to the control's range" },
    { "Velion4", "Program_StartUp", "held", "the start-up program within the programs in use" },
    { "Velion6", "C1_ExpTK", "held", "the expansion knee held below the compression knee" },
    { "Velion6", "C2_ExpTK", "held", "the expansion knee held below the compression knee" },
    { "Velion6", "C3_ExpTK", "held", "the expansion knee held below the compression knee" },
    { "Velion6", "C4_ExpTK", "held", "the expansion knee held below the compression knee" },
    { "Velion6", "C5_ExpTK", "held", "the expansion knee held below the compression knee" },
    { "Velion6", "C6_ExpTK", "held", "the expansion knee held below the compression knee" },
};

const SweepRule *sweepRule(const char *family, const QString &key)
{
    for (const SweepRule &rule : sweepRules) {
        if ((!rule.family || QLatin1String(rule.family) == family) && key == rule.key)
            return &rule;
    }
    return nullptr;
}

// Every value of each catalogue key set as the screens set it, handed to the
// driver, written by the write timer's slot and read back by a fresh slot over
// the HI-PRO stand-in: a program key takes its four values in programs 0 to 3
// at once (program 4 the minimum), a configuration key one value per write.
// Each key goes back to the instrument's own values before the next.
class FamilyRoundTripTest : public FamilySessionTest
{
protected:
    // The lines "key (program): set / slot / read" of the values that did not
    // come back as set.
    QStringList sweep(bool configuration)
    {
        QStringList lines;
        const QMap<QString, int> base = configuration ? amp->configMap.value(amp->ampType())
                                                      : amp->programMaps[0].value(amp->ampType());
        for (const QString &key : base.keys()) {
            const QVector<int> values = sweptValues(amp->ampType(), key);
            // The program count follows the programs screen and the automatic
            // telecoil program; a count beyond the driver's is refused and told.
            if (values.isEmpty() || key == QLatin1String("number_of_programs"))
                continue;
            ++sweptKeys;
            const int rounds = configuration ? values.size() : 1;
            for (int round = 0; round < rounds; ++round)
                lines += writeAndReadBack(key, values, round, configuration);
        }
        return lines;
    }

    QStringList writeAndReadBack(
        const QString &key, const QVector<int> &values, int round, bool configuration)
    {
        const mapVars programs = amp->programMaps;
        const configMapVars config = amp->configMap;
        const int programCount = configuration ? 1 : amp->getMaxProgramCount();
        QVector<int> wanted;
        for (int p = 0; p < programCount; ++p) {
            const int value = values[configuration ? round : p % values.size()];
            wanted << value;
            if (configuration)
                amp->set_a_config_short(key, short(value));
            else
                amp->set_a_param(short(p), key, value);
        }
        amp->updateDriverIfAutoLoad();
        amp->doLockAndLoad();
        EXPECT_EQ(freshAmp->Read(-1), 0);
        QStringList lines;
        for (int p = 0; p < programCount; ++p) {
            compared += 1;
            const int slot = configuration ? amp->get_a_config(key) : amp->get_a_param(p, key);
            const int read
                = configuration ? freshAmp->get_a_config(key) : freshAmp->get_a_param(p, key);
            const bool unsynced = amp->isDeviceOutOfSync();
            if (slot == wanted[p] && read == wanted[p] && !unsynced)
                continue;
            const SweepRule *rule = sweepRule(family().name, key);
            const bool held = rule && QLatin1String(rule->kind) == "held";
            if (rule && !unsynced && (held ? slot == read : slot == wanted[p])) {
                ++ruled[rule->reason];
                continue;
            }
            lines << QString("%1 (%2): %3 / %4 / %5%6")
                         .arg(key, configuration ? QString("config") : QString::number(p))
                         .arg(wanted[p])
                         .arg(slot)
                         .arg(read)
                         .arg(unsynced ? " unsynced" : "");
        }
        amp->programMaps = programs;
        amp->configMap = config;
        return lines;
    }

    // The slot's maps to the driver and written by the write timer's slot,
    // then the instrument detected and read by a fresh slot.
    void writeAndReadAfresh()
    {
        amp->updateDriverIfAutoLoad();
        amp->doLockAndLoad();
        EXPECT_FALSE(amp->isDeviceOutOfSync());
        freshAmp = std::make_unique<GenericAmp>();
        ASSERT_EQ(freshAmp->openDetectedAmp(0), family().ampType);
        ASSERT_EQ(freshAmp->Read(-1), 0);
    }

    int sweptKeys = 0;
    int compared = 0;
    std::map<std::string, int> ruled;
};

// The messages shown, but the notices that a start-up program beyond the
// programs in use was held within them.
QStringList exceptPowerOnNotices(const QStringList &texts)
{
    QStringList others;
    for (const QString &text : texts)
        if (!text.startsWith("Left Instrument Power On Program Changed | "))
            others << text;
    return others;
}

TEST_P(FamilyRoundTripTest, EveryCatalogueValueComesBackFromTheInstrument)
{
    amp = std::make_unique<GenericAmp>();
    ASSERT_EQ(amp->openDetectedAmp(0), family().ampType);
    ASSERT_EQ(amp->Read(-1), 0);
    freshAmp = std::make_unique<GenericAmp>();
    ASSERT_EQ(freshAmp->openDetectedAmp(0), family().ampType);
    RecordingScreens screens;
    const QStringList programLines = sweep(false);
    const QStringList configLines = sweep(true);
    RecordProperty("keys", sweptKeys);
    RecordProperty("values", compared);
    for (const auto &rule : ruled)
        RecordProperty(rule.first, rule.second);
    EXPECT_EQ(programLines.join('\n').toStdString(), "");
    EXPECT_EQ(configLines.join('\n').toStdString(), "");
    // A start-up program held within the programs in use is told, once a
    // value; nothing else is.
    const QStringList others = exceptPowerOnNotices(screens.messageTexts());
    EXPECT_EQ(others.join('\n').toStdString(), "");
    EXPECT_EQ(screens.messageTexts().size() - others.size(),
        ruled["the start-up program within the programs in use"]);
}

// A stored session loaded into the slot as the session loaders load it (the
// maps taken whole), program p's catalogue keys at the p-th of their minimum,
// one step above, one step below the maximum and the maximum, written and read
// back by a fresh slot. The Velion8 session also turns the automatic telecoil
// program on over three programs, and its table's "Enable HP Mode" column,
// "EnableHPmode", holds 2, beyond its row: the store holds it at 1, so the
// configuration arrives and the programs arrive in the places it gives them.
TEST_P(FamilyRoundTripTest, AStoredSessionComesBackFromTheInstrument)
{
    amp = std::make_unique<GenericAmp>();
    ASSERT_EQ(amp->openDetectedAmp(0), family().ampType);
    ASSERT_EQ(amp->Read(-1), 0);
    mapVars session = amp->programMaps;
    configMapVars sessionConfig = amp->configMap;
    const int type = amp->ampType();
    for (size_t p = 0; p < session.size(); ++p) {
        for (auto value = session[p][type].begin(); value != session[p][type].end(); ++value) {
            const QVector<int> values = sweptValues(type, value.key());
            if (!values.isEmpty())
                *value = values[int(p) % values.size()];
        }
    }
    if (type == 23) {
        sessionConfig[type]["EnableHPmode"] = 2;
        sessionConfig[type]["ATC"] = 1;
        sessionConfig[type]["number_of_programs"] = 3;
    }
    RecordingScreens screens;
    amp->programMaps = session;
    amp->configMap = sessionConfig;
    ASSERT_NO_FATAL_FAILURE(writeAndReadAfresh());
    QStringList lines;
    for (int p = 0; p < amp->getMaxProgramCount(); ++p) {
        for (const QString &key : session[size_t(p)].value(type).keys()) {
            if (sweptValues(type, key).isEmpty())
                continue;
            ++compared;
            const int slot = amp->get_a_param(p, key);
            const int read = freshAmp->get_a_param(p, key);
            const SweepRule *rule = sweepRule(family().name, key);
            // The read holds a stored preamplifier gain at the model's.
            if (read == session[size_t(p)][type][key]
                || (rule && QLatin1String(rule->kind) == "held"))
                continue;
            lines << QString("%1 (%2): %3 / %4 / %5")
                         .arg(key)
                         .arg(p)
                         .arg(session[size_t(p)][type][key])
                         .arg(slot)
                         .arg(read);
        }
    }
    for (const QString &key : sessionConfig.value(type).keys()) {
        if (findAmpParameter(type, key) == nullptr)
            continue;
        ++compared;
        const int read = freshAmp->get_a_config(key);
        if (read != amp->get_a_config(key))
            lines << QString("%1 (config): %2 / %3").arg(key).arg(amp->get_a_config(key)).arg(read);
    }
    RecordProperty("values", compared);
    if (type == 23) {
        EXPECT_EQ(freshAmp->get_a_config("EnableHPmode"), 1);
    }
    EXPECT_EQ(lines.join('\n').toStdString(), "");
    EXPECT_EQ(screens.messageTexts().join('\n').toStdString(), "");
}

// How a key of a family fails to come back as the slot set it: the instrument
// keeps its own value (lost; each such key differs in one turn or another),
// the library holds the value to its rules and the slot shows it so (held; the
// read gives what the slot holds after the write), or the read sets it by the
// slot's own rule (rule; passed over).
enum class Gap { lost, held, rule };

struct InstrumentGap {
    const char *families; // the families it holds for, each name followed by a blank
    const char *key;
    Gap gap;
    const char *reason;
};

const char *const checksumWord = "the sum of the program image, which each write makes anew";
const char *const calibration = "a calibration word the library takes only under the "
                                "manufacturer's write guard: the instrument keeps its own";
const char *const volumePosition = "where the instrument's volume control stands, which the "
                                   "instrument reports and no write sets";
const char *const tubeTip = "the tube/tip word: the write packs the chosen tubing and tip types "
                            "into it and keeps its other bits";

const InstrumentGap instrumentGaps[] = {
    { "TarnNR Halcyra Halcyra450 Brisko ", "reserved4", Gap::lost, checksumWord },
    { "Velion8 ", "reserved2", Gap::lost, checksumWord },
    { "TarnNR ", "test", Gap::lost,
        "the manufacturer's write guard, which the library clears after each write" },
    { "TarnNR Halcyra Halcyra450 ", "CoilPGM", Gap::rule,
        "the read puts the coil program in the last program, where the automatic telecoil "
        "program lives" },
    { "TarnNR Halcyra Halcyra450 Brisko Velion8 ", "MANF_reserve_10", Gap::lost, tubeTip },
    { "Velion16 ", "MANF_reserve_10", Gap::lost,
        "the tube/tip word that the slot packs the types into: the family's configuration has "
        "no such field, the word lives in the instrument's detection information" },
    { "Velion16 ", "FBC_Enable", Gap::lost,
        "the feedback switch that the environment presets set: the family's programs have no "
        "such field, their canceller is Feedback_Canceller" },
    { "Halcyra450 Brisko Velion8 Velion4 Velion6 Velion16 ", "Dir_Spacing", Gap::lost,
        calibration },
    { "Velion8 Velion4 Velion6 ", "Cal_Input", Gap::lost, calibration },
    { "Velion8 Velion4 Velion6 ", "Mic_Cal", Gap::lost, calibration },
    { "Velion16 ", "Dir_Mic_Cal", Gap::lost, calibration },
    { "Velion16 ", "Dir_Mic_Cal_Input", Gap::lost, calibration },
    { "VarnellEG Velion8 ", "VC_pos", Gap::lost, volumePosition },
    { "Velion4 ", "VC_Pos", Gap::lost, volumePosition },
    { "VarnellEG ", "Switch_Tone", Gap::held, "the library holds the switch tone at 1" },
    { "Velion4 ", "Program_StartUp", Gap::held,
        "the start-up program held within the programs in use" },
    { "Velion6 ", "VC_StartUp", Gap::held,
        "the start-up volume held within the volume control's positions" },
    { "Velion6 ", "C1_ExpTK", Gap::held, "the expansion knee held below the compression knee" },
    { "Velion6 ", "C2_ExpTK", Gap::held, "the expansion knee held below the compression knee" },
    { "Velion6 ", "C3_ExpTK", Gap::held, "the expansion knee held below the compression knee" },
    { "Velion6 ", "C4_ExpTK", Gap::held, "the expansion knee held below the compression knee" },
    { "Velion6 ", "C5_ExpTK", Gap::held, "the expansion knee held below the compression knee" },
    { "Velion6 ", "C6_ExpTK", Gap::held, "the expansion knee held below the compression knee" },
};

QVector<const InstrumentGap *> gapsOf(const char *family)
{
    QVector<const InstrumentGap *> gaps;
    for (const InstrumentGap &gap : instrumentGaps)
        if (QString(gap.families).split(' ').contains(family))
            gaps << &gap;
    return gaps;
}

// Every listed key passed over by the comparison of each turn; the test looks
// at them itself.
KeysNotCarried passedOver(const QVector<const InstrumentGap *> &gaps)
{
    KeysNotCarried keys;
    for (const InstrumentGap *gap : gaps)
        keys.keptByRule[gap->key] = gap->reason;
    return keys;
}

// The values of a key in the configuration and every program, as "where=value".
QStringList valuesOf(const GenericAmp &slot, const QString &key, int programs)
{
    QStringList values;
    const int type = slot.ampType();
    if (slot.configMap.value(type).contains(key))
        values << QString("config=%1").arg(slot.configMap.value(type).value(key));
    for (int p = 0; p < programs; ++p)
        if (slot.programMaps[size_t(p)].value(type).contains(key))
            values << QString("%1=%2").arg(p).arg(
                slot.programMaps[size_t(p)].value(type).value(key));
    return values;
}

// Values the Velion4 library takes only together: it refuses two parameters
// on one trimmer, and a start-up volume beyond the digital control's steps.
// Each turn puts another of the four maps on trimmer 1 and the next on trimmer
// 2, the others on none, so that every map takes each of its values in one turn
// or another; the start-up volume takes the ends of the steps in use.
void keepVelion4ValuesTogether(GenericAmp &amp, int turn)
{
    if (amp.ampType() != 21)
        return;
    const char *const maps[] = { "MAP_HC", "MAP_LC", "MAP_MPO", "MAP_TK" };
    for (int k = 0; k < 4; ++k) {
        const int place = (k + turn) % 4;
        amp.set_a_config_short(maps[k], short(place < 2 ? place + 1 : 0));
    }
    if (amp.get_a_config("VC_Mode") != 0) {
        const int steps = 5 * (amp.get_a_config("VC_DigitalNumSteps") + 1);
        amp.set_a_config_short("VC_Startup", short(rangeEnd(0, steps, 1, turn)));
    }
}

// The keys the written slot holds that the reading slot lacks, each as
// "key (program p)" or "key (config)".
std::string keysNotRead(const GenericAmp &written, const GenericAmp &read, int programs,
    const QVector<const InstrumentGap *> &gaps)
{
    const int type = written.ampType();
    QStringList lacking;
    const auto listed = [&gaps](const QString &key) {
        return std::any_of(gaps.begin(), gaps.end(),
            [&key](const InstrumentGap *gap) { return key == QLatin1String(gap->key); });
    };
    const auto look
        = [&](const QMap<QString, int> &from, const QMap<QString, int> &to, const QString &where) {
              for (const QString &key : from.keys())
                  if (!to.contains(key) && !listed(key))
                      lacking << QString("%1 (%2)").arg(key, where);
          };
    look(written.configMap.value(type), read.configMap.value(type), "config");
    for (int p = 0; p < programs; ++p)
        look(written.programMaps[size_t(p)].value(type), read.programMaps[size_t(p)].value(type),
            QString("program %1").arg(p));
    return lacking.join(", ").toStdString();
}

// The tubing and the tip that the instrument screen offers a BTE model, by turn.
const int tubeTipTypes[4][2] = { { 2, 7 }, { 3, 4 }, { 1, 2 }, { 3, 6 } };

// The families whose configuration word "MANF_reserve_10" carries the types.
bool keepsTypesInConfiguration(const char *family)
{
    return QString("TarnNR Halcyra Halcyra450 Brisko Velion8").split(' ').contains(family);
}

// The families whose instrument keeps no tubing and tip types that a write
// reaches: a read shows the types of the instrument's own word in every turn.
const InstrumentGap typeGaps[] = {
    { "Velion16 ", "MANF_reserve_10", Gap::lost,
        "the types' word lives in the instrument's detection information, which no write "
        "reaches, and the family's configuration has no word for them" },
};

bool keepsTypes(const char *family)
{
    return std::none_of(std::begin(typeGaps), std::end(typeGaps), [family](const InstrumentGap &g) {
        return QString(g.families).split(' ').contains(family);
    });
}

// The whole slot: every catalogue key that the slot holds once it has read its
// instrument, in the configuration and in every program, set through the
// slot's setters at each end of its range in one turn or another (the other
// keys as the read gave them), a program count the programs screen offers and
// new tubing and tip types, written by the write timer's slot and read back by
// a freshly detected slot as the read buttons read (the instrument, then its
// types); every key both hold compared but those listed.
TEST_P(FamilyRoundTripTest, TheWholeSlotComesBackFromTheInstrument)
{
    amp = std::make_unique<GenericAmp>();
    ASSERT_EQ(amp->openDetectedAmp(0), family().ampType);
    ASSERT_EQ(amp->Read(-1), 0);
    const bool typesKept = keepsTypes(family().name);
    EXPECT_EQ(amp->Read_TubeTipTypes(), typesKept ? 0 : -2);
    // The pre-fitting panel's environment for program 2, as its quick fit
    // leaves it.
    amp->Apply_Enviromental_Correction(2, 1);
    RecordingScreens screens;
    const QVector<const InstrumentGap *> gaps = gapsOf(family().name);
    const int programs = amp->getMaxProgramCount();
    QSet<QString> lost;
    bool typesLost = false;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        setHeldKeysAtExtremes(*amp, turn);
        // The programs screen offers no more programs than the instrument
        // keeps besides its automatic telecoil program.
        amp->setProgramCount(turn % 2 == 0 ? amp->getMaxProgramCountNonATC() : 1);
        keepVelion4ValuesTogether(*amp, turn);
        amp->setTubingTypeKrtSide(tubeTipTypes[turn][0], false);
        amp->setTipVentTypeKrtSide(short(tubeTipTypes[turn][1]), false);
        GenericAmp written;
        written.currentAmpType = amp->ampType();
        written.configMap = amp->configMap;
        written.programMaps = amp->programMaps;
        ASSERT_NO_FATAL_FAILURE(writeAndReadAfresh());
        compared += compareWholeSlot(written, *freshAmp, passedOver(gaps), programs);
        EXPECT_EQ(keysNotRead(written, *freshAmp, programs, gaps), "");
        for (const InstrumentGap *gap : gaps) {
            const QStringList read = valuesOf(*freshAmp, gap->key, programs);
            if (gap->gap == Gap::held) {
                EXPECT_EQ(read, valuesOf(*amp, gap->key, programs)) << gap->key;
            } else if (read != valuesOf(written, gap->key, programs)) {
                lost.insert(gap->key);
            }
        }
        if (keepsTypesInConfiguration(family().name)) {
            EXPECT_EQ(freshAmp->get_a_config("MANF_reserve_10") & 0x3F,
                tubeTipTypes[turn][1] << 3 | tubeTipTypes[turn][0]);
        }
        EXPECT_EQ(freshAmp->Read_TubeTipTypes(), typesKept ? 0 : -2);
        const QString types = QString("tubing %1, tip %2")
                                  .arg(freshAmp->getTubingTypeKrtSide())
                                  .arg(freshAmp->getTipVentTypeKrtSide());
        const QString chosen
            = QString("tubing %1, tip %2").arg(tubeTipTypes[turn][0]).arg(tubeTipTypes[turn][1]);
        if (typesKept) {
            EXPECT_EQ(types.toStdString(), chosen.toStdString());
            EXPECT_FALSE(freshAmp->isTubingTypeChanged() || freshAmp->isTipVentTypeChanged());
            EXPECT_EQ(freshAmp->getTubingTypeFromConfig(), tubeTipTypes[turn][0]);
        } else {
            typesLost = typesLost || types != chosen;
        }
    }
    for (const InstrumentGap *gap : gaps)
        EXPECT_TRUE(gap->gap != Gap::lost || lost.contains(gap->key))
            << "listed as lost, yet it came back in every turn: " << gap->key;
    EXPECT_TRUE(typesKept || typesLost) << "listed as keeping no types, yet they came back";
    RecordProperty("values", compared);
    // A start-up program held within the programs in use is told; nothing else is.
    EXPECT_EQ(exceptPowerOnNotices(screens.messageTexts()).join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(DeliveredFamilies, FamilyRoundTripTest,
    ::testing::Combine(::testing::Range(0, int(std::size(familyCases))), ::testing::Values(0)),
    sessionName);

} // namespace
