#ifndef CLOUD_TIDEWELL_H
#define CLOUD_TIDEWELL_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class GenericAmp;
class ProgramKeyIndex;

// Binding to the outside cloud transfer library "Tidewell": its ten entry points,
// the session documents, the save of a fitting, the retrieval of an instrument's
// stored sessions, the local queue "Tidewell.db" of transfers the service did not
// take, and the program texts that sessions carry. Short-lived: every user makes
// one on its stack, calls it and lets it go; what outlives it is in glb_data.
class Tidewell : public QObject
{
    Q_OBJECT

public:
    explicit Tidewell(QObject *parent = nullptr);
    ~Tidewell() override;

    // The session index that names a record's top-level session; a history
    // numbers its sessions below it, so its count is at most one less.
    static constexpr short topLevelSession = 100;
    static constexpr short maximumHistoryCount = topLevelSession - 1;
    // The longest answer taken from the library: a program text within a
    // document. A longer one is read as an empty answer.
    static constexpr int maximumAnswerLength = 8 * 1024 * 1024;

    // Binding (tidewell.cpp).
    void load(const QString &baseName);
    void setCredential1(const QString &value);
    void setCredential2(const QString &value);
    // The access value the library expects as both credentials: a setting of the
    // deployment, never shown, logged or written by the program.
    static QString cloudAccessValue();

    // The library's entry points; a missing one answers with its missing-entry text.
    [[nodiscard]] QString kdGetProgramResult(
        const QString &credentialA, const QString &credentialB, const QString &serial);
    [[nodiscard]] QString kdSaveProgramResult(
        const QString &credentialA, const QString &credentialB, const QString &document);
    [[nodiscard]] QString kdPrepareFile(const QString &a, const QString &b);
    [[nodiscard]] QString kdDecryptFile(const QString &a, const QString &b);
    [[nodiscard]] QString kdCheckHistory(const QString &sessionId, const QString &serial);
    [[nodiscard]] QString kdGetSessionXml(
        const QString &sessionId, const QString &serial, short index);
    [[nodiscard]] QString kdGetSessionData(
        const QString &sessionId, const QString &serial, short index, short side);
    [[nodiscard]] QString kdAddFirstSession(
        const QString &serial, const QString &program, const QString &version, short side);
    [[nodiscard]] QString kdAddSessionData(const QString &sessionId, const QString &serial,
        const QString &program, const QString &version, short count, short side);
    [[nodiscard]] QString kdUpdateHistory(
        const QString &added, const QString &serial, const QString &adjustments);

    // Session documents (tidewelldocuments.cpp).
    QString createXML(const QString &slot0Detail, const QString &slot1Detail) const;
    QString createXMLOneSide(const QString &programData, short side, const QString &serial) const;
    QString createTqmVersionFile() const;
    QString createAdjustmentsXml(short count) const;

    // The ears' cloud state in glb_data (tidewellsidestate.cpp).
    short sessionCount(short side) const;
    QString sessionIdOf(short side) const;
    bool tubeTypeChanged(short side, const QString &currentName) const;
    bool tipTypeChanged(short side, const QString &currentName) const;
    bool historyResetRequested() const;
    // Diagnostics: both ears' retrieved program texts and their dates to
    // "sarnop.log".
    void logRetrievedVersions() const;

    // Saving a fitting (tidewellsave.cpp): true when the service took it.
    [[nodiscard]] bool SaveProgramResult();

    // One slot's settings as a program text of its family (tidewellpgm.cpp).
    QString createPGM(bool slot0) const;

