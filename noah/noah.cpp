/*
 * Wraps a module library that is loaded at run time and called through function pointers looked up
 * by name. The constructor loads it, resolves the entries, resets the launch state, connects the
 * timers, publishes the object through NoahReference and only then initialises the module; the
 * destructor withdraws the object first and disconnects and terminates the module last. Calls pass
 * their result to report, which logs non-zero codes through errorText, except for getLaunchInfo
 * and getLastError, which have reasons to go round it. A missing entry answers -2. Getters for
 * texts and numbers return no code, just an empty text or 0 when the module delivered nothing.
 */
#include "noah/noah.h"

#include <map>
#include <memory>
#include <string>

#include "app/debuglog.h"
#include "app/log.h"
#include "app/quilldata.h"
#include "noah/noahhost.h"
#include "noah/noahreference.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

namespace
{

// The texts are literals, so the returned pointer never expires. This side itself produces -2,
// when the library or an entry is missing.
const char *resultText(int code)
{
    switch (code) {
    case -2:
        return "Dll or dll method missing";
    case -1:
        return "Dll error";
    case 0:
        return "OK";
    case 1:
        return "Not initialized;";
    case 2:
        return "Not connected;";
    case 3:
        return "No current patient;";
    case 4:
        return "No current session;";
    case 5:
        return "Public blob exceeded;";
    case 6:
        return "Private blob exceeded;";
    case 7:
        return "Format 500 not validated;";
    case 8:
        return "Error on save to noah;";
    case 9:
        return "Noah is not alive;";
    case 10:
        return "Retrieved blob is null;";
    case 11:
        return "No launched action;";
    case 12:
        return "No audiogram founded;";
    case 13:
        return "Failed to set patient;";
    case 14:
        return "No actions to be updated;";
    case 15:
        return "Failed to update actions;";
    case 50:
        return "Empty string retrieved from Noah for private fitting data;";
    case 51:
        return "Parsing data XML failed or corrupted data format;";
    case 52:
        return "Empty string retrieved from Noah for audiogram data or no audiogram founded;";
    case 53:
        return "Parsing audiogram data failed;";
    case 54:
        return "The retrieved KRT session is based on NO audiogram;";
    default:
        return "Unknown error;";
    }
}

// The module library stays loaded until the process ends: one handle per path,
// opened on first use and never closed before exit.
platform::SharedLibrary &libraryAt(const std::string &path)
{
    static std::map<std::string, std::unique_ptr<platform::SharedLibrary>> loaded;
    // A library that failed to open stays in the map as well, so the same path is not tried again
    // in this process.
    std::unique_ptr<platform::SharedLibrary> &library = loaded[path];
    if (!library) {
        library = std::make_unique<platform::SharedLibrary>();
        library->open(path);
    }
    return *library;
}

// Bytes the module left in an out-text, up to the first NUL, as UTF-8.
QString decoded(const std::string &bytes)
{
    return QString::fromUtf8(bytes.c_str());
}

// What a window-less run answers: nothing is shown, no language is installed.
class HeadlessNoahHost : public NoahHost
{
public:
    void activateMainWindow() override { }
    void setTitlePatientName(const QString &) override { }
    void refreshAudiogramScreen() override { }
    void showInstrumentSelection() override { }
    void showPreFitting() override { }
    void showTuning() override { }
    void detectInstruments() override { }
    void simulateInstruments() override { }
    void clickSimulate() override { }
    void selectModelByName(const QString &, int) override { }
    void runInstrumentReplacement(Noah &, const InstrumentReplacementRequest &) override { }
    void writeAndSaveAll() override { }
    void writeToAllDevices() override { }
    void exitRequestedByNoah() override { }
    void quitApplication() override { }
    QString unsavedDataMessage() override { return QString(); }
    void setChangesHandled(bool) override { }
    QString currentLanguage() override { return "en"; }
    QStringList availableLanguages() override { return {}; }
    void changeLanguage(const QString &) override { }
};

// An object built without a host is handed this one by reference, so it is a static and not a
// temporary. It holds no state and can serve several objects.
NoahHost &headlessHost()
{
    static HeadlessNoahHost host;
    return host;
}

// Runs in construct and again in init, so a normal start writes the pair to debug.txt twice.
void logIdentifiers(int manfId, int moduleId)
{
    Log("debug.txt", 4) << "manfID: " << manfId << " moduleID: " << moduleId;
}

} // namespace

Noah::Noah(QObject *parent, NoahHost &host)
    : QObject(parent)
    , host(host)
{
    construct();
}

