#ifndef INSTRUMENT_FAMILY_H
#define INSTRUMENT_FAMILY_H

#include <array>
#include <type_traits>
#include <utility>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "instrument/rownotice.h"
#include "instrument/slotresult.h"

class GenericAmp;
class ParamRecordLayout;
struct ConfigRecordLayout;
struct TuningArrayLink;

// Which of a program's two preamplifier gains the model's telecoil gain fixes;
// every other gain of the pair is the microphone gain.
enum class PreampRule {
    none, // no pair of gains: the microphone gain
    secondForCoil, // the second, for an input of the telecoil alone
    secondUnlessSwapped, // the second, for an input with the telecoil, unless telecoil and DAI are
                         // swapped
    eachForItsCoil, // the first for the telecoil alone, the second for the telecoil with another
                    // input
};

// Where a family keeps the automatic telecoil switch (null: the program
// parameter "Auto_SW" of every program), that program's input parameter and
// the count of programs in use (stored as count - 1).
struct AtcKeys {
    const char *configSwitch = "ATC";
    const char *input = "input_mux";
    const char *programCount = "number_of_programs";
};

// A parameter that a trimmer may drive, its name on the trimmer map, and the
// configuration key holding the number of the trimmer that drives it (0: none).
struct TrimmerRow {
    const char *parameter;
    const char *name;
    const char *mapKey;
};

// The trimmer rows of a family, and the configuration keys of trimmer %1's
// position and direction.
struct TrimmerKeys {
    const TrimmerRow *rows = nullptr;
    int rowCount = 0;
    const char *position = "T%1_POS";
    const char *direction = "T%1_DIR";

    const TrimmerRow *begin() const { return rows; }
    const TrimmerRow *end() const { return rows + rowCount; }
};

// The keys that a family's detection copies, in that order: the first ones
// (up to a null), then "MANF_reserve_1" to "MANF_reserve_<reserves>". A
// detected algorithm version above 3 makes the slot the newer family (0: none).
struct DetectionKeys {
    const char *first[8] = {};
    int reserves = 0;
    int newerFamily = 0;
};

// The data log a family keeps: the event log, the log of the Velion16 COM
// object (which answers with or without a live instrument), or the usage log.
enum class DataLogKind { none, events, object, usage };

// The keys of a volume control whose "VC_Mode" 0 is an analog control of a
// coded range and any other mode a digital one of coded steps and step size.
struct VcModedKeys {
    const char *analogRange;
    const char *digitalSteps;
    const char *digitalStepSize;
};

// The point counts of bands 0 to 16; 0 past a family's last band, which is the
// column over every channel.
using BandPoints = std::array<int, 17>;

// What the tuning screen's volume-control indicator does for a model with a
// control: show it, hide it, or leave it as it is.
enum class VcIndicator { Unchanged, Shown, Hidden };

// The choices of a volume control's source, "VC_MAP".
enum class VcSources {
    catalogue, // the catalogue's
    enable, // with a digital control: disabled or enabled
    selected, // off, analog, digital and, with a digital control, the rocker
};

// The source ("VC_MAP") under which "VC_Range" holds the step range of the
// control.
enum class VcStepRange {
    none,
    enabled, // 1, the enabled digital control: 14 or 10 steps of 3 dB, 15, 10 or 5 steps of 2 dB
    rocker, // 3, the rocker: 15, 10 or 5 steps of 3 dB, 10 or 5 steps of 2 dB
};

// What a family driver's answer to a record handed over means: taken as it
// came; taken with values the driver held to its own rules (the driver's record
// holds them); values refused, the driver keeping its earlier ones for them; or
// the call itself failed, nothing said about the values.
enum class RecordAnswer { taken, corrected, refused, failed };

// The answer of the drivers that refuse a record with 3 and keep the one they
// held.
RecordAnswer wholeRecordAnswer(short result);

// Which settings of a family the reminder after the finalization's save
// asks for: none, a volume control in use or more than one program, or the
// instrument's automatic saving.
enum class SaveStateReminder { none, vcOrPrograms, autoSave };

