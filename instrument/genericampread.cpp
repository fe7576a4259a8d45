// Every program's parameters from the family driver into the maps: the family's
// record, read once, then element by element through set_a_param; the
// Velion16 family hands them over as COM dictionaries.
#include "instrument/genericamp.h"

#include <vector>

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "instrument/comobjectresult.h"
#include "instrument/family.h"
#include "instrument/paramrecordlayout.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace
{

// Velion6's record comes filled, converted from its other parameter mode.
constexpr short fromOtherParamsMode = 89;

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
    const com::Outcome outcome = com::invoke(target, "Item", { index });
    return outcome.ok() ? outcome.value.toString() : QString();
}

// After a rewrite's reconnect, set_a_param applies no gain rule: the gains just
// read are checked here instead.
void recheckReconnectedProgram(GenericAmp &amp, short program, const ParamRecordLayout &layout,
    const std::vector<int16_t> &words)
{
    amp.set_a_param(program, "EnvMod", -1);
    if (amp.ampType() == typeCalder)
        return;
    const auto recordValue = [&](const char *key) {
        const QVector<ParamRecordField> &fields = layout.fields();
        for (int field = 0; field < fields.size(); ++field) {
            if (fields[field].name == QLatin1String(key))
                return words[size_t(layout.wordOf(field, program))];
        }
        return int16_t(0);
    };
    if (familyValues(amp.ampType()).onePreampGain) {
        amp.revalidatePreampGain(program, -1, recordValue("preamp_gain"));
    } else {
        amp.revalidatePreampGain(program, 0, recordValue("preamp_gain0"));
        amp.revalidatePreampGain(program, 1, recordValue("preamp_gain1"));
    }
    amp.revalidateMatrixGain(program, recordValue("matrix_gain"));
}

void storeRecord(
    GenericAmp &amp, const ParamRecordLayout &layout, const std::vector<int16_t> &words)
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
        if (amp.inQuickReconnect)
            recheckReconnectedProgram(amp, program, layout, words);
    }
}

// Every key of each program's dictionary as the bridge delivers it, unchecked.
void readVelion16Params(GenericAmp &amp)
{
    const com::Ptr<com::Object> programs = comObjectResult(amp.velion16Com, "GetParams");
    for (short program = 0; programs && program < amp.getMaxProgramCount(); ++program) {
        const com::Ptr<com::Object> params
            = comObjectResult(programs.get(), "Item", { int(program) });
        if (!params)
            continue;
        const com::Ptr<com::Object> keys = comObjectResult(params.get(), "Keys");
        const int count = intResult(params.get(), "Count");
        // Every key, the last one too: stopping one short would drop a parameter.
        for (int i = 0; keys && i < count; ++i) {
            const QString key = stringResult(keys.get(), i);
            amp.set_a_param(program, key, intResult(params.get(), "Item", { key }));
        }
    }
}

} // namespace

short GenericAmp::Get_Params()
{
    Log("GenericAmp.log", earIndex) << "Get_Params()";
    selectOwnChannel();
    if (currentAmpType == typeVelion16) {
        readVelion16Params(*this);
        return reportDriverResult("Get_Params", 0);
    }
    const ParamRecordLayout *layout = ParamRecordLayout::forAmpType(currentAmpType);
    std::vector<int16_t> words(layout ? size_t(layout->wordCount()) : 0, 0);
    const short result = runFamily(&Family::exchangeParams, *this, words.data(), false);
    // Only a filled record reaches the maps: a failed read leaves them as they were.
    const bool filled
        = result == 0 || (currentAmpType == typeVelion6 && result == fromOtherParamsMode);
    if (filled)
        storeRecord(*this, *layout, words);
    return reportDriverResult("Get_Params", result);
}
