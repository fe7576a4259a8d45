#ifndef INSTRUMENT_GENERICAMP_H
#define INSTRUMENT_GENERICAMP_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "instrument/permanentwrite.h"
#include "platform/clocktimer.h"

namespace com
{
class Object;
}

// The family wrappers and the driver records that the slot names.
class Brisko;
class Cadmo;
class Calder;
class Halcyra;
class Halcyra450;
class LumbraVX3;
class Tarn;
class TarnNR;
class Varnell_EG;
class Velion4;
class Velion6;
class Velion8;
class VX;
struct Cadmo_DataLog;
struct Calder_DataLog;
struct EG_MDA;
struct Velion4_MDA;
struct Velion6_MDA;
struct Velion8_DataLog;

struct FittingFamily;
class GenericAmpFitting;
class ProgressSink;
struct PgmFamilyKeys;
class ProgramKeyIndex;
struct Velion16Target;

// Parameter name to value, per AmpTypeCode: the values of several families live
// side by side, and each access uses the family of the moment.
typedef QMap<int, QMap<QString, int>> configMapVars;
// The same per program, 0 to 4.
typedef std::array<configMapVars, 5> mapVars;

// The identity of a detected instrument in the layout of the drivers' detection
// record.
struct DetectRecord {
    int16_t Platform_ID = 0;
    int16_t AlgVer_Major = 0;
    int16_t AlgVer_Minor = 0;
    int16_t LayoutVersion = 0;
    int16_t MANF_ID = 0;
    int16_t ModelID = 0;
    int16_t reserved1 = 0;
    int16_t reserved2 = 0;
    int16_t reserved3 = 0;
    int16_t reserved4 = 0;
    int32_t MANF_reserve[10] = {};
};
static_assert(sizeof(DetectRecord) == 60, "the drivers' detection record");

// The program's model of the instrument in one slot: its identity, its
// parameter maps, one wrapper per family library and the Velion16 family's COM
// object, the sync flags and the write timer. The global data object holds the
// two of slot 0 and slot 1 for the whole run; every screen reaches an instrument
// through them. A slot is empty (type -1), simulated (a type, no live
// instrument) or live (a detected instrument). The fields are shared with the
// screens, the session loaders and the parameter store, which set them directly.
class GenericAmp : public QObject
{
    Q_OBJECT

public:
    GenericAmp();
    ~GenericAmp() override;
    GenericAmp(const GenericAmp &) = delete;
    GenericAmp &operator=(const GenericAmp &) = delete;

    // Family code.
    int ampType() const { return currentAmpType; }
    void setAmpType(int ampType);

    // Sync flags.
    void setDatabaseSync(bool inSync);
    void setDeviceSync(bool inSync);
    bool isDatabaseOutOfSync();
    bool isDeviceOutOfSync();

    // Mute state and writing.
    void restoreMuteState();
    void emitCheckMuteIcons();
    void restartWriteTimer();
    // Both maps into the driver; values it held to its own rules come back into
    // the maps (valuesTakenFromDriver), values it refused are told and keep the
    // slot out of sync (valuesRefused). True when the driver took both maps,
    // perhaps holding values to its rules.
    [[nodiscard]] bool handOverMaps();
    // The same with automatic writing on.
    void updateDriverIfAutoLoad();

    // Queries.
    int numberOfChannels() const;
    QString getModelFamilyAndName() const;
    QString sideName() const;
    // Whether the slot drives the left ear: slot 0 does when the ear layout
    // puts the left ear first ("leftear-position").
    bool drivesLeftEar() const;

    // Family identification from the detection dictionary (a COM dictionary of
    // names to integers).
    int ampTypeFromDetectionInfo(QObject *info) const;
    [[nodiscard]] short Detect(QMap<QString, int> &map, QObject *info);
    int detectModelId(QObject *info);
    [[nodiscard]] short writeModelId(short id);

    // The model's properties in "krt-conf.xml".
    bool hasATCcapability() const;
    QStringList showInConfigEditor() const;
    QStringList getInputMuxNames() const;
    QStringList getInputMuxList() const;
    bool hasVolumeControl() const;
    int hasMultipleReceiverModels() const;
    int getModelTubingType() const;
    QString getStyle() const;
    QString getSerialNumberStyle() const;
    QString getShipProgramFile() const;
    bool hasVC();
    QString getModelName() const;
    QString getClientBirthDay() const;
    static QString modelNameFromSerialLetter(const QString &letter);
    bool isModelLetterOfModelId(const QString &letter) const;

