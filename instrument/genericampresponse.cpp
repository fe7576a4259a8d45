// The modelled frequency response of the active program, kept per input level
// and cached under everything it depends on, and the microphone and receiver
// responses that the family's model uses.
#include "instrument/genericamp.h"

#include <array>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace {

constexpr int responsePoints = 65;
using FloatResponse = std::array<float, responsePoints>;
using IntResponse = std::array<int16_t, responsePoints>;

// A family's response record over the buffer: every family's record is the 65
// values in point order.
template <typename Record, typename Buffer> Record *as(Buffer &buffer)
{
    return reinterpret_cast<Record *>(buffer.data());
}

FloatResponse floatsOf(const QStringList &items)
{
    FloatResponse values{};
    for (int k = 0; k < responsePoints && k < items.size(); ++k)
        values[size_t(k)] = items[k].toFloat();
    return values;
}

IntResponse shortsOf(const QStringList &items)
{
    IntResponse values{};
    const FloatResponse floats = floatsOf(items);
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = int16_t(floats[k]);
    return values;
}

QMap<QString, long> forLog(const QMap<QString, int> &map)
{
    QMap<QString, long> values;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry)
        values.insert(entry.key(), entry.value());
    return values;
}

void appendKeyValues(QString &key, const QMap<QString, int> &map)
{
    for (const int value : map)
        key += QString::number(value) + ' ';
}

} // namespace

QString GenericAmp::frArrayKey(short inputLevel)
{
    const int program = getActiveProgram();
    QString key = QString::number(currentAmpType) + QString::number(inputLevel);
    appendKeyValues(key, programMaps[size_t(program)].value(currentAmpType));
    appendKeyValues(key, configMap.value(currentAmpType));
    return key + receiverName;
}

void GenericAmp::logFrRequest(short inputLevel, const char *opening, const char *closing)
{
    if (!Log::enabled())
        return;
    const QString side = earIndex == 0 ? "Left side" : "Right side";
    for (const char *file : {"GenericAmp.log", "Get_FR_Array.log"})
        Log(file, earIndex) << opening << inputLevel << closing << " for amp = " << currentAmpType << " on P"
                            << getActiveProgram() + 1 << "   for screen " << glb_data.screens().currentPage() << " on the " << side;
    Log("Get_FR_Array.log", earIndex) << (earIndex == 0 ? "Get_FR_Array: LEFT receiverName = "
                                                        : "Get_FR_Array: RIGHT receiverName = ")
                                      << receiverName << ", microphoneName = " << microphoneName;
}

short GenericAmp::Get_FR_Array(short inputLevel)
{
    QVector<float> &response = frArrays[inputLevel];
    response.clear();
    short result = -2;
    const QString key = frArrayKey(inputLevel);
    const auto cached = frArrayCache.constFind(key);
    if (cached != frArrayCache.constEnd()) {
        logFrRequest(inputLevel, "Get_FR_Array(", ") USING CACHED");
        response = cached.value();
        return reportDriverResult("Get_FR_Array", result);
    }
    logFrRequest(inputLevel, "GenericAmp::Get_FR_Array(", ")");
    // The maps are copied for the records only in a run that keeps them.
    const bool logging = Log::enabled();
    if (logging) {
        const int program = getActiveProgram();
        Log("Get_FR_Array.log", earIndex) << "Get_FR_Array(" << inputLevel
                                          << ") Config in the 'map' vars for ProgramNumber = " << program
                                          << forLog(configMap.value(currentAmpType));
        Log("Get_FR_Array.log", earIndex) << "Get_FR_Array(" << inputLevel
                                          << ") Params in the 'map' vars for ProgramNumber = " << program
                                          << forLog(programMaps[size_t(program)].value(currentAmpType));
    }
    Set_RL_Channel(false);
    Set_Config(0);
    Set_Params();
    result = modelledResponse(inputLevel, response);
    if (logging)
        Log("Get_FR_Array.log", earIndex) << "FR inputLevel = " << inputLevel << " for screen "
                                          << glb_data.screens().currentPage() << response << "\n";
    // Only a computed response is kept: a failed call leaves nothing worth
    // showing again.
    if (result == 0)
        frArrayCache.insert(key, response);
    return reportDriverResult("Get_FR_Array", result);
}