// What the configuration screens make of a family's settings, set by name:
//     ScreenRules{}.withVelionVc().withProgramStartKey("Program_StartUp")
struct ScreenRules {
    bool velionVc = false; // the Velion control: analog and digital modes with rows of their own
    const char *programStartKey = ""; // the key of the start-up program; empty: none
    const char *vcStartKey = ""; // the key of the start-up position whose texts follow the other
                                 // settings of the control; empty: none
    VcSources vcSources = VcSources::catalogue;
    VcStepRange vcStepRange = VcStepRange::none;
    bool vcStartBySource = false; // "VC_Startup" counts by the source: buckets of the digital
                                  // range, steps of the rocker; inactive below the digital source
    bool inactiveVcHasNoValues
        = false; // a setting of the volume-control mode not in use offers no value
    bool hidesInactiveRows
        = false; // the rows that the settings make inactive are hidden, not shown inactive
    bool autoSaveNamesVc
        = false; // "Auto_Save" reads "Auto Save Program & VC" with a control in a mode
    bool autoSaveTakesStartups
        = false; // "Auto_Save" makes the start-up position and program not available
    bool startupStepTexts = false; // the report names the start-up position by its digital steps
    bool autoSaveEnableNamesVc
        = false; // the report's "AutoSave_Enable" reads "Auto Save Program" in mode 0
    bool stepSizeOfRange = false; // "VC_Stepsize" offers the step sizes of the control's range
    const char *demoToneName
        = "Switch Tone"; // the setting that the demo tone's message asks to enable
    SaveStateReminder saveStateReminder = SaveStateReminder::none;
    // The tuning table and graph.
    bool cutChannelColumns
        = false; // the table's ratio and threshold rows hold a low-cut and a high-cut channel
    bool groupedBandHandles
        = false; // each band handle of the graph moves a group of gains to the model's ceilings

    constexpr ScreenRules &withVelionVc()
    {
        velionVc = true;
        return *this;
    }
    constexpr ScreenRules &withProgramStartKey(const char *key)
    {
        programStartKey = key;
        return *this;
    }
    constexpr ScreenRules &withVcStartKey(const char *key)
    {
        vcStartKey = key;
        return *this;
    }
    constexpr ScreenRules &withVcSources(VcSources sources)
    {
        vcSources = sources;
        return *this;
    }
    constexpr ScreenRules &withVcStepRange(VcStepRange range)
    {
        vcStepRange = range;
        return *this;
    }
    constexpr ScreenRules &withVcStartBySource()
    {
        vcStartBySource = true;
        return *this;
    }
    constexpr ScreenRules &withInactiveVcHasNoValues()
    {
        inactiveVcHasNoValues = true;
        return *this;
    }
    constexpr ScreenRules &withHidesInactiveRows()
    {
        hidesInactiveRows = true;
        return *this;
    }
    constexpr ScreenRules &withAutoSaveNamesVc()
    {
        autoSaveNamesVc = true;
        return *this;
    }
    constexpr ScreenRules &withAutoSaveTakesStartups()
    {
        autoSaveTakesStartups = true;
        return *this;
    }
    constexpr ScreenRules &withStartupStepTexts()
    {
        startupStepTexts = true;
        return *this;
    }
    constexpr ScreenRules &withAutoSaveEnableNamesVc()
    {
        autoSaveEnableNamesVc = true;
        return *this;
    }
    constexpr ScreenRules &withStepSizeOfRange()
    {
        stepSizeOfRange = true;
        return *this;
    }
    constexpr ScreenRules &withDemoToneName(const char *name)
    {
        demoToneName = name;
        return *this;
    }
    constexpr ScreenRules &withSaveStateReminder(SaveStateReminder reminder)
    {
        saveStateReminder = reminder;
        return *this;
    }
    constexpr ScreenRules &withCutChannelColumns()
    {
        cutChannelColumns = true;
        return *this;
    }
    constexpr ScreenRules &withGroupedBandHandles()
    {
        groupedBandHandles = true;
        return *this;
    }
};