    // Program selection, channel and interface type.
    [[nodiscard]] short Set_Active_Program(short program, bool audioOn);
    void selectProgram(int program, bool audioOn);
    // The user's program choice: a live instrument that refuses the switch
    // keeps the program it plays, and the slot keeps it as its active one.
    [[nodiscard]] bool switchProgram(int program, bool audioOn);
    int getActiveProgram();
    int instrumentProgram();
    [[nodiscard]] short Get_Active_Program(short *program);
    [[nodiscard]] short SetProgram(short program);
    [[nodiscard]] short Set_RL_Channel(bool force);
    // Points the driver at this slot's ear before a call to it. A failed
    // selection does not stop the call: the call that follows reports its own
    // result.
    void selectOwnChannel();
    [[nodiscard]] short Get_RL_Channel(short *channel);
    [[nodiscard]] short Set_Interface_Type(short type);
    [[nodiscard]] short Get_Interface_Type(short *type);
    [[nodiscard]] short Set_Platform_ID(short id);
    [[nodiscard]] short LoadAndLock();
    // The permanent write: both maps into the driver in the given order, then
    // every page written and locked. A failing call does not stop the later
    // ones, as each reports its own result. The progress, when there is one,
    // steps before each call and once after the last. The driver's answers to
    // the maps are taken as a hand-over takes them. True only when the driver
    // took both maps and the pages were written and locked.
    [[nodiscard]] bool permanentWrite(PermanentWriteOrder order, ProgressSink *progress = nullptr);

    // Logs a failed driver result with the maps it failed on; returns it unchanged.
    [[nodiscard]] short reportDriverResult(const QString &operation, short result);

    // Accessors.
    int getEarIndex() const { return earIndex; }
    void setEarIndex(int index) { earIndex = index; }
    int getSide() const { return sideChannel; }
    void setSide(int side) { sideChannel = side; }
    int getModelId() const { return modelId; }
    void setModelId(int id) { modelId = id; }
    unsigned getAlgVerMajor() const { return algVerMajor; }
    unsigned getAlgVerMinor() const { return algVerMinor; }
    bool isTubingTypeChanged() const { return tubingTypeChanged; }
    bool isTipVentTypeChanged() const { return tipVentTypeChanged; }
    // Both type changes taken as written.
    void clearTypeChanges()
    {
        tubingTypeChanged = false;
        tipVentTypeChanged = false;
    }
    // A refusal of the manufacturer data's pass code by the Velion4 or the
    // Velion6 library, noted by the access it failed and taken (true once) by
    // the next full write, which tells it.
    void notePasscodeRefusedV4() { mdaPasscodeErrorV4 = true; }
    bool takePasscodeRefusedV4() { return std::exchange(mdaPasscodeErrorV4, false); }
    void notePasscodeRefusedV6() { mdaPasscodeErrorV6 = true; }
    bool takePasscodeRefusedV6() { return std::exchange(mdaPasscodeErrorV6, false); }
    int getTubingTypeKrtSide() const { return tubingType; }
    int getTipVentTypeKrtSide() const { return tipVentType; }
    int getSimulatedTubingType() const { return simulatedTubingType; }
    int getSimulatedTipVentType() const { return simulatedTipVentType; }
    QStringList getTipVentTypeNameList() const { return tipVentTypeNames; }
    bool isMuted() const { return muted; }
    void setMuted(int value) { muted = value != 0; }

    // The parameter store's services that the operations above rely on.
    int getMaxProgramCount() const;
    // ---- Programs to the driver (genericampwrite.cpp) ----
    // The program slots besides the ATC program; -1 for a type without programs.
    int getMaxProgramCountNonATC() const;
    // ---- end of programs to the driver ----
    bool supportsATC() const;
    bool isATCenabled() const;
    int get_a_config(const QString &name) const;
    bool isTelecoilProgram(int program) const;
    float getVCRangeDb() const;
    void restoreDefaults(const QString &programFileName);
    // The values of a PGM program file into the maps; false when the file could
    // not be read or lacked any value.
    [[nodiscard]] bool readDefaultsFile(const QString &programFileName);

