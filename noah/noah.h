#ifndef NOAH_NOAH_H
#define NOAH_NOAH_H

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "noah/launchedsession.h"
#include "platform/noah/zerlin.h"

class GenericAmp;
class NoahHost;
namespace platform
{
class SharedLibrary;
}

// The binding to the NOAH module library "Zerlin" in NOAH mode: one wrapper per
// entry point, the NOAH state the roads share (the current audiogram id, the
// launched session of each slot, the replacement choices, the launch flags) and
// the hand-over of the module's events and callbacks from its thread to the GUI
// thread. Every member runs on the GUI thread except the two that the exports
// call (setLastEvent, serveCallBack).
class Noah : public QObject
{
    Q_OBJECT

public:
    Noah(QObject *parent, NoahHost &host);
    // Until the main window hands itself over: a host that shows nothing.
    explicit Noah(QObject *parent);
    ~Noah() override;

    [[nodiscard]] int loadDll();
    void resolveEntryPoints();
    void resetState();

    // Wrappers of the entry points: the entry point's result, or -2 when it is
    // missing; a failure is logged to "noah.log".
    [[nodiscard]] int init(int manfID, int moduleID);
    [[nodiscard]] int terminate();
    [[nodiscard]] int connect();
    [[nodiscard]] int disconnect();
    [[nodiscard]] int checkModuleConnected();
    [[nodiscard]] int getLaunchInfo();
    [[nodiscard]] int setPatient();
    [[nodiscard]] int checkPatientDataFromLaunch(int *kind, int *second, int *side);
    [[nodiscard]] int getActionDataFromLaunch(int *first, int *side);
    [[nodiscard]] int setRightProductNames(const QString &first, const QString &second);
    [[nodiscard]] int setLeftProductNames(const QString &first, const QString &second);
    [[nodiscard]] int setRightPublicData(const QString &document);
    [[nodiscard]] int setLeftPublicData(const QString &document);
    [[nodiscard]] int setRightPrivateData(const QString &document);
    [[nodiscard]] int setLeftPrivateData(const QString &document);
    [[nodiscard]] int writeRightData(int audiogramId);
    [[nodiscard]] int writeLeftData(int audiogramId);
    [[nodiscard]] int writeBothData(int audiogramId);
    // Out-values: 0 when the module writes none.
    int getPatientGender();
    int getLanguageId();
    // Out-texts: empty when the module gives none.
    QString getPatientName();
    QString getLatestAudiogram();
    QString getAudiogramById(int id);
    QString getFittingLeftPrivateData();
    QString getFittingRightPrivateData();
    [[nodiscard]] QString getLastError();

    // Writes the records of a failed call to "noah.log"; the code's text.
    [[nodiscard]] QString errorText(const QString &function, int code);

    // NOAH's documents.
    [[nodiscard]] int parseNoahAudiogram(const QString &text);
    QString createPublicSelectionXml(const GenericAmp &amp);
    QString createPrivateFittingXml(GenericAmp &amp);
    [[nodiscard]] int readPrivateFittingXml(const QString &text);
    static QStringList programParameterNames(int ampType);
    static QStringList configParameterNames(int ampType);

    // Connection and launch.
    [[nodiscard]] int connectToNoah();
    [[nodiscard]] int handleLaunch();
    [[nodiscard]] int handleLaunchActions();
    [[nodiscard]] int loadFittingFromNoah(int side);
    [[nodiscard]] int loadAudiogram(int id);
    [[nodiscard]] int reloadLatestAudiogram();

    // Saving to NOAH.
    [[nodiscard]] int saveToNoah();
    [[nodiscard]] int saveBothSides();
    [[nodiscard]] int saveOneSide(GenericAmp *amp);

    // The launched session against the connected instruments.
    void applyLaunchResult();
    void applyLaunchedSession();
    void compareWithConnectedInstruments();
    int compareSessionWithAmp(GenericAmp *amp, const LaunchedSession &session);
    int compareProgramParams(GenericAmp *amp, const LaunchedSession &session, int programCount);
    int compareConfigParams(GenericAmp *amp, const LaunchedSession &session);
    [[nodiscard]] int copySessionParamsToAmp(const LaunchedSession &session, GenericAmp *amp);