// The values that differ per family, set by name from the defaults:
//     FamilyValues{}.withChannels(4).withProgramSlots(5).withTestTone()
// A flag's setter takes no value, so that no two flags can change places.
struct FamilyValues {
    int channels = 0; // compression channels
    int programSlots = 0; // program slots of the instrument, the automatic telecoil one among them
    bool atc = true; // has an automatic telecoil program
    int telecoilInput = 0; // that program's input code: the family's own "Telecoil"
    bool testTone = false; // offers the test tone
    int nl2FamilyOption = 1; // the family option of the NAL-NL2 instrument inputs
    bool fixedCoilProgram = false; // "CoilPGM" is 4, whatever the instrument holds
    const char *modelIdKey = ""; // the detection key of the model id; empty: none
    bool shiftedModelIds = false; // model ids above 127 are stored 896 lower
    int serialWords = 5; // the serial number words that detection copies
    const char *tubeTipKey = ""; // the detection key of the tubing and tip types; empty: none
    bool wholeInputEntries = false; // a telecoil/DAI swap exchanges whole input entries
    short platformId = 0; // set after detection; 0: none
    bool onePreampGain = false; // one preamplifier gain per program, not two
    bool eventDataLog = false; // keeps the event data log that the data-log screen shows
    int trimmers = 0; // trimmers on the instrument
    bool cloudSessions = false; // the cloud service keeps the family's sessions
    bool digitalVcInVcColumns
        = false; // the stored sessions keep "VC_Digital_Numsteps", "VC_Digital_Startup" and
                 // "VC_Digital_Stepsize" as "VC_…", and older ones lack "VC_Mode"
    // Keys and record layouts
    PreampRule preampRule = PreampRule::none;
    AtcKeys atcKeys;
    const char *configWideKey
        = ""; // the time-constant parameter that the configuration holds for every program
    TrimmerKeys trimmerKeys;
    DetectionKeys detectionKeys; // none: detection copies nothing

    // Data log and prompts
    DataLogKind dataLog = DataLogKind::none;
    const char *demoToneKey
        = ""; // the configuration switch that enables the demo tone; empty: none
    bool voicePrompts = false; // demos its voice prompts, which the prompt modes enable

    // The volume control
    const VcModedKeys *vcModedKeys = nullptr; // the keys of a moded control; null: none
    VcIndicator vcIndicator = VcIndicator::Unchanged; // the indicator for a model with a control
    const BandPoints *bandPoints = nullptr; // the points of each band; null: none

    // What the screens ask.
    ScreenRules screens;

    constexpr FamilyValues &withChannels(int count)
    {
        channels = count;
        return *this;
    }
    constexpr FamilyValues &withProgramSlots(int count)
    {
        programSlots = count;
        return *this;
    }
    constexpr FamilyValues &withoutAtc()
    {
        atc = false;
        return *this;
    }
    constexpr FamilyValues &withTelecoilInput(int code)
    {
        telecoilInput = code;
        return *this;
    }
    constexpr FamilyValues &withTestTone()
    {
        testTone = true;
        return *this;
    }
    constexpr FamilyValues &withNl2FamilyOption(int option)
    {
        nl2FamilyOption = option;
        return *this;
    }
    constexpr FamilyValues &withFixedCoilProgram()
    {
        fixedCoilProgram = true;
        return *this;
    }
    constexpr FamilyValues &withModelIdKey(const char *key)
    {
        modelIdKey = key;
        return *this;
    }
    constexpr FamilyValues &withShiftedModelIds()
    {
        shiftedModelIds = true;
        return *this;
    }
    constexpr FamilyValues &withSerialWords(int count)
    {
        serialWords = count;
        return *this;
    }
    constexpr FamilyValues &withTubeTipKey(const char *key)
    {
        tubeTipKey = key;
        return *this;
    }
    constexpr FamilyValues &withWholeInputEntries()
    {
        wholeInputEntries = true;
        return *this;
    }
    constexpr FamilyValues &withPlatformId(short id)
    {
        platformId = id;
        return *this;
    }
    constexpr FamilyValues &withOnePreampGain()
    {
        onePreampGain = true;
        return *this;
    }
    constexpr FamilyValues &withEventDataLog()
    {
        eventDataLog = true;
        return *this;
    }
    constexpr FamilyValues &withTrimmers(int count)
    {
        trimmers = count;
        return *this;
    }
    constexpr FamilyValues &withCloudSessions()
    {
        cloudSessions = true;
        return *this;
    }
    constexpr FamilyValues &withDigitalVcInVcColumns()
    {
        digitalVcInVcColumns = true;
        return *this;
    }
    constexpr FamilyValues &withPreampRule(PreampRule rule)
    {
        preampRule = rule;
        return *this;
    }
    constexpr FamilyValues &withAtcKeys(const AtcKeys &keys)
    {
        atcKeys = keys;
        return *this;
    }
    constexpr FamilyValues &withConfigWideKey(const char *key)
    {
        configWideKey = key;
        return *this;
    }
    constexpr FamilyValues &withTrimmerKeys(const TrimmerKeys &keys)
    {
        trimmerKeys = keys;
        return *this;
    }
    constexpr FamilyValues &withDetectionKeys(const DetectionKeys &keys)
    {
        detectionKeys = keys;
        return *this;
    }
    constexpr FamilyValues &withDataLog(DataLogKind kind)
    {
        dataLog = kind;
        return *this;
    }
    constexpr FamilyValues &withDemoToneKey(const char *key)
    {
        demoToneKey = key;
        return *this;
    }
    constexpr FamilyValues &withVoicePrompts()
    {
        voicePrompts = true;
        return *this;
    }
    constexpr FamilyValues &withVcModedKeys(const VcModedKeys *keys)
    {
        vcModedKeys = keys;
        return *this;
    }
    constexpr FamilyValues &withVcIndicator(VcIndicator indicator)
    {
        vcIndicator = indicator;
        return *this;
    }
    constexpr FamilyValues &withBandPoints(const BandPoints *points)
    {
        bandPoints = points;
        return *this;
    }
    constexpr FamilyValues &withScreens(const ScreenRules &rules)
    {
        screens = rules;
        return *this;
    }
};