    // ---- Program files (genericampfactoryfile.cpp, genericampcalderfile.cpp) ----
    // The model's factory parameter file, kept in the program folder, into the
    // maps: the reader's result (0, -1, -2, -3 or -5), or -10 when the model
    // names no file or the family has no reader.
    [[nodiscard]] int SetFactoryDefaults();
    // The readers of the factory parameter files of the Cadmo and Miravo,
    // VarnellEG and Velion8 families: 0, -1 (not the family's file), -2 (one
    // to four values missing), -3 (five or more missing) or -5 (no file).
    int openCadmoMiravoPgmFile(const QString &fileName);
    int openVarnellEgPgmFile(const QString &fileName);
    int openVelion8PgmFile(const QString &fileName);
    // One key and value per line (none for a value that is no integer): 0, -1
    // (no file name) or -2 (cannot be read).
    static int pgmTokenize(
        const QString &fileName, QStringList &keys, QVector<std::optional<int>> &values);
    // The value of the first (or the n+1-th) line of the key, letter case aside,
    // found through the index of the file's keys built once per file; 0 with the
    // key added to missing when there is none or its value is no integer.
    static int pgmLookupValue(const QString &key, const ProgramKeyIndex &keys,
        const QVector<std::optional<int>> &values, QStringList &missing);
    static int pgmLookupNthValue(const QString &key, int n, const ProgramKeyIndex &keys,
        const QVector<std::optional<int>> &values, QStringList &missing);
    static QString pgmFileErrorText(int result);
    // The model's Calder program file: calibration to the driver, profiles and
    // settings to the maps and the driver, then a write; the write's result, or
    // 3 when the file cannot be used, in which case nothing is sent.
    [[nodiscard]] short loadCalderProgramFile(short modelId);
    // Each false, with nothing sent or stored, when the file cannot be used.
    [[nodiscard]] bool setCalderCalibrationFromFile(short modelId);
    [[nodiscard]] bool setCalderParamsFromFile(short modelId);
    // Opens the link to a Calder instrument again and reads it back.
    void CalderQuickReconnect();

private:
    int readFactoryFile(
        const char *reader, const char *header, const PgmFamilyKeys &keys, const QString &fileName);

public:
    // ---- end of program files ----

    // The instrument operations that the operations above call.
    [[nodiscard]] short Set_Params();
    [[nodiscard]] short Get_Config();
    [[nodiscard]] short Set_Config(short withModelId);
    [[nodiscard]] short Set_MDA(short version);
    int readMdaPasscode();
    void setTipVentTypeKrtSide(short type, bool fromInstrument);
    void setTubingTypeKrtSide(int type, bool fromInstrument);
    void buildEnvironmentMap();

