#include "instrument/slotstate.h"

#include "instrument/genericamp.h"

namespace
{

// A type the user or a load chose, put back: marked for the next write
// unless it was never determined. True when it changed.
bool putBack(int &type, bool &changedMark, int value)
{
    if (type == value)
        return false;
    type = value;
    if (value >= 0)
        changedMark = true;
    return true;
}

} // namespace

SlotState SlotState::of(const GenericAmp &amp)
{
    SlotState state;
    const int type = amp.ampType();
    if (type == -1)
        return state;
    for (size_t p = 0; p < state.programs.size(); ++p)
        state.programs[p] = amp.programMaps[p].value(type);
    state.config = amp.configMap.value(type);
    state.programCount = amp.getProgramCount();
    state.tubingType = amp.getTubingTypeKrtSide();
    state.tipVentType = amp.getTipVentTypeKrtSide();
    return state;
}

void SlotState::applyTo(GenericAmp &amp) const
{
    const int type = amp.ampType();
    if (type == -1)
        return;
    for (size_t p = 0; p < programs.size(); ++p)
        amp.programMaps[p][type] = programs[p];
    amp.configMap[type] = config;
    // The automatic telecoil program is the last of the restored count: a
    // number left from the state before would go out as the program count
    // with the next configuration write.
    amp.programCount = amp.getProgramCount();
    const bool tubing = putBack(amp.tubingType, amp.tubingTypeChanged, tubingType);
    const bool tipVent = putBack(amp.tipVentType, amp.tipVentTypeChanged, tipVentType);
    if (!tubing && !tipVent)
        return;
    amp.populateTipVentTypeNameList();
    amp.clearFRArrayCache();
    amp.refreshTargets();
}

QMap<QString, int> SlotState::values() const
{
    QMap<QString, int> named;
    for (auto it = config.cbegin(); it != config.cend(); ++it)
        named.insert("config:" + it.key(), it.value());
    for (size_t p = 0; p < programs.size(); ++p) {
        for (auto it = programs[p].cbegin(); it != programs[p].cend(); ++it)
            named.insert(QString("%1:%2").arg(p).arg(it.key()), it.value());
    }
    named.insert("slot:programCount", programCount);
    named.insert("slot:tubingType", tubingType);
    named.insert("slot:tipVentType", tipVentType);
    return named;
}

bool SlotState::operator==(const SlotState &other) const
{
    return programs == other.programs && config == other.config
        && programCount == other.programCount && tubingType == other.tubingType
        && tipVentType == other.tipVentType;
}