short GenericAmp::modelledResponse(short inputLevel, QVector<float> &response)
{
    FloatResponse buffer{};
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special:
        result = ampVX.get_FR_array(inputLevel, as<VX_Response>(buffer)); break;
    case typeVX3: result = ampLumbraVX3.get_FR_array(inputLevel, as<VX3_Response>(buffer)); break;
    case typeBrisko: result = ampBrisko.Get_FR_array(inputLevel, as<Brisko_Response>(buffer)); break;
    case typeHalcyra450: result = ampHalcyra450.Get_FR_array(inputLevel, as<Halcyra450_Response>(buffer)); break;
    case typeTarn: result = ampTarn.Get_FR_array(inputLevel, as<Tarn_Response>(buffer)); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Get_FR_array(inputLevel, as<Cadmo_Response>(buffer)); break;
    case typeTarnNr: result = ampTarnNR.Get_FR_array(inputLevel, as<TarnNR_Response>(buffer)); break;
    case typeHalcyra: result = ampHalcyra.Get_FR_array(inputLevel, as<Halcyra_Response>(buffer)); break;
    case typeVarnellEg:
        result = ampVarnellEG.Get_FR_array(inputLevel, as<EG_Response>(buffer), currentSide());
        break;
    case typeVelion4: result = ampVelion4.Get_FR_array(inputLevel, as<Velion4_Response>(buffer)); break;
    case typeVelion8: result = ampVelion8.Get_FR_array(inputLevel, as<Velion8_Response>(buffer)); break;
    case typeVelion16:
        return velion16Response(inputLevel, response);
    case typeCalder:
        result = ampCalder.get_FR_Array(inputLevel, buffer.data(), currentSide(), short(instrumentProgram()));
        break;
    case typeVelion6: result = ampVelion6.Get_FR_array(inputLevel, as<Velion6_Response>(buffer)); break;
    default:
        return result;
    }
    response = QVector<float>(buffer.begin(), buffer.end());
    return result;
}

short GenericAmp::velion16Response(short inputLevel, QVector<float> &response)
{
    if (!velion16Com)
        return -2;
    const com::Ptr<com::Object> values = comObjectResult(velion16Com, "GetFrequencyResponse", {inputLevel});
    if (!values)
        return -2;
    const int count = com::invoke(values.get(), "Count").value.toInt();
    for (int k = 0; k < count; ++k)
        response.append(com::invoke(values.get(), "Item", {k}).value.toFloat());
    return 0;
}

short GenericAmp::currentSide()
{
    short side = 0;
    Get_RL_Channel(&side);
    return side;
}

void GenericAmp::clearFRArrayCache()
{
    frArrayCache.clear();
}

short GenericAmp::Set_Mic_Response(const QStringList &response)
{
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Mic_Response(): " << response.join(' ');
    Set_RL_Channel(false);
    FloatResponse values = floatsOf(response);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.set_mic_response(as<VX_Response>(values)); break;
    case typeVX3: result = ampLumbraVX3.set_mic_response(as<VX3_Response>(values)); break;
    case typeBrisko: result = ampBrisko.Set_mic_response(as<Brisko_Response>(values)); break;
    case typeHalcyra450: result = ampHalcyra450.Set_mic_response(as<Halcyra450_Response>(values)); break;
    case typeTarn: result = ampTarn.Set_mic_response(as<Tarn_Response>(values)); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Set_mic_response(as<Cadmo_Response>(values)); break;
    case typeTarnNr: result = ampTarnNR.Set_mic_response(as<TarnNR_Response>(values)); break;
    case typeHalcyra: result = ampHalcyra.Set_mic_response(as<Halcyra_Response>(values)); break;
    case typeVarnellEg: result = ampVarnellEG.Set_mic_response(as<EG_Response>(values), currentSide()); break;
    case typeVelion4: result = ampVelion4.Set_mic_response(as<Velion4_Response>(values)); break;
    case typeVelion8: result = ampVelion8.Set_mic_response(as<Velion8_Response>(values)); break;
    case typeVelion16:
        if (response.size() > 64)
            result = velion16Call("SetMicResponse_SDF", {response.join(' ')});
        break;
    case typeVelion6: result = ampVelion6.Set_mic_response(as<Velion6_Response>(values)); break;
    default: break;
    }
    return reportDriverResult("Set_Mic_Response", result);
}

short GenericAmp::Set_Rec_Response(const QStringList &response)
{
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Rec_Response(): " << response.join(' ');
    Set_RL_Channel(false);
    FloatResponse values = floatsOf(response);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special: result = ampVX.set_rec_response(as<VX_Response>(values)); break;
    case typeVX3: result = ampLumbraVX3.set_rec_response(as<VX3_Response>(values)); break;
    case typeBrisko: result = ampBrisko.Set_rec_response(as<Brisko_Response>(values)); break;
    case typeHalcyra450: result = ampHalcyra450.Set_rec_response(as<Halcyra450_Response>(values)); break;
    case typeTarn: result = ampTarn.Set_rec_response(as<Tarn_Response>(values)); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Set_rec_response(as<Cadmo_Response>(values)); break;
    case typeTarnNr: result = ampTarnNR.Set_rec_response(as<TarnNR_Response>(values)); break;
    case typeHalcyra: result = ampHalcyra.Set_rec_response(as<Halcyra_Response>(values)); break;
    case typeVarnellEg: result = ampVarnellEG.Set_rec_response(as<EG_Response>(values), currentSide()); break;
    case typeVelion4: result = ampVelion4.Set_rec_response(as<Velion4_Response>(values)); break;
    case typeVelion8: result = ampVelion8.Set_rec_response(as<Velion8_Response>(values)); break;
    case typeVelion16:
        if (response.size() > 64)
            result = velion16Call("SetRecResponse_SDF", {response.join(' ')});
        break;
    case typeVelion6: result = ampVelion6.Set_rec_response(as<Velion6_Response>(values)); break;
    default: break;
    }
    return reportDriverResult("Set_Rec_Response", result);
}

