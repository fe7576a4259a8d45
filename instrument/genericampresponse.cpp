// The modelled frequency response of the active program, kept per input level
// and cached under everything it depends on, and the microphone and receiver
// responses that the family's model uses.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/family.h"

namespace
{

QMap<QString, long> forLog(const QMap<QString, int> &map)
{
    QMap<QString, long> values;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        values.insert(entry.key(), entry.value());
    return values;
}

// Only the values go in, in the key order in which QMap iterates, so equal maps give equal text.
// The space after each value keeps neighbours apart: 1 and 23 give "1 23 ", while 12 and 3 give
// "12 3 ".
void appendKeyValues(QString &key, const QMap<QString, int> &map)
{
    for (const int value : map)
        key += QString::number(value) + ' ';
}

} // namespace

// Built from the maps and not from the driver, so an edited value misses the cache even before it
// is written. A value that the model comes to depend on has to be added here, or the cache would
// answer with a curve computed under the old one.
QString GenericAmp::frArrayKey(short inputLevel)
{
    // The program number picks the map but does not enter the key: two programs with the same
    // values share one cached response.
    const int program = getActiveProgram();
    QString key = QString::number(currentAmpType) + QString::number(inputLevel);
    appendKeyValues(key, programMaps[size_t(program)].value(currentAmpType));
    appendKeyValues(key, configMap.value(currentAmpType));
    return key + receiverName;
}

// The input level is printed between opening and closing, which is how the two callers tell a
// cached answer from a computed one. Programs count from 0 in the code and from 1 in this line, so
// index 0 appears as P1.
void GenericAmp::logFrRequest(short inputLevel, const char *opening, const char *closing)
{
    if (!Log::enabled())
        return;
    const QString side = earIndex == 0 ? "Left side" : "Right side";
    for (const char *file : { "GenericAmp.log", "Get_FR_Array.log" })
        Log(file, earIndex) << opening << inputLevel << closing << " for amp = " << currentAmpType
                            << " on P" << getActiveProgram() + 1 << "   for screen "
                            << glb_data.screens().currentPage() << " on the " << side;
    Log("Get_FR_Array.log", earIndex) << (earIndex == 0 ? "Get_FR_Array: LEFT receiverName = "
                                                        : "Get_FR_Array: RIGHT receiverName = ")
                                      << receiverName << ", microphoneName = " << microphoneName;
}

// The curve is left in frArrays under the input level, and the return value tells where it came
// from: 0 when the driver computed it, slotCachedResponse when the cache had it. A caller that
// takes only 0 for success would throw away good cached curves.
short GenericAmp::Get_FR_Array(short inputLevel)
{
    // A reference, so both branches below fill the stored curve directly. It is emptied first so
    // that the curve of an earlier call does not pass for the answer when this one fails.
    QVector<float> &response = frArrays[inputLevel];
    response.clear();
    const QString key = frArrayKey(inputLevel);
    const auto cached = frArrayCache.constFind(key);
    if (cached != frArrayCache.constEnd()) {
        logFrRequest(inputLevel, "Get_FR_Array(", ") USING CACHED");
        response = cached.value();
        // The timed write sends what the driver holds: a change of another
        // program leaves the active program's response as it was.
        updateDriverIfAutoLoad();
        // This code passes through reportDriverResult without an error record, as it equals
        // slotNotBound there.
        return reportDriverResult("Get_FR_Array", slotCachedResponse);
    }
    logFrRequest(inputLevel, "GenericAmp::Get_FR_Array(", ")");
    // The maps are copied for the records only in a run that keeps them.
    const bool logging = Log::enabled();
    if (logging) {
        const int program = getActiveProgram();
        Log("Get_FR_Array.log", earIndex)
            << "Get_FR_Array(" << inputLevel
            << ") Config in the 'map' vars for ProgramNumber = " << program
            << forLog(configMap.value(currentAmpType));
        Log("Get_FR_Array.log", earIndex)
            << "Get_FR_Array(" << inputLevel
            << ") Params in the 'map' vars for ProgramNumber = " << program
            << forLog(programMaps[size_t(program)].value(currentAmpType));
    }
    // The channel has to be chosen before the driver is used, since the driver calls below carry
    // no ear of their own.
    selectOwnChannel();
    // Not looked at: a record the driver refused is logged with the maps it
    // failed on.
    static_cast<void>(Set_Config(0));
    static_cast<void>(Set_Params());
    // The model call gets the level and the output vector but none of the map values. It works
    // from what the driver holds, which is why configuration and parameters are written just
    // before it.
    const short result = runFamily(&Family::modelledResponse, *this, inputLevel, response);
    if (logging)
        Log("Get_FR_Array.log", earIndex) << "FR inputLevel = " << inputLevel << " for screen "
                                          << glb_data.screens().currentPage() << response << "\n";
    // Only a computed response is kept: a failed call leaves nothing worth
    // showing again.
    if (result == 0)
        frArrayCache.insert(key, response);
    return reportDriverResult("Get_FR_Array", result);
}

// Models whatever the driver holds at the moment: the maps are not written first, and the cache is
// neither asked nor filled. After an edit that has not reached the driver, this curve can
// therefore differ from that of Get_FR_Array. A failure is recorded under that method's name.
short GenericAmp::driverResponse(short inputLevel, QVector<float> &response)
{
    selectOwnChannel();
    const short result = runFamily(&Family::modelledResponse, *this, inputLevel, response);
    return reportDriverResult("Get_FR_Array", result);
}

// Empties the entries of all levels and families together; the curves last handed out in frArrays
// stay. Read calls this after each successful read.
void GenericAmp::clearFRArrayCache()
{
    frArrayCache.clear();
}

// The strings go to the family as they come; nothing here checks their number or format.
short GenericAmp::Set_Mic_Response(const QStringList &response)
{
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Mic_Response(): " << response.join(' ');
    selectOwnChannel();
    const short result = runFamily(&Family::setMicResponse, *this, response);
    return reportDriverResult("Set_Mic_Response", result);
}

short GenericAmp::Set_Rec_Response(const QStringList &response)
{
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Rec_Response(): " << response.join(' ');
    selectOwnChannel();
    const short result = runFamily(&Family::setRecResponse, *this, response);
    return reportDriverResult("Set_Rec_Response", result);
}

short GenericAmp::Set_Mic_Response_Int(const QStringList &response)
{
    selectOwnChannel();
    const short result = runFamily(&Family::setMicResponseInt, *this, response);
    return reportDriverResult("Set_Mic_Response_Int", result);
}

short GenericAmp::Set_Rec_Response_Int(const QStringList &response)
{
    selectOwnChannel();
    const short result = runFamily(&Family::setRecResponseInt, *this, response);
    return reportDriverResult("Set_Rec_Response_Int", result);
}

// Fills the caller's vector and keeps no copy. As in driverResponse, the maps are not written
// first, so the caller decides when the driver is brought up to date.
short GenericAmp::Get_IntFR_Array(short inputLevel, QVector<float> &out)
{
    selectOwnChannel();
    const short result = runFamily(&Family::modelledIntResponse, *this, inputLevel, out);
    return reportDriverResult("Get_IntFR_Array", result);
}