    // ---- Slot operations (genericampdetect.cpp, genericampreadwrite.cpp,
    // genericampresponse.cpp, genericamptones.cpp) ----
    // Detection in a slot: the family code, -1 (none), -2 (channel refused) or
    // -3 (another manufacturer's instrument).
    [[nodiscard]] int openDetectedAmp(short channel);
    // What the detection driver gave as the reason when the slot's last
    // detection found no instrument (the programmer's side refused, or the
    // detection failed); empty when it found one or the driver gave none.
    QString detectFailure() const { return detectFailureText; }
    [[nodiscard]] short Initialize();
    // Closes every family library and the COM object of this slot.
    [[nodiscard]] short closeAll();
    [[nodiscard]] short closeAllButCalder();
    [[nodiscard]] short closeHalcyra();
    [[nodiscard]] short closeCalder();
    [[nodiscard]] short closeVarnellEG();
    [[nodiscard]] short closeVelion6();
    [[nodiscard]] short closeVelion4();
    [[nodiscard]] short closeVelion8();
    // A Calder instrument's page 1, its usage log, into the driver; the maps
    // keep what they hold (genericampdatalog.cpp).
    [[nodiscard]] short readCalderPage1();
    [[nodiscard]] short getCalderVcPosition(int value);
    [[nodiscard]] short Connected();
    bool isConnected();
    [[nodiscard]] short Get_Last_Interface_Error();
    // Whether the instrument on the programmer is still the detected one.
    [[nodiscard]] short validateInstrument();
    void setFullSerialNumber();
    QString getFullSerialNumber() const { return fullSerialNumber; }
    void clearFullSerialNumber() { fullSerialNumber.clear(); }
    void setSimulatedSerialNumber(const QString &serial) { simulatedSerialNumber = serial; }
    QString getSimulatedSerialNumber() const { return simulatedSerialNumber; }
    void clearSimulatedSerialNumber() { simulatedSerialNumber.clear(); }
    [[nodiscard]] bool validateTqmSerialNumber();
    bool isSerialNumberOfModel(const QString &serial) const;
    // Read, write, lock and sound on.
    [[nodiscard]] short Read(short page);
    [[nodiscard]] short Load(short page, bool setMuteAsBefore, bool doActivate);
    [[nodiscard]] short Lock(short page);
    [[nodiscard]] short Audio_On();
    // Responses.
    [[nodiscard]] short Get_FR_Array(short inputLevel);
    void clearFRArrayCache();
    [[nodiscard]] short Set_Mic_Response(const QStringList &response);
    [[nodiscard]] short Set_Rec_Response(const QStringList &response);
    [[nodiscard]] short Set_Mic_Response_Int(const QStringList &response);
    [[nodiscard]] short Set_Rec_Response_Int(const QStringList &response);
    [[nodiscard]] short Get_IntFR_Array(short inputLevel, QVector<float> &out);
    // The driver's modelled response of its active program as its image stands:
    // neither the maps are sent nor the cache is asked.
    [[nodiscard]] short driverResponse(short inputLevel, QVector<float> &response);
    // Tones, volume control and test settings.
    [[nodiscard]] short Mute(bool setFlag);
    bool supportsTestTone() const;
    [[nodiscard]] short TestTone(short numBeeps);
    [[nodiscard]] short TestPrompt(short numBeeps, short prompt1, short prompt2);
    [[nodiscard]] short GetEEPROMData();
    [[nodiscard]] short SetValidationMode(short mode);
    [[nodiscard]] short PlayTone(short frequency, short level, short duration);
    [[nodiscard]] short SetToTest();
    [[nodiscard]] short SetVC_Start(short value, bool restartTimer);
    [[nodiscard]] short ResetBootStatus();
    static void setAutoReserveGain(int value);
    static int autoReserveGain();
    void EnvMod();
    void setToneLevelFromAudiogram(float a, float b, float c);
    // Manufacturer-data pass code.
    int getV6MdaPasscode() const { return mdaPasscodeV6; }
    int getV4MdaPasscode() const { return mdaPasscodeV4; }
    // Tubing and tip/vent types.
    short validateTipTypeKrtSide(short code) const;
    void revalidateTipVentType();
    void populateTipVentTypeNameList();
    void setDefaultTubeTipTypes();
    static int tubingTypeFromName(const QString &name);
    static int tipVentTypeFromName(const QString &name);
    static QString tubingTypeName(int code);
    static QString tipVentTypeName(int code);
    QString currentTubingTypeName() const;
    QString currentTipVentTypeName() const;
    void setSimulatedTubingType(const QString &name);
    void setSimulatedTipVentType(const QString &name);
    void setSimulatedTypesFromFittingRange(const QString &range);
    static int fittingRangeTypeCode(const QString &range, bool tubing);
    void setManfReservedTipAndTubeInDevice(int tubing, int tipVent);
    // Types changed since the last write into the configuration word, for the
    // families that keep them there, as the next write puts them: the word
    // then says what the types say before the write too.
    void keepChangedTypesInConfiguration();
    int getTubingTypeFromConfig();
    int getEG_CouplerTypeFromMDA();
    int getV4_CouplerTypeFromMDA(short passcode);
    int getV6_CouplerTypeFromMDA(short passcode);
    // Data log and manufacturer data.
    [[nodiscard]] int readDataLog();
    [[nodiscard]] short Get_DataLog(Cadmo_DataLog *record);
    [[nodiscard]] short Get_DataLog(Velion8_DataLog *record);
    [[nodiscard]] short Get_DataLog(Calder_DataLog *record);
    [[nodiscard]] short Reset_DataLog();
    [[nodiscard]] short Get_MDA(short version, EG_MDA *data);
    [[nodiscard]] short Get_MDA(short version, Velion4_MDA *data);
    [[nodiscard]] short Get_MDA(short version, Velion6_MDA *data);
    [[nodiscard]] short Get_MDA(short version);
    [[nodiscard]] short Read_TubeTipTypes();
    // The NAL-NL2 instrument inputs.
    int getModelTypeForNl2() const;
    int getTubingTypeForNl2() const;
    int getVentTypeForNl2() const;
    int getFamilyOptionForNl2() const;
    int getFittingDepthForNl2() const;
    // A copy of the current family's maps.
    void saveConfigParams();
    void restoreConfigParams();
    // Input selection (with isTelecoilInput, isTcDaiSwap, swapTcDaiInputMux and
    // validateVcPosition of the store's block).
    bool isTcDaiSwapActive() const;
    bool isDirOrMixedInput(short program) const;
    void setPreampGains(short program);
    void setPreampGain(short program);
    // The program's preamplifier gains for the input it now has, by the
    // family's rule: the model's telecoil gain for a telecoil, else its
    // microphone gain.
    void setPreampGainsForInput(short program);
    bool hasTelecoil() const;
    bool hasTrimmers() const;
    // ---- end of the slot operations ----

