#include "platform/noah/zerlinmodule.h"

#include <QDir>
#include <QRegularExpression>

#include "platform/noah/selectiondocument.h"

namespace zerlin
{

namespace
{

const char *sideName(ZerlinModule::Side side)
{
    return side == ZerlinModule::Left ? "left" : "right";
}

QString savedName(ZerlinModule::Side side, const char *part)
{
    return QString("saved-%1-%2").arg(sideName(side), part);
}

} // namespace

ZerlinModule &ZerlinModule::instance()
{
    static ZerlinModule module;
    return module;
}

ZerlinModule::ZerlinModule()
    : control(folder)
{
}

int ZerlinModule::gate(const char *entry, bool needsConnection)
{
    const int forced = folder.forcedResult(entry);
    if (forced != -1000)
        return forced;
    if (!initialized)
        return 1;
    if (needsConnection && !connected)
        return 2;
    return 0;
}

int ZerlinModule::finish(const std::string &call, int result)
{
    if (result != 0) {
        const QString named = folder.setting("module/lastError").toString();
        lastFailure = named.isEmpty() ? call + " failed with " + std::to_string(result)
                                      : named.toStdString();
    }
    folder.appendLine("calls.log", call + " = " + std::to_string(result));
    return result;
}

bool ZerlinModule::hasPatient() const
{
    return !folder.setting("patient/name").toString().isEmpty();
}

int ZerlinModule::initialize(int manfId, int moduleId)
{
    const std::string call
        = "Initialize(" + std::to_string(manfId) + ", " + std::to_string(moduleId) + ")";
    const int forced = folder.forcedResult("Initialize");
    if (forced != -1000)
        return finish(call, forced);
    initialized = true;
    control.start();
    return finish(call, 0);
}

int ZerlinModule::terminate()
{
    control.stop();
    initialized = false;
    connected = false;
    prepared[Left] = prepared[Right] = PreparedSide();
    const int forced = folder.forcedResult("Terminate");
    return finish("Terminate()", forced != -1000 ? forced : 0);
}

int ZerlinModule::connect()
{
    const int result = gate("expConnect", false);
    connected = connected || result == 0;
    return finish("expConnect()", result);
}

int ZerlinModule::checkNoah()
{
    return finish("expCheckNoah()", gate("expCheckNoah", true));
}

int ZerlinModule::disconnect()
{
    const int result = gate("expDisconnect", false);
    connected = false;
    return finish("expDisconnect()", result);
}

int ZerlinModule::checkPatientDataFromLaunch(int *kind, int *second, int *side)
{
    int result = gate("CheckPatientDataFromLaunch", true);
    if (result == 0 && !hasPatient())
        result = 3;
    if (result == 0) {
        *kind = folder.setting("launch/kind", 0).toInt();
        *second = 0;
        *side = folder.setting("launch/side", 0).toInt();
    }
    return finish("CheckPatientDataFromLaunch()", result);
}

int ZerlinModule::patientName(std::string *name)
{
    int result = gate("expGetPatientName", true);
    if (result == 0 && !hasPatient())
        result = 3;
    if (result == 0)
        *name = folder.setting("patient/name").toString().toStdString();
    return finish("expGetPatientName()", result);
}

int ZerlinModule::launchInfo()
{
    // The result is the launch information itself; a failure is -1.
    const int forced = folder.forcedResult("expGetLaunchInfo");
    if (forced != -1000)
        return finish("expGetLaunchInfo()", forced);
    const int result = initialized && connected ? folder.setting("launch/info", 2).toInt() : -1;
    return finish("expGetLaunchInfo()", result);
}

int ZerlinModule::latestAudiogram(int *id, std::string *xml)
{
    int result = gate("GetLatestAudiogram", true);
    int latest = 0;
    if (result == 0) {
        static const QRegularExpression numbered("^audiogram-(\\d+)\\.xml$");
        for (const QString &name :
            QDir(folder.path()).entryList({ "audiogram-*.xml" }, QDir::Files)) {
            const QRegularExpressionMatch match = numbered.match(name);
            if (match.hasMatch())
                latest = std::max(latest, match.captured(1).toInt());
        }
        result = latest > 0 ? 0 : 12;
    }
    if (result == 0) {
        *id = latest;
        *xml = folder.readText(QString("audiogram-%1.xml").arg(latest));
    }
    return finish("GetLatestAudiogram()", result);
}

int ZerlinModule::audiogramById(int id, std::string *xml)
{
    const QString name = QString("audiogram-%1.xml").arg(id);
    int result = gate("GetAudiogramById", true);
    if (result == 0 && !folder.exists(name))
        result = 12;
    if (result == 0)
        *xml = folder.readText(name);
    return finish("GetAudiogramById(" + std::to_string(id) + ")", result);
}

int ZerlinModule::setProductNames(Side side, const std::string *first, const std::string *second)
{
    const char *entry = side == Left ? "setLeftProductNames" : "setRightProductNames";
    const int result = gate(entry, true);
    if (result == 0) {
        prepared[side].firstProductName = *first;
        prepared[side].secondProductName = *second;
        prepared[side].hasProducts = true;
    }
    return finish(std::string(entry) + "()", result);
}

int ZerlinModule::setPublicDocument(Side side, const char *utf8)
{
    const char *entry = side == Left ? "setSelectionLeftPublicBlob" : "setSelectionRightPublicBlob";
    const std::string document(utf8 ? utf8 : "");
    int result = gate(entry, true);
    if (result == 0 && document.size() > folder.setting("limits/public", 4096).toULongLong())
        result = 5;
    if (result == 0 && !isFormat500Selection(document))
        result = 7;
    if (result == 0) {
        prepared[side].publicDocument = document;
        prepared[side].hasPublic = true;
    }
    return finish(std::string(entry) + "()", result);
}

int ZerlinModule::setPrivateDocument(Side side, const char *utf8)
{
    const char *entry = side == Left ? "setFittingLeftPrivateData" : "setFittingRightPrivateData";
    const std::string document(utf8 ? utf8 : "");
    int result = gate(entry, true);
    if (result == 0 && document.size() > folder.setting("limits/private", 65536).toULongLong())
        result = 6;
    if (result == 0) {
        prepared[side].privateDocument = document;
        prepared[side].hasPrivate = true;
    }
    return finish(std::string(entry) + "()", result);
}

void ZerlinModule::store(Side side, int audiogramId)
{
    PreparedSide &data = prepared[side];
    folder.writeText(savedName(side, "public.xml"), data.publicDocument);
    folder.writeText(savedName(side, "private.xml"), data.privateDocument);
    folder.writeText(
        savedName(side, "products.txt"), data.firstProductName + "\n" + data.secondProductName);
    folder.writeText(savedName(side, "audiogram.txt"), std::to_string(audiogramId));
    data = PreparedSide();
}

int ZerlinModule::writeData(Side side, int audiogramId)
{
    const char *entry = side == Left ? "writeLeftData" : "writeRightData";
    int result = gate(entry, true);
    if (result == 0 && !hasPatient())
        result = 3;
    const PreparedSide &data = prepared[side];
    if (result == 0 && !(data.hasProducts && data.hasPublic && data.hasPrivate))
        result = 14;
    if (result == 0)
        store(side, audiogramId);
    return finish(std::string(entry) + "(" + std::to_string(audiogramId) + ")", result);
}

int ZerlinModule::writeBothData(int audiogramId)
{
    int result = gate("writeBothData", true);
    if (result == 0 && !hasPatient())
        result = 3;
    for (const PreparedSide &data : prepared)
        if (result == 0 && !(data.hasProducts && data.hasPublic && data.hasPrivate))
            result = 14;
    if (result == 0) {
        store(Left, audiogramId);
        store(Right, audiogramId);
    }
    return finish("writeBothData(" + std::to_string(audiogramId) + ")", result);
}

int ZerlinModule::actionDataFromLaunch(int *first, int *side)
{
    const int result = gate("GetActionDataFromLaunch", true);
    if (result == 0) {
        *first = 0;
        *side = folder.setting("launch/side", 0).toInt();
    }
    return finish("GetActionDataFromLaunch()", result);
}

int ZerlinModule::launchedPrivateData(Side side, std::string *blob)
{
    const char *entry = side == Left ? "getFittingLeftPrivateData" : "getFittingRightPrivateData";
    const QString name = QString("launch-%1.xml").arg(sideName(side));
    int result = gate(entry, true);
    if (result == 0 && !folder.exists(name))
        result = 10;
    if (result == 0)
        *blob = folder.readText(name);
    return finish(std::string(entry) + "()", result);
}

int ZerlinModule::lastError(std::string *message)
{
    *message = lastFailure;
    return 0;
}

int ZerlinModule::setPatient()
{
    int result = gate("SetPatient", true);
    if (result == 0 && !hasPatient())
        result = 13;
    return finish("SetPatient()", result);
}

int ZerlinModule::patientGender(int *gender)
{
    int result = gate("GetPatientGender", true);
    if (result == 0 && !hasPatient())
        result = 3;
    if (result == 0)
        *gender = folder.setting("patient/gender", 0).toInt();
    return finish("GetPatientGender()", result);
}

int ZerlinModule::languageId(int *language)
{
    const int result = gate("GetLanguageId", false);
    if (result == 0)
        *language = folder.setting("noah/language", 0).toInt();
    return finish("GetLanguageId()", result);
}

} // namespace zerlin