short GenericAmp::Set_Mic_Response_Int(const QStringList &response)
{
    Set_RL_Channel(false);
    IntResponse values = shortsOf(response);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special:
        result = ampVX.set_mic_response_Int(as<VX_Response_Int>(values)); break;
    case typeVX3: result = ampLumbraVX3.set_mic_response_Int(as<VX3_Response_Int>(values)); break;
    case typeBrisko: result = ampBrisko.Set_mic_response_Int(as<Brisko_Response_Int>(values)); break;
    case typeTarn: result = ampTarn.Set_mic_response_Int(as<Tarn_Response_Int>(values)); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Set_mic_response_Int(as<Cadmo_Response_Int>(values)); break;
    case typeTarnNr: result = ampTarnNR.Set_mic_response_Int(as<TarnNR_Response_Int>(values)); break;
    case typeHalcyra: result = ampHalcyra.Set_mic_response_Int(as<Halcyra_Response_Int>(values)); break;
    case typeVarnellEg: result = ampVarnellEG.Set_mic_response_Int(as<EG_Response_Int>(values), currentSide()); break;
    default: break;
    }
    return reportDriverResult("Set_Mic_Response_Int", result);
}

short GenericAmp::Set_Rec_Response_Int(const QStringList &response)
{
    Set_RL_Channel(false);
    IntResponse values = shortsOf(response);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special:
        result = ampVX.set_rec_response_Int(as<VX_Response_Int>(values)); break;
    case typeVX3: result = ampLumbraVX3.set_rec_response_Int(as<VX3_Response_Int>(values)); break;
    case typeBrisko: result = ampBrisko.Set_rec_response_Int(as<Brisko_Response_Int>(values)); break;
    case typeTarn: result = ampTarn.Set_rec_response_Int(as<Tarn_Response_Int>(values)); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Set_rec_response_Int(as<Cadmo_Response_Int>(values)); break;
    case typeTarnNr: result = ampTarnNR.Set_rec_response_Int(as<TarnNR_Response_Int>(values)); break;
    case typeHalcyra: result = ampHalcyra.Set_rec_response_Int(as<Halcyra_Response_Int>(values)); break;
    case typeVarnellEg: result = ampVarnellEG.Set_rec_response_Int(as<EG_Response_Int>(values), currentSide()); break;
    default: break;
    }
    return reportDriverResult("Set_Rec_Response_Int", result);
}

short GenericAmp::Get_IntFR_Array(short inputLevel, QVector<float> &out)
{
    Set_RL_Channel(false);
    IntResponse values{};
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: case typeDO2: case typeDO2_Special:
        result = ampVX.get_IntFR_array(inputLevel, as<VX_Response_Int>(values)); break;
    case typeVX3: result = ampLumbraVX3.get_IntFR_array(inputLevel, as<VX3_Response_Int>(values)); break;
    case typeBrisko: result = ampBrisko.Get_IntFR_array(inputLevel, as<Brisko_Response_Int>(values)); break;
    case typeTarn: result = ampTarn.Get_IntFR_array(inputLevel, as<Tarn_Response_Int>(values)); break;
    case typeCadmo: case typeCadmo4:
        result = ampCadmo.Get_IntFR_array(inputLevel, as<Cadmo_Response_Int>(values)); break;
    case typeTarnNr: result = ampTarnNR.Get_IntFR_array(inputLevel, as<TarnNR_Response_Int>(values)); break;
    case typeHalcyra: result = ampHalcyra.Get_IntFR_array(inputLevel, as<Halcyra_Response_Int>(values)); break;
    case typeVarnellEg:
        result = ampVarnellEG.Get_IntFR_array(inputLevel, as<EG_Response_Int>(values), currentSide());
        break;
    default:
        return reportDriverResult("Get_IntFR_Array", result);
    }
    for (const int16_t value : values)
        out.append(float(value));
    return reportDriverResult("Get_IntFR_Array", result);
}