    // ---- Parameter store (genericampparameters.cpp, genericampqueries.cpp,
    // genericampatc.cpp, genericampread.cpp, genericampdefaults*.cpp) ----
    // The maps by name, for the current family, with the catalogue's range check.
    void set_a_param(short program, const QString &name, int value);
    void set_a_param_text(short program, const QString &name, const QString &valueText);
    void set_current_param(const QString &name, int value);
    void set_current_param_text(const QString &name, const QString &valueText);
    int get_a_param(int program, const QString &name) const;
    int get_current_param(const QString &name) const;
    void set_a_config(const QString &name, const QString &valueText);
    void set_a_config_short(const QString &name, short value);
    // The model's gains re-checked on values just read from the instrument.
    void revalidateMatrixGain(short program, short value);
    void revalidatePreampGain(short program, short which, short value);
    int preampParamValidate(short program, short which) const;
    int preampGainValidate(short program) const;
    // Volume control, crossover and channel widths.
    bool isDigitalVC() const;
    // A digital mode's step size beyond its 1, 2 or 3 dB becomes 3 dB, told by
    // the ear the slot drives, where it arrives (genericampvcstepsize.cpp):
    // true when it was held.
    bool holdVcStepSize();
    float getVCStepSizeDb() const;
    int getVCPositionIndex() const;
    float getVCPositionDb();
    int getChannelCrossoverHz(int program) const;
    int getBandPointCount(int band) const;
    // Programs in use and the automatic telecoil program.
    void enableATC(short enable);
    int telecoilInputCode() const;
    void setProgramCount(int count);
    int getProgramCount() const;
    int getProgramCountNonATC() const;
    // The instrument's own count of programs (as held, count - 1) while the
    // map keeps one beyond the program slots, as a read gives it (a VarnellEG
    // instrument holds up to ten programs); none otherwise.
    std::optional<int> programCountBeyondSlots() const;
    // An instrument's own count put back into the map as it is.
    void keepProgramCountBeyondSlots(int stored);
    // How many programs, from the first, the instrument may start in.
    int startUpProgramCount() const;
    void buildProgramNames();
    QString getProgramName(int program) const;
    QStringList getProgramNames(int count) const;
    short configATCafterGetParamConfig(bool instrumentLayout);
    void SwapPrograms(int a, int b);
    // Every program of the family driver's record into the maps.
    [[nodiscard]] short Get_Params();
    // Factory defaults.
    void applyHardCodedDefaults();
    void setConfigDefaultsVO1();
    void setProgramDefaultsVO1(int program);
    void setConfigDefaultsDO2();
    void setProgramDefaultsDO2(int program);
    void setConfigDefaultsVX3();
    void setProgramDefaultsVX3(int program);
    void setConfigDefaultsBrisko();
    void setProgramDefaultsBrisko(int program);
    void setConfigDefaultsTarn();
    void setProgramDefaultsTarn(int program);
    void setConfigDefaultsTarnNR();
    void setProgramDefaultsTarnNR(int program);
    void setConfigDefaultsHalcyra();
    void setProgramDefaultsHalcyra(int program);
    void setConfigDefaultsCadmo();
    void setProgramDefaultsCadmo(int program);
    void setConfigDefaultsCalder();
    void setProgramDefaultsCalder(int program);
    void setConfigDefaultsVarnellEG();
    void setProgramDefaultsVarnellEG(int program);
    void setConfigDefaultsHalcyra450();
    void setProgramDefaultsHalcyra450(int program);
    void setConfigDefaultsVelion6();
    void setProgramDefaultsVelion6(int program);
    void setConfigDefaultsVelion4();
    void setProgramDefaultsVelion4(int program);
    void setConfigDefaultsVelion8();
    void setProgramDefaultsVelion8(int program);
    void setConfigDefaultsVelion16();
    void setProgramDefaultsVelion16(int program);
    // First forms of the input-selection and volume-control operations that the
    // store calls (genericampstoreneeds.cpp), until the slot operations build them.
    bool isTelecoilInput(int program) const;
    bool isTcDaiSwap() const;
    short swapTcDaiInputMux(short value, int direction);
    short validateVcPosition(short value) const;
    [[nodiscard]] short GetVC_Start(short *position);
    // ---- end of the parameter store ----

