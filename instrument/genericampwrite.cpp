// Every program of the maps into the family driver's image, read-modify-write:
// the driver's record is read, each field that a map key stands for is
// overwritten program by program, and the record goes back; the Velion16
// family's programs travel as COM dictionaries instead.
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

// The value that the program's map holds for the key, clamped by the store;
// false when the map lacks the key, whose field then keeps the driver's word.
bool programValue(GenericAmp &amp, int program, const QString &key, int &value)
{
    if (!amp.programMaps[size_t(program)].value(amp.ampType()).contains(key))
        return false;
    value = amp.get_a_param(program, key);
    if (key == QLatin1String("input_mux"))
        value = amp.swapTcDaiInputMux(short(value), 0);
    else if (key == QLatin1String("Input_Mode"))
        value = amp.swapTcDaiInputMux(short(value), 1);
    return true;
}

// A word for the whole record: Velion6's VcPosition follows the maps only
// without a connected instrument (the last program's value stays); any other
// such word (Velion6's ActiveProgram) keeps the driver's value.
bool writesSharedWord(const GenericAmp &amp, const ParamRecordField &field)
{
    return field.name == QLatin1String("VcPosition") && amp.noLiveInstrument;
}

void fillProgram(
    GenericAmp &amp, const ParamRecordLayout &layout, int program, std::vector<int16_t> &words)
{
    const QVector<ParamRecordField> &fields = layout.fields();
    for (int field = 0; field < fields.size(); ++field) {
        if (fields[field].valuesPerProgram == 0 && !writesSharedWord(amp, fields[field]))
            continue;
        for (int j = 0; j < qMax(1, fields[field].valuesPerProgram); ++j) {
            int value = 0;
            if (programValue(amp, program, layout.keyOf(field, j), value))
                words[size_t(layout.wordOf(field, program, j))] = int16_t(value);
        }
    }
}

short writeParamsRecord(GenericAmp &amp)
{
    const ParamRecordLayout *layout = ParamRecordLayout::forAmpType(amp.ampType());
    if (!layout)
        return -2;
    // A record the driver did not fill is not handed back.
    std::vector<int16_t> words(size_t(layout->wordCount()), 0);
    const short read = runFamily(&Family::exchangeParams, amp, words.data(), false);
    if (read != 0)
        return read;
    for (int program = 0; program < amp.getMaxProgramCount(); ++program)
        fillProgram(amp, *layout, program, words);
    return runFamily(&Family::exchangeParams, amp, words.data(), true);
}

// Every key of each program's dictionary that the program's map holds; the
// others keep the driver's values.
void fillVelion16Program(GenericAmp &amp, int program, com::Object *params)
{
    const com::Ptr<com::Object> keys = comObjectResult(params, "Keys");
    const int count = com::invoke(params, "Count").value.toInt();
    for (int i = 0; keys && i < count; ++i) {
        const QString key = com::invoke(keys.get(), "Item", { i }).value.toString();
        int value = 0;
        if (programValue(amp, program, key, value))
            com::invoke(params, "Item", { key, value });
    }
}

short writeVelion16Params(GenericAmp &amp)
{
    const com::Ptr<com::Object> programs = comObjectResult(amp.velion16Com, "GetParams");
    if (!programs)
        return -2;
    for (int program = 0; program < amp.getMaxProgramCount(); ++program) {
        const com::Ptr<com::Object> params = comObjectResult(programs.get(), "Item", { program });
        if (params)
            fillVelion16Program(amp, program, params.get());
    }
    const com::Outcome outcome
        = com::invoke(amp.velion16Com, "SetParams", { QVariant::fromValue(programs.get()) });
    return outcome.ok() ? short(outcome.value.toInt()) : short(-2);
}

} // namespace

short GenericAmp::Set_Params()
{
    selectOwnChannel();
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Params(): call #1 to isATCenabled()";
    // The ATC program travels in the instrument's last slot.
    const bool swap = isATCenabled() && programCount >= 1 && programCount <= 4;
    const int lastSlot = getMaxProgramCount() - 1;
    if (swap)
        SwapPrograms(lastSlot, programCount - 1);
    const short result
        = currentAmpType == typeVelion16 ? writeVelion16Params(*this) : writeParamsRecord(*this);
    Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Params(): call #2 to isATCenabled()";
    if (swap)
        SwapPrograms(lastSlot, programCount - 1);
    if (result != 0)
        Log("GenericAmp.log", earIndex) << "GenericAmp::Set_Params() returns Error: " << result;
    return reportDriverResult("Set_Params", result);
}

int GenericAmp::getMaxProgramCountNonATC() const
{
    return supportsATC() ? getMaxProgramCount() - 1 : getMaxProgramCount();
}
