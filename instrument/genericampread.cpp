// Every program's parameters from the family driver into the maps: the family's
// record, read once, then element by element through set_a_param; the
// Velion16 family hands them over as COM dictionaries.
#include "instrument/genericamp.h"

#include <vector>

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/paramrecordlayout.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace {

constexpr short recordVersion = 1;
// Velion6's record comes filled, converted from its other parameter mode.
constexpr short fromOtherParamsMode = 89;

// The family's record over the words of the buffer, which has the record's
// size and starts zeroed, so a read that fills nothing leaves no undefined bytes.
template <typename Record> Record *record(std::vector<int16_t> &words)
{
    return reinterpret_cast<Record *>(words.data());
}

bool isInputMux(const QString &key)
{
    return key == QLatin1String("input_mux") || key == QLatin1String("Input_Mode");
}

int intResult(QObject *target, const QString &member, const QVariantList &arguments = {})
{
    const com::Outcome outcome = com::invoke(target, member, arguments);
    return outcome.ok() ? outcome.value.toInt() : 0;
}

QString stringResult(QObject *target, int index)
{
    const com::Outcome outcome = com::invoke(target, "Item", {index});
    return outcome.ok() ? outcome.value.toString() : QString();
}

// After a rewrite's reconnect, set_a_param applies no gain rule: the gains just
// read are checked here instead.
void recheckReconnectedProgram(GenericAmp &amp, short program, const ParamRecordLayout &layout,
                               const std::vector<int16_t> &words)
{
    amp.set_a_param(program, "EnvMod", -1);
    if (amp.ampType() == 100)
        return;
    const auto recordValue = [&](const char *key) {
        const QVector<ParamRecordField> &fields = layout.fields();
        for (int field = 0; field < fields.size(); ++field) {
            if (fields[field].name == QLatin1String(key))
                return words[size_t(layout.wordOf(field, program))];
        }
        return int16_t(0);
    };
    switch (amp.ampType()) {
    case typeVO1: case typeDO2: case typeVX3: case typeBrisko: case typeDO2_Special:
        amp.revalidatePreampGain(program, -1, recordValue("preamp_gain"));
        break;
    default:
        amp.revalidatePreampGain(program, 0, recordValue("preamp_gain0"));
        amp.revalidatePreampGain(program, 1, recordValue("preamp_gain1"));
        break;
    }
    amp.revalidateMatrixGain(program, recordValue("matrix_gain"));
}

void storeRecord(GenericAmp &amp, const ParamRecordLayout &layout, const std::vector<int16_t> &words)
{
    for (short program = 0; program < amp.getMaxProgramCount(); ++program) {
        const QVector<ParamRecordField> &fields = layout.fields();
        for (int field = 0; field < fields.size(); ++field) {
            const int values = qMax(1, fields[field].valuesPerProgram);
            for (int j = 0; j < values && !fields[field].name.isEmpty(); ++j) {
                const QString key = layout.keyOf(field, j);
                int value = words[size_t(layout.wordOf(field, program, j))];
                if (isInputMux(key))
                    value = amp.swapTcDaiInputMux(short(value), 1);
                amp.set_a_param(program, key, value);
            }
        }
        if (amp.holdMute)
            recheckReconnectedProgram(amp, program, layout, words);
    }
}

// Every key of each program's dictionary as the bridge delivers it, unchecked.
void readVelion16Params(GenericAmp &amp)
{
    const com::Ptr<com::Object> programs = comObjectResult(amp.velion16Com, "GetParams");
    for (short program = 0; programs && program < amp.getMaxProgramCount(); ++program) {
        const com::Ptr<com::Object> params = comObjectResult(programs.get(), "Item", {int(program)});
        if (!params)
            continue;
        const com::Ptr<com::Object> keys = comObjectResult(params.get(), "Keys");
        const int count = intResult(params.get(), "Count");
        for (int i = 0; keys && i < count; ++i) {
            const QString key = stringResult(keys.get(), i);
            amp.set_a_param(program, key, intResult(params.get(), "Item", {key}));
        }
    }
}

} // namespace

short GenericAmp::Get_Params()
{
    Log("GenericAmp.log", earIndex) << "Get_Params()";
    Set_RL_Channel(false);
    if (currentAmpType == 24) {
        readVelion16Params(*this);
        return reportDriverResult("Get_Params", 0);
    }
    const ParamRecordLayout *layout = ParamRecordLayout::forAmpType(currentAmpType);
    std::vector<int16_t> words(layout ? size_t(layout->wordCount()) : 0, 0);
    short result = -2;
    switch (currentAmpType) {
    case typeVO1: result = ampVX.get_params(recordVersion, record<VX_Params>(words)); break;
    case typeDO2: case typeDO2_Special: result = ampVX.get_params2(recordVersion, record<DO2_Params>(words)); break;
    case typeVX3: result = ampLumbraVX3.get_params(recordVersion, record<VX3_Params>(words)); break;
    case typeBrisko: result = ampBrisko.Get_params(recordVersion, record<Brisko_Params>(words)); break;
    case typeHalcyra450: result = ampHalcyra450.Get_params(recordVersion, record<Halcyra450_Params>(words)); break;
    case typeTarn: result = ampTarn.Get_params(recordVersion, record<Tarn_Params>(words)); break;
    case typeCadmo: case typeCadmo4: result = ampCadmo.Get_params(recordVersion, record<Cadmo_Params>(words)); break;
    case typeTarnNr: result = ampTarnNR.Get_params(recordVersion, record<TarnNR_Params>(words)); break;
    case typeHalcyra: result = ampHalcyra.Get_params(recordVersion, record<Halcyra_Params>(words)); break;
    case typeVarnellEg: result = ampVarnellEG.Get_params(recordVersion, record<EG_Params>(words)); break;
    case typeVelion4: result = ampVelion4.Get_params(recordVersion, record<Velion4_Params>(words)); break;
    case typeVelion8: result = ampVelion8.Get_params(recordVersion, record<Velion8_Params>(words)); break;
    case typeCalder: result = ampCalder.Get_Params(recordVersion, record<Calder_Params>(words)); break;
    case typeVelion6: result = ampVelion6.Get_paramsClassic(recordVersion, record<Velion6_ParamsClassic>(words)); break;
    default: break;
    }
    // Only a filled record reaches the maps: a failed read leaves them as they were.
    const bool filled = result == 0 || (currentAmpType == 1001 && result == fromOtherParamsMode);
    if (filled)
        storeRecord(*this, *layout, words);
    return reportDriverResult("Get_Params", result);
}