// What differs per instrument family: which call of the slot's family wrapper
// (or of the Velion16 COM object) each slot operation runs, and the family's
// values. One row per family code, each made in its family's file
// (instrument/families/); an operation the family lacks is null.
struct Family {
    int ampType;

    // The family driver's configuration or parameter record into (toDriver
    // false) or out of the buffer.
    short (*exchangeConfig)(GenericAmp &, void *record, bool toDriver) = nullptr;
    short (*exchangeParams)(GenericAmp &, void *record, bool toDriver) = nullptr;
    // What the driver's result of a record handed over means.
    RecordAnswer (*recordAnswer)(short result) = wholeRecordAnswer;

    // Reading, writing, locking and sound on; the lock returns what the user
    // is to be told in the notice.
    short (*read)(GenericAmp &, short page) = nullptr;
    short (*load)(GenericAmp &, short page, bool doActivate) = nullptr;
    short (*lock)(GenericAmp &, short page, RowNotice &notice) = nullptr;
    short (*audioOn)(GenericAmp &, short program) = nullptr;

    // The link to the instrument.
    short (*connected)(GenericAmp &) = nullptr;
    short (*lastInterfaceError)(GenericAmp &) = nullptr;
    short (*setRLChannel)(GenericAmp &, short side) = nullptr;
    short (*getRLChannel)(GenericAmp &, short *channel) = nullptr;
    short (*getInterfaceType)(GenericAmp &, short *type) = nullptr;
    short (*setPlatformId)(GenericAmp &, short id) = nullptr;

    // Programs.
    short (*setActiveProgram)(GenericAmp &, short program, bool audioOn) = nullptr;
    short (*getActiveProgram)(GenericAmp &, short *program) = nullptr;
    short (*setProgram)(GenericAmp &, short program) = nullptr;

    // Sound, tones and test settings.
    short (*mute)(GenericAmp &) = nullptr;
    short (*testTone)(GenericAmp &, short numBeeps) = nullptr;
    short (*eepromData)(GenericAmp &) = nullptr;
    short (*setValidationMode)(GenericAmp &, short mode) = nullptr;
    short (*playTone)(GenericAmp &, short frequency, short level, short duration) = nullptr;
    short (*setToTest)(GenericAmp &, short version, short manufacturer) = nullptr;

    // The modelled response of the active program for an input level, and the
    // microphone and receiver responses the model uses; the same as whole
    // numbers.
    short (*modelledResponse)(GenericAmp &, short inputLevel, QVector<float> &response) = nullptr;
    short (*setMicResponse)(GenericAmp &, const QStringList &response) = nullptr;
    short (*setRecResponse)(GenericAmp &, const QStringList &response) = nullptr;
    short (*modelledIntResponse)(GenericAmp &, short inputLevel, QVector<float> &response)
        = nullptr;
    short (*setMicResponseInt)(GenericAmp &, const QStringList &response) = nullptr;
    short (*setRecResponseInt)(GenericAmp &, const QStringList &response) = nullptr;

    // The data log cleared.
    short (*resetDataLog)(GenericAmp &) = nullptr;

