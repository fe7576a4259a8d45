/*
 * Binds the entry points of the transfer library and wraps each in a call that takes and returns
 * Qt strings. The constructor binds them all and stores the access value. A wrapper first tests
 * its entry, then passes its texts on and copies the reply through answerText. Missing entries and
 * null replies both raise unansweredCalls, which kdSaveProgramResult uses to tell whether its save
 * was answered.
 */
#include "cloud/tidewell.h"

#include <cstring>

#include <QFile>
#include <QSettings>

#include "app/log.h"
#include "app/quilldata.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

namespace
{

// The library is loaded from the program folder only, at the first binding of
// the run, and stays loaded until the process ends.
platform::SharedLibrary &transferLibrary(const QString &baseName)
{
    // One library serves every Tidewell object. After a failed open the next call tries again;
    // once open, baseName no longer matters.
    static platform::SharedLibrary library;
    if (!library.isOpen() && !library.open(platform::libraryPath(baseName.toStdString())))
        Log("Tidewell.log", 4) << "Tidewell library not loaded: "
                               << QString::fromStdString(library.errorText());
    return library;
}

// The access value is provisioned per installation into a file of its own that
// only the user may read; a file open to others is not used.
QString accessFile()
{
    return glb_data.dataFolder() + "cloud-access.ini";
}

bool isPrivate(const QString &path)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
    // One group or other bit is enough to fail: mode 0600 passes, 0640 does not because of
    // ReadGroup.
    return (QFile::permissions(path) & others) == 0;
}

} // namespace

Tidewell::Tidewell(QObject *parent)
    : QObject(parent)
{
    load("Tidewell");
    Log("Tidewell.log", 4) << "Driver Loaded and Tidewell";
}

Tidewell::~Tidewell() = default;

// An empty string stands for a missing file, a file open to others or a file without the key. The
// log names the path in the first two cases and leaves the value out.
QString Tidewell::cloudAccessValue()
{
    const QString path = accessFile();
    if (!QFile::exists(path)) {
        Log("Tidewell.log", 4) << "No cloud access value is set up: " << path << " is missing";
        return QString();
    }
    if (!isPrivate(path)) {
        Log("Tidewell.log", 4) << "Cloud access value not used: " << path
                               << " is open to other users";
        return QString();
    }
    return QSettings(path, QSettings::IniFormat).value("Cloud/accessValue").toString();
}

void Tidewell::load(const QString &baseName)
{
    const platform::SharedLibrary &library = transferLibrary(baseName);
    // The template type is the signature the wrapper later calls through. A lookup by name cannot
    // check it, so it must agree with the library's own function in argument count and types.
    entries.getProgramResult = library.entry<Text3>("Kd_getProgramResult");
    entries.saveProgramResult = library.entry<Text3>("Kd_saveProgramResult");
    entries.prepareFile = library.entry<Text2>("Kd_PrepareFile");
    entries.decryptFile = library.entry<Text2>("Kd_DecryptFile");
    entries.checkHistory = library.entry<Text2>("Kd_CheckHistory");
    entries.getSessionXml = library.entry<Text2Int>("Kd_GetSessionXml");
    entries.getSessionData = library.entry<Text2Int2>("Kd_GetSessionData");
    entries.addFirstSession = library.entry<Text3Int>("Kd_AddFirstSession");
    entries.addSessionData = library.entry<Text4Int2>("Kd_AddSessionData");
    entries.updateHistory = library.entry<Text3>("Kd_UpdateHistory");
    // Both credentials start with the same value, even an empty one. kdGetProgramResult and
    // kdSaveProgramResult take theirs as arguments rather than reading these members.
    const QString access = cloudAccessValue();
    setCredential1(access);
    setCredential2(access);
    Log("Tidewell.log", 4) << "Prepared all the functions";
}

void Tidewell::setCredential1(const QString &value)
{
    credential1 = value;
}

void Tidewell::setCredential2(const QString &value)
{
    credential2 = value;
}

// The caller gets this message as an ordinary string in place of an answer; the raised counter is
// what marks the call as unanswered.
QString Tidewell::missingEntry(const char *name)
{
    ++unansweredCalls;
    return QString(name) + " dosn't exists or Tidewell.dll is missing";
}

// The library keeps the text it returns; it is copied at once, and never more
// of it than an answer can hold. No text at all is read as an empty one that
// never reached the service.
QString Tidewell::answerText(const char *answer)
{
    if (!answer) {
        ++unansweredCalls;
        return QString();
    }
    // Scanning one byte past the limit separates an answer of exactly maximumAnswerLength bytes,
    // which is accepted, from a longer one, without reading further into the longer text.
    const size_t length = strnlen(answer, size_t(maximumAnswerLength) + 1);
    if (length > size_t(maximumAnswerLength)) {
        Log("Tidewell.log", 4) << "answer refused: longer than " << maximumAnswerLength << " bytes";
        // The counter stays as it is here, because the library did return a text.
        return QString();
    }
    // Answers are read as UTF-8 although arguments go out as Latin-1. The length counts bytes, so
    // the string may hold fewer characters.
    return QString::fromUtf8(answer, int(length));
}

