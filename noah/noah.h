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

    int loadDll();
    void resolveEntryPoints();
    void resetState();

    // Wrappers of the entry points: the entry point's result, or -2 when it is
    // missing; a failure is logged to "noah.log".
    int init(int manfID, int moduleID);
    int terminate();
    int connect();
    int disconnect();
    int checkModuleConnected();
    int getLaunchInfo();
    int setPatient();
    int checkPatientDataFromLaunch(int *kind, int *second, int *side);
    int getActionDataFromLaunch(int *first, int *side);
    int setRightProductNames(const QString &first, const QString &second);
    int setLeftProductNames(const QString &first, const QString &second);
    int setRightPublicData(const QString &document);
    int setLeftPublicData(const QString &document);
    int setRightPrivateData(const QString &document);
    int setLeftPrivateData(const QString &document);
    int writeRightData(int audiogramId);
    int writeLeftData(int audiogramId);
    int writeBothData(int audiogramId);
    // Out-values: 0 when the module writes none.
    int getPatientGender();
    int getLanguageId();
    // Out-texts: empty when the module gives none.
    QString getPatientName();
    QString getLatestAudiogram();
    QString getAudiogramById(int id);
    QString getFittingLeftPrivateData();
    QString getFittingRightPrivateData();
    QString getLastError();

    // Writes the records of a failed call to "noah.log"; the code's text.
    QString errorText(const QString &function, int code);

    // NOAH's documents.
    int parseNoahAudiogram(const QString &text);
    QString createPublicSelectionXml(const GenericAmp &amp);
    QString createPrivateFittingXml(GenericAmp &amp);
    int readPrivateFittingXml(const QString &text);
    static QStringList programParameterNames(int ampType);
    static QStringList configParameterNames(int ampType);

    // Connection and launch.
    int connectToNoah();
    int handleLaunch();
    int handleLaunchActions();
    int loadFittingFromNoah(int side);
    int loadAudiogram(int id);
    int reloadLatestAudiogram();

    // Saving to NOAH.
    int saveToNoah();
    int saveBothSides();
    int saveOneSide(GenericAmp *amp);

    // The launched session against the connected instruments.
    void applyLaunchResult();
    void applyLaunchedSession();
    void compareWithConnectedInstruments();
    int compareSessionWithAmp(GenericAmp *amp, const LaunchedSession &session);
    int compareProgramParams(GenericAmp *amp, const LaunchedSession &session, int programCount);
    int compareConfigParams(GenericAmp *amp, const LaunchedSession &session);
    int copySessionParamsToAmp(const LaunchedSession &session, GenericAmp *amp);

    // Prompts and language.
    void languageChanged();
    int askAcceptDisconnect();
    int askAllowPatientSwitch();
    // Windows language id to the code of the program's translation.
    static QMap<int, QString> languageCodeMap();

    // The hand-over. setLastEvent and serveCallBack run on the module's thread.
    void setLastEvent(int code);
    void setLastCallBack(int code);
    int serveCallBack(int code);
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
    int report(const char *signature, int result);
    int callNoArguments(int (*entry)(), const char *signature);
    int callProductNames(zerlin::SetProductNames entry, const QString &first, const QString &second,
        const char *signature);
    int callDocument(zerlin::SetDocument entry, const QString &document, const char *signature);
    int callWrite(zerlin::WriteData entry, int id, const char *signature);
    int callValue(zerlin::GetValue entry, const char *signature);
    QString callText(zerlin::GetPrivateData entry, const char *signature);
    void clearEvent(int code);
    void answerCallBack(int answer);
    void releaseCallBacks();
    void languageFromLaunch();
    int loadLaunchedSides(int side);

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