// Delegating keeps construct to a single run, made by the other constructor once the host is
// bound.
Noah::Noah(QObject *parent)
    : Noah(parent, headlessHost())
{
}

// The order matters. Entries can be looked up only after the library is loaded, and the state is
// reset before the object is published, because the module may call in during init and a later
// reset could wipe what such a call left behind.
void Noah::construct()
{
    const int manfId = glb_data.manfIdNoah();
    const int moduleId = glb_data.modIdNoah();
    logIdentifiers(manfId, moduleId);
    qCDebug(krtDebug) << "manfID: " << manfId << " moduleID: " << moduleId;
    // loadDll logs a module it cannot load; every later call then answers -2.
    static_cast<void>(loadDll());
    resolveEntryPoints();
    resetState();
    // QObject::connect is spelled out because Noah::connect, which takes no arguments, hides it
    // inside this class.
    QObject::connect(&eventTimer, &QTimer::timeout, this, &Noah::handleLastNoahEvent);
    QObject::connect(&callBackTimer, &QTimer::timeout, this, &Noah::handleLastNoahCallBack);
    // The module may call the exports from Initialize on.
    NoahReference::set(this);
    // init logs a failed start.
    static_cast<void>(init(glb_data.manfIdNoah(), glb_data.modIdNoah()));
}

Noah::~Noah()
{
    // The reference is withdrawn before anything is torn down, mirroring construct, which sets it
    // just before init. Disconnect and terminate can still go through the entries at the end,
    // since the library is not unloaded with this object.
    NoahReference::withdraw();
    releaseCallBacks();
    NoahReference::awaitReleased();
    eventTimer.stop();
    callBackTimer.stop();
    polling = false;
    // At the end nothing is left to tell; each call logs its failure.
    static_cast<void>(disconnect());
    static_cast<void>(terminate());
}

int Noah::loadDll()
{
    // The pointer is borrowed from the map in libraryAt and must not be deleted. It is valid even
    // when the library did not open, so resolveEntryPoints can run after a failure.
    moduleLibrary = &libraryAt(platform::libraryPath("Zerlin"));
    return moduleLibrary->isOpen() ? 0 : report("int Noah::loadDll()", -2);
}

void Noah::resolveEntryPoints()
{
    // The parameter binds to the member itself, so its declared type, stripped of the reference,
    // decides the function type the symbol is looked up as. No signature has to be repeated in the
    // calls below.
    const auto resolve = [this](auto &pointer, const char *name) {
        pointer = moduleLibrary->entry<std::remove_reference_t<decltype(pointer)>>(name);
    };
    // Member and name are paired by index alone, 0 to 25, so these lines must follow the order of
    // zerlin::entryNames. Two swapped names would still compile, and the module would then be
    // called through the wrong function type.
    const char *const *names = zerlin::entryNames;
    resolve(entries.initialize, names[0]);
    resolve(entries.terminate, names[1]);
    resolve(entries.connect, names[2]);
    resolve(entries.checkNoah, names[3]);
    resolve(entries.disconnect, names[4]);
    resolve(entries.checkPatientDataFromLaunch, names[5]);
    resolve(entries.getPatientName, names[6]);
    resolve(entries.getLaunchInfo, names[7]);
    resolve(entries.getLatestAudiogram, names[8]);
    resolve(entries.getAudiogramById, names[9]);
    resolve(entries.setRightProductNames, names[10]);
    resolve(entries.setRightPublicBlob, names[11]);
    resolve(entries.setRightPrivateData, names[12]);
    resolve(entries.setLeftProductNames, names[13]);
    resolve(entries.setLeftPublicBlob, names[14]);
    resolve(entries.setLeftPrivateData, names[15]);
    resolve(entries.writeRightData, names[16]);
    resolve(entries.writeLeftData, names[17]);
    resolve(entries.writeBothData, names[18]);
    resolve(entries.getActionDataFromLaunch, names[19]);
    resolve(entries.getFittingLeftPrivateData, names[20]);
    resolve(entries.getFittingRightPrivateData, names[21]);
    resolve(entries.getLastError, names[22]);
    resolve(entries.setPatient, names[23]);
    resolve(entries.getPatientGender, names[24]);
    resolve(entries.getLanguageId, names[25]);
}

void Noah::resetState()
{
    for (LaunchedSession &session : launchedSession)
        session.empty();
    // Both slots and their 13 points are covered in one pass; the chained assignment gives the AC,
    // BC and UC tables the same -15.
    for (int slot = 0; slot < 2; ++slot)
        for (int point = 0; point < 13; ++point)
            glb_data.audiogramAC[slot][point] = glb_data.audiogramBC[slot][point]
                = glb_data.audiogramUC[slot][point] = -15;
    audiogramId = 0;
}