    // Retrieval of one ear's stored sessions (tidewellretrieve.cpp).
    [[nodiscard]] bool retrieveSessions(const QString &serial, short side);
    bool retrievedEarMatches() const;
    [[nodiscard]] QString GetProgramResult(const QString &serial);
    [[nodiscard]] QString checkHistory(const QString &sessionId, const QString &serial);
    [[nodiscard]] QString getSessionXml(
        const QString &sessionId, const QString &serial, short index);
    [[nodiscard]] QString getSessionData(
        const QString &sessionId, const QString &serial, short index, short side);
    [[nodiscard]] bool parseProgramDetail(const QString &answer, short side);
    short parseAdjustments(const QString &history) const;
    QString parseTqmVersionFile(const QString &version) const;
    void readTqmVersionDevices(const QString &version);
    [[nodiscard]] bool retrieveAllSessions(short count, short side, const QString &serial);
    [[nodiscard]] bool retrieveTopLevelSession(short side, const QString &serial);
    void setSessionId(const QString &id, short side);
    void applyRetrievedDeviceTypes(short side);

    // The queue of documents to send again (tidewellqueue.cpp).
    [[nodiscard]] bool writeXmlToDb(const QString &document);
    void deleteXmlFromDb(int id);
    // Every queued document by its ID; readable is false when the queue could
    // not be read, and the failure is logged.
    QMap<int, QString> readXmlFromDb(bool &readable);
    QString queuedStatus(const QString &queued) const;
    void parseQueuedProgramDetails(const QString &document);
    [[nodiscard]] QString resendOfflineDocument(const QString &document);
    void sendXMLfilesFromDb();

    // A retrieved session's program text into a simulated instrument
    // (tidewellsimulation.cpp, tidewellpgmtokens.cpp).
    void loadSimulatedSession(QString pgm, short side);
    [[nodiscard]] short readPgmForSimulation(QString pgm, short side);
    [[nodiscard]] static QString simulationPgmErrorText(int code);
    [[nodiscard]] static int pgmTokenize(QString *text, QStringList *keys, QList<int> *values);
    // Look-ups through the index of the text's keys, built once per text.
    static int pgmValue(const QString &key, const ProgramKeyIndex &keys, const QList<int> &values,
        QStringList *missing);
    static int pgmValueAt(const QString &key, int occurrence, const ProgramKeyIndex &keys,
        const QList<int> &values, QStringList *missing);

private:
    using Text2 = const char *(*)(const char *, const char *);
    using Text3 = const char *(*)(const char *, const char *, const char *);
    using Text2Int = const char *(*)(const char *, const char *, int);
    using Text2Int2 = const char *(*)(const char *, const char *, int, int);
    using Text3Int = const char *(*)(const char *, const char *, const char *, int);
    using Text4Int2
        = const char *(*)(const char *, const char *, const char *, const char *, int, int);

    struct Entries {
        Text3 getProgramResult = nullptr;
        Text3 saveProgramResult = nullptr;
        Text2 prepareFile = nullptr;
        Text2 decryptFile = nullptr;
        Text2 checkHistory = nullptr;
        Text2Int getSessionXml = nullptr;
        Text2Int2 getSessionData = nullptr;
        Text3Int addFirstSession = nullptr;
        Text4Int2 addSessionData = nullptr;
        Text3 updateHistory = nullptr;
    };

    // One served slot's part of a save.
    struct SavedSide {
        short side = -1;
        QString programData;
        bool answered = true;
    };

    [[nodiscard]] QString missingEntry(const char *name);
    QString answerText(const char *answer);
    SavedSide saveSlot(
        GenericAmp &amp, bool slot0, short side, const QString &version, bool *forcedFirst);
    QString rebuiltPart(short side, short count);
    void showRetrievalError();
    short dataSide(short side) const;

    QString credential1;
    QString credential2;
    Entries entries;
    bool earMatch = true;
    QString retrievedTubeType[2];
    QString retrievedTipType[2];
    QString retrievedConfiguration[2];
    QString retrievedSessionId;
    QString resendSerial[2];
    QString resendProgramData[2];
    // Calls that got no answer (entry point missing or no text), and whether the
    // last save was answered: a call without an answer never reached the service.
    int unansweredCalls = 0;
    bool lastSaveAnswered = false;
};

#endif