    // Prompts and language.
    void languageChanged();
    int askAcceptDisconnect();
    int askAllowPatientSwitch();
    // Windows language id to the code of the program's translation.
    static QMap<int, QString> languageCodeMap();

    // The hand-over. setLastEvent and serveCallBack run on the module's thread.
    void setLastEvent(int code);
    void setLastCallBack(int code);
    [[nodiscard]] int serveCallBack(int code);
    void setUseInstrumentDataRight(bool value) { useInstrumentDataRight = value; }
    void setUseInstrumentDataLeft(bool value) { useInstrumentDataLeft = value; }

    // NOAH's id of the current audiogram (shared with the module's thread).
    std::atomic<int> audiogramId { 0 };
    LaunchedSession launchedSession[2];
    bool useInstrumentDataRight = true;
    bool useInstrumentDataLeft = true;
    QTimer eventTimer;
    QTimer callBackTimer;
    std::atomic<int> lastEvent { 0 };
    std::atomic<int> lastCallBack { 0 };
    std::atomic<int> callBackAnswer { -2 };
    bool launchedSessionSimulated = false;
    bool audiogramOnlyLaunch = true;

public slots:
    void handleLastNoahEvent();
    void handleLastNoahCallBack();
    void handleBeforeModuleDisconnect();

private:
    struct EntryPoints {
        zerlin::Initialize initialize = nullptr;
        zerlin::Terminate terminate = nullptr;
        zerlin::Connect connect = nullptr;
        zerlin::CheckNoah checkNoah = nullptr;
        zerlin::Disconnect disconnect = nullptr;
        zerlin::CheckPatientDataFromLaunch checkPatientDataFromLaunch = nullptr;
        zerlin::GetPatientName getPatientName = nullptr;
        zerlin::GetLaunchInfo getLaunchInfo = nullptr;
        zerlin::GetLatestAudiogram getLatestAudiogram = nullptr;
        zerlin::GetAudiogramById getAudiogramById = nullptr;
        zerlin::SetProductNames setRightProductNames = nullptr;
        zerlin::SetDocument setRightPublicBlob = nullptr;
        zerlin::SetDocument setRightPrivateData = nullptr;
        zerlin::SetProductNames setLeftProductNames = nullptr;
        zerlin::SetDocument setLeftPublicBlob = nullptr;
        zerlin::SetDocument setLeftPrivateData = nullptr;
        zerlin::WriteData writeRightData = nullptr;
        zerlin::WriteData writeLeftData = nullptr;
        zerlin::WriteData writeBothData = nullptr;
        zerlin::GetActionDataFromLaunch getActionDataFromLaunch = nullptr;
        zerlin::GetPrivateData getFittingLeftPrivateData = nullptr;
        zerlin::GetPrivateData getFittingRightPrivateData = nullptr;
        zerlin::GetLastError getLastError = nullptr;
        zerlin::SetPatient setPatient = nullptr;
        zerlin::GetValue getPatientGender = nullptr;
        zerlin::GetValue getLanguageId = nullptr;
    };

    void construct();
    [[nodiscard]] int report(const char *signature, int result);
    [[nodiscard]] int callNoArguments(int (*entry)(), const char *signature);
    [[nodiscard]] int callProductNames(zerlin::SetProductNames entry, const QString &first,
        const QString &second, const char *signature);
    [[nodiscard]] int callDocument(
        zerlin::SetDocument entry, const QString &document, const char *signature);
    [[nodiscard]] int callWrite(zerlin::WriteData entry, int id, const char *signature);
    [[nodiscard]] int callValue(zerlin::GetValue entry, const char *signature);
    QString callText(zerlin::GetPrivateData entry, const char *signature);
    void clearEvent(int code);
    void answerCallBack(int answer);
    void releaseCallBacks();
    void languageFromLaunch();
    [[nodiscard]] int loadLaunchedSides(int side);

    NoahHost &host;
    platform::SharedLibrary *moduleLibrary = nullptr;
    EntryPoints entries;
    // The hand-over: lastCallBack and callBackAnswer change together under
    // handOverLock; a waiting callback sleeps on answered. callBackTurn serves
    // callbacks one at a time.
    std::mutex handOverLock;
    std::condition_variable answered;
    std::mutex callBackTurn;
    bool closing = false;
    std::atomic<bool> polling { false };
    bool eventSlotRunning = false;
    bool callBackSlotRunning = false;
};

#endif