// Hands the code back unchanged, so that a wrapper can call the module, log and return in one
// expression. A 0 leaves no log line.
int Noah::report(const char *signature, int result)
{
    // The text goes to the log; the caller has the code.
    if (result != 0)
        static_cast<void>(errorText(signature, result));
    return result;
}

// A null entry becomes -2 without a call. With connect missing, noah.log gets the signature "int
// Noah::connect()" followed by "Dll or dll method missing", and the caller gets -2.
int Noah::callNoArguments(int (*entry)(), const char *signature)
{
    return report(signature, entry ? entry() : -2);
}

// The module receives pointers to std::string objects, so it has to share this program's C++
// library layout. The two locals own the bytes, and the pointers are good only until this method
// returns.
int Noah::callProductNames(zerlin::SetProductNames entry, const QString &first,
    const QString &second, const char *signature)
{
    if (!entry)
        return report(signature, -2);
    const std::string firstBytes = first.toUtf8().toStdString();
    const std::string secondBytes = second.toUtf8().toStdString();
    return report(signature, entry(&firstBytes, &secondBytes));
}

int Noah::callDocument(zerlin::SetDocument entry, const QString &document, const char *signature)
{
    if (!entry)
        return report(signature, -2);
    // No length is passed on, so for the module the document ends at the first NUL; QByteArray
    // keeps one behind its last byte. The pointer is valid only until this method returns.
    const QByteArray bytes = document.toUtf8();
    return report(signature, entry(bytes.constData()));
}

// The id reaches the module unchecked, and only the result code comes back.
int Noah::callWrite(zerlin::WriteData entry, int id, const char *signature)
{
    return report(signature, entry ? entry(id) : -2);
}

// The value is returned even after a failure, so 0 means either a real 0 or that the module wrote
// nothing; only the log tells the two apart.
int Noah::callValue(zerlin::GetValue entry, const char *signature)
{
    int value = 0;
    // A failure is logged; the caller gets the empty answer.
    static_cast<void>(report(signature, entry ? entry(&value) : -2));
    return value;
}

// Also serves getPatientName, whose entry has the same pointer type as the private data getters.
// The module fills a string owned here, which stays empty when the entry is missing.
QString Noah::callText(zerlin::GetPrivateData entry, const char *signature)
{
    std::string text;
    // A failure is logged; the caller gets the empty answer.
    static_cast<void>(report(signature, entry ? entry(&text) : -2));
    return decoded(text);
}

int Noah::init(int manfID, int moduleID)
{
    logIdentifiers(manfID, moduleID);
    return report(
        "int Noah::init(int, int)", entries.initialize ? entries.initialize(manfID, moduleID) : -2);
}

int Noah::terminate()
{
    return callNoArguments(entries.terminate, "int Noah::terminate()");
}

int Noah::connect()
{
    return callNoArguments(entries.connect, "int Noah::connect()");
}

int Noah::disconnect()
{
    return callNoArguments(entries.disconnect, "int Noah::disconnect()");
}

int Noah::checkModuleConnected()
{
    return callNoArguments(entries.checkNoah, "int Noah::checkModuleConnected()");
}

int Noah::getLaunchInfo()
{
    // 1 and 2 are launch information, not failures.
    const int result = entries.getLaunchInfo ? entries.getLaunchInfo() : -2;
    // Going through report would log a 1 as "Not initialized;" and a 2 as "Not connected;". Any
    // code other than -1 and -2 is therefore returned without a log line.
    if (result == -1 || result == -2)
        static_cast<void>(errorText("int Noah::getLaunchInfo()", result));
    return result;
}

int Noah::setPatient()
{
    return callNoArguments(entries.setPatient, "int Noah::setPatient()");
}

// With the entry missing, nothing is written through the three pointers, so the caller must
// initialise its variables or check the result before reading them.
int Noah::checkPatientDataFromLaunch(int *kind, int *second, int *side)
{
    const char *signature = "int Noah::checkPatientDataFromLaunch(int*, int*, int*)";
    return report(signature,
        entries.checkPatientDataFromLaunch ? entries.checkPatientDataFromLaunch(kind, second, side)
                                           : -2);
}

// The same holds here as for checkPatientDataFromLaunch: a -2 for a missing entry leaves both
// targets untouched.
int Noah::getActionDataFromLaunch(int *first, int *side)
{
    const char *signature = "int Noah::getActionDataFromLaunch(int*, int*)";
    return report(signature,
        entries.getActionDataFromLaunch ? entries.getActionDataFromLaunch(first, side) : -2);
}