    // The libraries made ready for the family; the volume control's start-up
    // position.
    short (*initialize)(GenericAmp &) = nullptr;
    short (*vcStart)(GenericAmp &, short *position) = nullptr;

    // The volume control.
    // Whether the instrument's settings give it one (null: none), and a
    // digital one (null: an analog one).
    bool (*hasVc)(const GenericAmp &) = nullptr;
    bool (*digitalVc)(const GenericAmp &) = nullptr;
    // Its range and its step in dB (null: 0).
    float (*vcRangeDb)(const GenericAmp &) = nullptr;
    float (*vcStepSizeDb)(const GenericAmp &) = nullptr;
    // Its position index (null: the configuration's "VC_pos").
    int (*vcPositionIndex)(const GenericAmp &) = nullptr;
    // The start-up position sent to the instrument or kept in the
    // configuration; what the user is to be told in the notice.
    short (*setVcStart)(GenericAmp &, short position, RowNotice &notice) = nullptr;
    // Whether the family's settings make a configuration row inactive (null:
    // none), so that the report leaves it out.
    bool (*configRowInactive)(const GenericAmp &, const QString &key) = nullptr;

    // The model id written where the family keeps it; the last write's result.
    short (*writeModelId)(GenericAmp &, short id) = nullptr;

    // Data log, manufacturer data, tubing and tip.
    // The data log read into the map (0: read).
    short (*readDataLog)(GenericAmp &, QHash<QString, int> &log) = nullptr;
    // The manufacturer data read, which tells whether its pass code holds, and
    // the model id written into it.
    short (*readMda)(GenericAmp &, short version) = nullptr;
    short (*writeMdaModelId)(GenericAmp &, short version) = nullptr;
    // The identity record read for the packed word of the tubing and tip/vent
    // types; that word written where the family keeps it (null: nowhere), and
    // the tubing type read back from there.
    short (*detectTubeTip)(GenericAmp &, int &word) = nullptr;
    void (*writeTubeTip)(GenericAmp &, int tubing, int tipVent) = nullptr;
    int (*readTubing)(GenericAmp &) = nullptr;
    // The factory parameter file of the model read into the maps.
    int (GenericAmp::*factoryFile)(const QString &fileName) = nullptr;

    // The factory defaults of the configuration and of one program.
    void (GenericAmp::*configDefaults)() = nullptr;
    void (GenericAmp::*programDefaults)(int program) = nullptr;

    // Keys and record layouts.
    // The layouts of the configuration and parameter records (null: the family
    // hands over dictionaries) and the parameters that hold the tuning arrays.
    const ConfigRecordLayout &(*configLayout)() = nullptr;
    const ParamRecordLayout &(*paramLayout)() = nullptr;
    QVector<TuningArrayLink> (*tuningLinks)(const GenericAmp &) = nullptr;

    // What the screens ask.
    // Whether the volume-control mode leaves a configuration row out of the
    // screens' lists (null: none).
    bool (*vcModeLeavesOut)(const GenericAmp &, const QString &key) = nullptr;

    FamilyValues values = {};
};

// The values of the family code; a code that names no family has the defaults,
// which the log tells once per code (an empty slot's code without a word).
const FamilyValues &familyValues(int ampType);

// The row of the family code, or of the slot's; null for a code that names no
// family.
const Family *familyOf(int ampType);
const Family *familyOf(const GenericAmp &amp);

// The slot family's answer to a question about the slot; the fallback when the
// slot's code names no family or the family has no answer.
// The slot is taken as the question takes it (the question alone names the
// type).
template <typename Answer, typename Amp, typename... Params, typename... Args>
Answer askFamily(Answer (*Family::*question)(Amp &, Params...), std::enable_if_t<true, Amp> &amp,
    Answer fallback, Args &&...args)
{
    const Family *family = familyOf(amp);
    if (!family || !(family->*question))
        return fallback;
    return (family->*question)(amp, std::forward<Args>(args)...);
}

// The slot family's operation with the arguments; -2 when the slot's code
// names no family or the family has no such operation.
template <typename... Params, typename... Args>
[[nodiscard]] short runFamily(
    short (*Family::*operation)(GenericAmp &, Params...), GenericAmp &amp, Args &&...args)
{
    return askFamily(operation, amp, slotNotBound, std::forward<Args>(args)...);
}

#endif