    // ---- Fitting (genericampfit.cpp; the fitting code's view of the slot in
    // genericampfitting.cpp) ----
    // The slot's own view for the fitting code, made on first use.
    GenericAmpFitting &fitting();
    // The targets from the slot's audiogram row, into targetCurve50/80.
    void refreshTargets();
    bool IsAmpNL2Supported(int ampType);
    // What the fitting does for the slot's family.
    const FittingFamily &fittingFamily() const;
    [[nodiscard]] short GetNL2Target(int level);
    // Fits one program to the targets of the last refresh.
    [[nodiscard]] int AutoFit(short program);
    // Fits one program to targets computed afresh from the 13-point audiogram
    // row; the fit's result.
    [[nodiscard]] int ziderAzi(const int *audiogram, int program);
    // Whether the 13-point audiogram row can be quick-fitted to; when it holds
    // no air-conduction threshold, or one the prescription refuses, the user is
    // told and false returned.
    bool canQuickFit(const int *audiogram);
    void logParameterMaps(const QString &label, int program);
    void Apply_Enviromental_Correction(int program, int code);
    int getEnvironmentCode(const QString &name) const;
    QString getEnvironmentName(int code) const;
    void correctZiderAziMatrixGain(int program);
    void adjustAllBeqs(int program, int offset);
    void rollOffLowFrequencies(int program);
    void rollOffHighFrequencies(int program);
    // The Velion16 family's own fit of program 0 through its COM object.
    [[nodiscard]] short velion16AutoFit(
        short datversion, short manId, const Velion16Target &target);
    // The slot's target gains for 50 and 80 dB SPL input, 11 points each.
    QVector<float> targetCurve50;
    QVector<float> targetCurve80;

private:
    std::shared_ptr<GenericAmpFitting> fittingView;

public:
    // ---- end of the fitting ----

signals:
    // The maps took values the driver held to its own rules: the screens show
    // them again.
    void valuesTakenFromDriver();
    void ampDirt();
    void dbDirt();
    void checkMuteIcons();

public slots:
    void doLockAndLoad();

public:
    bool holdMute = false;
    bool inQuickReconnect = false;
    bool bulkUpdate = false;
    int earIndex = 0;
    int sideChannel = 0;
    QStringList tipVentTypeNames;
    int tipVentType = -2;
    int tubingType = -2;
    int simulatedTipVentType = 0;
    int simulatedTubingType = 0;
    bool muted = false;
    bool deviceUnsynced = false;
    bool valuesCorrected = false;
    // The driver refused values of the last maps handed over: no write brings
    // the slot in sync until a later hand-over is taken or a read replaces the maps.
    bool valuesRefused = false;
    // The configuration handed over was held to a driver's rule first: the
    // screens show the held values after the hand-over.
    bool valuesHeldToDriverRules = false;
    bool databaseUnsynced = false;
    uint16_t algVerMajor = 0;
    uint16_t algVerMinor = 0;
    int vcStartup = 0;
    platform::ClockTimer writeTimer;

private:
    // The thirteen family wrappers, made together in genericamp.cpp; the
    // members below name them.
    struct FamilyWrappers;
    std::unique_ptr<FamilyWrappers> familyWrappers;

public:
    ::Cadmo &ampCadmo;
    ::VX &ampVX;
    ::Brisko &ampBrisko;
    ::Halcyra &ampHalcyra;
    ::Tarn &ampTarn;
    ::TarnNR &ampTarnNR;
    ::Varnell_EG &ampVarnellEG;
    ::LumbraVX3 &ampLumbraVX3;
    ::Calder &ampCalder;
    ::Halcyra450 &ampHalcyra450;
    ::Velion6 &ampVelion6;
    ::Velion4 &ampVelion4;
    ::Velion8 &ampVelion8;
    // The Velion16 family's driver; null when its class could not be created.
    com::Object *velion16Com = nullptr;
    QMap<QString, int> detectMap;
    mapVars programMaps;
    configMapVars configMap;
    QHash<QString, int> dataLog;
    int currentAmpType = -1;
    QString detectFailureText;
    int modelId = 0;
    QString fullSerialNumber;
    QString simulatedSerialNumber;
    int activeProgram = 0;
    int programCount = 5;
    bool defaultsLoaded = false;
    bool tipVentTypeChanged = false;
    bool tubingTypeChanged = false;
    int mdaPasscodeV6 = 0;
    int mdaPasscodeV4 = 0;
    bool mdaPasscodeErrorV6 = false;
    bool mdaPasscodeErrorV4 = false;
    QHash<int, QString> programNames;
    mapVars savedProgramMaps;
    configMapVars savedConfigMap;
    QHash<QString, QVector<float>> frArrayCache;
    DetectRecord detectRecord;
    bool validationArmed = false;
    bool instrumentValidated = false;
    bool noLiveInstrument = true;
    bool defaultsFromFile = false;
    QString receiverName;
    QString microphoneName;
    QString telecoilName;
    int preampGain = 0;
    int telecoilPreampGain = 0;
    int serialNumberStyle = 0;
    QMap<int, QVector<float>> frArrays;
    bool paramsDifferFromDatabase = false;
    QMap<QString, int> environmentMap;
    // Per program the environment that its last quick fit was made for; empty
    // until then and after every change of instruments.
    std::array<QString, 5> environmentAdjustments;
    // Set once the model's program file has been applied to a Calder instrument.
    bool calderDefaultsApplied = false;

private:
    // The driver's results of the configuration and of the programs handed
    // over; true when it took both, perhaps holding values to its rules.
    bool takeDriverAnswers(short configResult, short paramsResult);
    // The driver's records into the maps, as a read takes them.
    void takeDriverRecords();
    // The values of the maps that the driver's records do not hold, as lines
    // to show: the catalogue's parameters, or the words without a row when no
    // parameter differs; the maps stay as they were.
    QStringList valuesTheDriverLacks();
    // One model property: the first answer of its query for the slot's model.
    QString modelProperty(const char *element) const;
    QStringList modelNameList(const char *element) const;
    // Calls a member of the Velion16 COM object by name; -2 when there is no
    // object or the call fails.
    [[nodiscard]] short velion16Call(const char *member, const QVariantList &arguments = {});
    // Passes the model's microphone or telecoil response for the program sent.
    void applyInputResponse(short program);
    // Slot operations' steps.
    [[nodiscard]] bool bindDetectedFamily(QObject *info);
    [[nodiscard]] short closeFirstFamilies();
    [[nodiscard]] short closeVelion16Objects();
    [[nodiscard]] short closeLastFamilies();
    QString frArrayKey(short inputLevel);
    void logFrRequest(short inputLevel, const char *opening, const char *closing);
    QString inputMuxKey() const;
    short inputMuxValueOf(const QString &label) const;
    QString programInputLabel(short program) const;
    // The detection object, made afresh by each detection and kept for the
    // validations after it (see genericampdetect.cpp); null before the first.
    com::Object *detectionObject = nullptr;
    void releaseDetectionObject();
    com::Object *freshDetectionObject();
    com::Object *currentDetectionObject();
    // Shared by every slot: the reserve gain that the fits keep.
    static int AutoReserveGain;
};

#endif