// The right and left setters differ only in the entry and the signature they pass. The signature
// is given as text because the shared helper cannot tell which of its callers failed.
int Noah::setRightProductNames(const QString &first, const QString &second)
{
    return callProductNames(entries.setRightProductNames, first, second,
        "int Noah::setRightProductNames(QString, QString)");
}

int Noah::setLeftProductNames(const QString &first, const QString &second)
{
    return callProductNames(entries.setLeftProductNames, first, second,
        "int Noah::setLeftProductNames(QString, QString)");
}

int Noah::setRightPublicData(const QString &document)
{
    return callDocument(
        entries.setRightPublicBlob, document, "int Noah::setRightPublicData(QString)");
}

int Noah::setLeftPublicData(const QString &document)
{
    return callDocument(
        entries.setLeftPublicBlob, document, "int Noah::setLeftPublicData(QString)");
}

int Noah::setRightPrivateData(const QString &document)
{
    return callDocument(
        entries.setRightPrivateData, document, "int Noah::setRightPrivateData(QString)");
}

int Noah::setLeftPrivateData(const QString &document)
{
    return callDocument(
        entries.setLeftPrivateData, document, "int Noah::setLeftPrivateData(QString)");
}

// The three write calls share callWrite and differ in the entry alone; each returns the module's
// code, or -2 without a call when its entry is missing.
int Noah::writeRightData(int id)
{
    return callWrite(entries.writeRightData, id, "int Noah::writeRightData(int)");
}

int Noah::writeLeftData(int id)
{
    return callWrite(entries.writeLeftData, id, "int Noah::writeLeftData(int)");
}

int Noah::writeBothData(int id)
{
    return callWrite(entries.writeBothData, id, "int Noah::writeBothData(int)");
}

int Noah::getPatientGender()
{
    return callValue(entries.getPatientGender, "int Noah::getPatientGender()");
}

int Noah::getLanguageId()
{
    return callValue(entries.getLanguageId, "int Noah::getLanguageId()");
}

QString Noah::getPatientName()
{
    return callText(entries.getPatientName, "QString Noah::getPatientName()");
}

QString Noah::getLatestAudiogram()
{
    // The old id is dropped before the call, and the module writes to a local that starts at 0. If
    // one call delivered id 7 and the next fails without writing, audiogramId ends at 0 and not at
    // the outdated 7.
    audiogramId = 0;
    int id = 0;
    std::string text;
    const char *signature = "QString Noah::getLatestAudiogram()";
    // A failure is logged; the caller gets the empty answer.
    static_cast<void>(report(
        signature, entries.getLatestAudiogram ? entries.getLatestAudiogram(&id, &text) : -2));
    audiogramId = id;
    return decoded(text);
}

// Unlike getLatestAudiogram, this leaves audiogramId untouched, even though it may fetch a
// different audiogram.
QString Noah::getAudiogramById(int id)
{
    std::string text;
    // A failure is logged; the caller gets the empty answer.
    static_cast<void>(report("QString Noah::getAudiogramById(int)",
        entries.getAudiogramById ? entries.getAudiogramById(id, &text) : -2));
    return decoded(text);
}

QString Noah::getFittingLeftPrivateData()
{
    return callText(entries.getFittingLeftPrivateData, "QString Noah::getFittingLeftPrivateData()");
}

QString Noah::getFittingRightPrivateData()
{
    return callText(
        entries.getFittingRightPrivateData, "QString Noah::getFittingRightPrivateData()");
}

// Does not go through report: errorText calls this for codes -1 and 8, so a -1 reported from here
// would lead back into errorText and recurse without end. The text is empty when the entry is
// missing.
QString Noah::getLastError()
{
    std::string message;
    if (entries.getLastError)
        entries.getLastError(&message);
    return decoded(message);
}

// Logs as a side effect and returns only the fixed text, which is why report can drop the answer.
// Code 0 returns before anything is logged.
QString Noah::errorText(const QString &function, int code)
{
    if (code == 0)
        return resultText(0);
    if (code == -1) {
        // For -1 the module's own message is logged in place of the fixed text, which says no more
        // than that the library failed.
        Log("noah.log", 4) << function << ": " << getLastError();
        return resultText(-1);
    }
    const QString text = resultText(code);
    Log("noah.log", 4) << function << ": " << text;
    // A failed save writes two lines, first the fixed text for 8 and then the module's message
    // with the details.
    if (code == 8)
        Log("noah.log", 4) << function << ": AND ERROR FROM DLL = " << getLastError();
    return text;
}
