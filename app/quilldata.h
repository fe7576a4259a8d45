#ifndef APP_QUILLDATA_H
#define APP_QUILLDATA_H

#include <QColor>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "app/tuningarrays.h"

class GenericAmp;
class ModelLibrary;
class QSqlDatabase;
class ScreenServices;
class SlotEdit;
struct MQZTargetRecord;
struct NL2_2ChTarget;
struct NL2_4ChTarget;
struct NL2_6ChTarget;
struct NL2_8ChTarget;

// What the cloud component last learnt of one ear's instrument history.
struct CloudSideState {
    QString sessionId;
    QStringList sessionDates;
    QStringList sessionPrograms;
    QString detectedTubeType;
    QString detectedTipType;
};

// The one global data object of krt (glb_data): both instrument slots, what was
// read from "krt-conf.xml" and the settings, the database handle, the current
// client with the audiograms of both slots, targets, tuning tables and the
// model-library tables. Members are public: the screens and the instrument model
// share them through this object.
class QuillData
{
public:
    QuillData();
    ~QuillData();
    QuillData(const QuillData &) = delete;
    QuillData &operator=(const QuillData &) = delete;

    // Cached getters over "krt-conf.xml".
    int manufacturerId();
    int dbType();
    int manfIdNoah();
    int modIdNoah();
    QString sealedDateCode();
    // Whether slot 0 drives the left ear ("leftear-position" holds "left"),
    // read anew at every call.
    bool isLeftEarFirst() const;

    int patientGender();
    // The screens as the code below them sees them: the registered main window,
    // else the headless answers. The main window registers itself first thing in
    // its constructor and unregisters (nullptr) in its destructor.
    ScreenServices &screens() const;
    void setScreens(ScreenServices *services);
    QString programName(int index) const;
    int binauralSelectionState() const;
    bool anyInstrumentPresent() const;
    bool bothInstrumentsPresent() const;
    bool anySimulated() const;
    bool anySimulatedCalder() const;
    void applyFactoryDefaults();
    void clearCloudSessions();
    void clearCloudSessions1();
    void clearCloudSessions2();

    // Data folder and the session database connection.
    QString dataFolder() const;
    // Why the data folder cannot be made or written (the system's reason), or
    // an empty text when it holds files.
    QString dataFolderProblem() const;
    // Why the session database did not open, or an empty text when it is open
    // or was never opened.
    QString databaseProblem() const;
    QString documentsFolder() const;
    // Opens the session database; a connection opened before is closed first.
    void openDatabase();
    // Closes the database and takes its connection off Qt's list, so that its
    // driver goes now, with the statements kept on it.
    void closeDatabase();

    // Display tables of the tuning screens.
    void buildTuningTables();
    void buildFrequencyLabels();

    QColor shadingBackgroundColor;
    QColor shadingColor;

private:
    // What the members below name: the two slots, the model library, the
    // targets, the tuning page's slot edits and the headless screens, made in
    // quilldata.cpp.
    struct Owned;
    std::unique_ptr<Owned> owned;

public:
    GenericAmp &ha1;
    GenericAmp &ha2;
    // The instrument slot by number: 0 is ha1, any other number ha2.
    GenericAmp &slot(int number) { return number == 0 ? ha1 : ha2; }
    const GenericAmp &slot(int number) const { return number == 0 ? ha1 : ha2; }
    int interfaceType = 0;
    QSqlDatabase *dbConnection = nullptr;
    QString appTitle;
    QString companyName;
    QString softwareVersion;
    QString themeName;
    QString currentPatientID;
    int manufacturerIdCache = -1;
    int dbTypeCache = 0;
    int currentRLChannel = 4;
    int autoLoad = 0;
    int autoLock = 0;
    int autoDetect = 0;
    int autoMute = 0;
    int forcePatientID = 0;
    int showHelpingMessages = 0;
    int showDontShowThisMessageButton = 0;
    bool NL2fitCapable = false;
    int autofitType = 0;
    int tuningDefaultView = 0;
    bool calderDatalogRead[2] = { false, false };
    bool skipOverwriteQuestion = true;
    bool audiogramNotStored = true;
    int audiogramAC[2][13];
    int audiogramBC[2][13];
    int audiogramUC[2][13];
    bool audiogramMasked[2][13];
    MQZTargetRecord &MQZTarget;
    ::NL2_2ChTarget &NL2_2ChTarget;
    ::NL2_4ChTarget &NL2_4ChTarget;
    ::NL2_6ChTarget &NL2_6ChTarget;
    ::NL2_8ChTarget &NL2_8ChTarget;
    TuningArrays tuningArrays[2];
    // The tuning page's edit of each slot's current program: 0 edits ha1 and
    // its tuning arrays, any other number ha2 and its arrays.
    SlotEdit &slotEdit(int number);
    QHash<QString, QStringList> coverRanges;
    QHash<QString, QStringList> coverRangesThinTube;
    QHash<QString, QStringList> multipleReceiverModels;
    QHash<QString, QString> matrixGainCeilings;
    QHash<QString, QString> telecoilMatrixGainCeilings;
    QHash<QString, QStringList> gainCeilingArrays;
    QHash<QString, QStringList> gainCeilingArraysParsed;
    // The families and models of "krt-conf.xml", read by the instrument screen.
    ModelLibrary &modelLibrary;
    QMap<QString, QStringList> tuningTables;
    short lastVcRangeDb[2] = { 0, 0 };
    bool lastVcEnabled[2] = { false, false };
    QHash<int, QString> frequencyLabels;
    short channelFirstBand[16];
    CloudSideState cloudSides[2];
    QString cloudStatus;
    bool tidewellFlag = false;

private:
    void dropConnection();

    ScreenServices *registeredScreens = nullptr;
};

extern QuillData glb_data;

// Waits the given milliseconds without processing events.
void delayMs(int ms);

#endif