// Texts go to the library as Latin-1; each converted buffer lives until the end
// of the call's full expression.
QString Tidewell::kdGetProgramResult(
    const QString &credentialA, const QString &credentialB, const QString &serial)
{
    if (!entries.getProgramResult)
        return missingEntry("Kd_getProgramResult");
    Log("Tidewell.log", 4) << "Kd_getProgramResult()";
    return answerText(entries.getProgramResult(credentialA.toLatin1().constData(),
        credentialB.toLatin1().constData(), serial.toLatin1().constData()));
}

QString Tidewell::kdSaveProgramResult(
    const QString &credentialA, const QString &credentialB, const QString &document)
{
    // Reset before the entry test, so the early return for a missing entry cannot leave the flag
    // of an earlier save standing.
    lastSaveAnswered = false;
    if (!entries.saveProgramResult)
        return missingEntry("Kd_saveProgramResult");
    Log("Tidewell.log", 4) << "Kd_saveProgramResult()";
    const int before = unansweredCalls;
    const QString status = answerText(entries.saveProgramResult(credentialA.toLatin1().constData(),
        credentialB.toLatin1().constData(), document.toLatin1().constData()));
    // Only a null reply moves the counter between the two reads: with 3 before, a null makes it 4
    // and the flag false. An overlong reply returns an empty status yet still counts as answered.
    lastSaveAnswered = unansweredCalls == before;
    return status;
}

QString Tidewell::kdPrepareFile(const QString &a, const QString &b)
{
    // Logged ahead of the entry test, so the line appears even when the function is missing.
    Log("Tidewell.log", 4) << "Kd_PrepareFile()";
    if (!entries.prepareFile)
        return missingEntry("Kd_PrepareFile");
    return answerText(entries.prepareFile(a.toLatin1().constData(), b.toLatin1().constData()));
}

QString Tidewell::kdDecryptFile(const QString &a, const QString &b)
{
    if (!entries.decryptFile)
        return missingEntry("Kd_DecryptFile");
    return answerText(entries.decryptFile(a.toLatin1().constData(), b.toLatin1().constData()));
}

QString Tidewell::kdCheckHistory(const QString &sessionId, const QString &serial)
{
    if (!entries.checkHistory)
        return missingEntry("Kd_CheckHistory");
    return answerText(
        entries.checkHistory(sessionId.toLatin1().constData(), serial.toLatin1().constData()));
}

QString Tidewell::kdGetSessionXml(const QString &sessionId, const QString &serial, short index)
{
    if (!entries.getSessionXml)
        return missingEntry("Kd_GetSessionXml");
    // The short is widened to the int that the entry's signature takes; its value is not checked
    // here.
    return answerText(entries.getSessionXml(
        sessionId.toLatin1().constData(), serial.toLatin1().constData(), int(index)));
}

// index and side are neighbours of the same type, so swapped arguments would still compile.
QString Tidewell::kdGetSessionData(
    const QString &sessionId, const QString &serial, short index, short side)
{
    if (!entries.getSessionData)
        return missingEntry("Kd_GetSessionData");
    return answerText(entries.getSessionData(
        sessionId.toLatin1().constData(), serial.toLatin1().constData(), int(index), int(side)));
}

QString Tidewell::kdAddFirstSession(
    const QString &serial, const QString &program, const QString &version, short side)
{
    if (!entries.addFirstSession)
        return missingEntry("Kd_AddFirstSession");
    return answerText(entries.addFirstSession(serial.toLatin1().constData(),
        program.toLatin1().constData(), version.toLatin1().constData(), int(side)));
}

// Four texts and two shorts follow each other, and the compiler cannot notice a wrong order within
// either group.
QString Tidewell::kdAddSessionData(const QString &sessionId, const QString &serial,
    const QString &program, const QString &version, short count, short side)
{
    if (!entries.addSessionData)
        return missingEntry("Kd_AddSessionData");
    return answerText(
        entries.addSessionData(sessionId.toLatin1().constData(), serial.toLatin1().constData(),
            program.toLatin1().constData(), version.toLatin1().constData(), int(count), int(side)));
}

// The answer is handed back unparsed, as in the other wrappers. An empty string may mean a null
// reply, an empty one or one refused for its length.
QString Tidewell::kdUpdateHistory(
    const QString &added, const QString &serial, const QString &adjustments)
{
    if (!entries.updateHistory)
        return missingEntry("Kd_UpdateHistory");
    return answerText(entries.updateHistory(added.toLatin1().constData(),
        serial.toLatin1().constData(), adjustments.toLatin1().constData()));
}
