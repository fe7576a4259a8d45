// The parameter maps by name: every program's and the configuration's values of
// the current family, each passing the catalogue's range check on the way in
// and out, and the gains that the selected model fixes.
#include "instrument/genericamp.h"

#include <algorithm>
#include <climits>

#include "app/log.h"
#include "catalogue/ampparamvalidate.h"
#include "instrument/family.h"

namespace
{

bool isProgramNumber(int program)
{
    return program >= 0 && program <= 4;
}

// Keeps an index into programMaps within 0 to 4 by sending a bad number to program 0, the same
// fallback that set_a_param and get_a_param use.
int storedProgram(int program)
{
    return isProgramNumber(program) ? program : 0;
}

// The stored value of a key of the family, or null when it holds none.
const int *storedValue(const configMapVars &families, int family, const QString &key)
{
    // constFind adds nothing to the map, where a non-const operator[] would insert an empty entry.
    // The pointer returned leads into the map itself and is good only until that map changes.
    const auto values = families.constFind(family);
    if (values == families.constEnd())
        return nullptr;
    const auto found = values->constFind(key);
    return found == values->constEnd() ? nullptr : &found.value();
}

// Text that is not a decimal integer becomes 0, with no sign to the caller, and then meets the
// range check like a genuine 0.
int textValue(const QString &valueText)
{
    return valueText.toInt(nullptr, 10);
}

// The model's gains for a program of one of the preamplifier kinds.
struct ProgramInput {
    // Filled from isTelecoilProgram and isTelecoilInput in preampParamValidate. When withTelecoil
    // is set and telecoilOnly is not, the coil is mixed with another input.
    bool telecoilOnly;
    bool withTelecoil;
};

// Chooses between the two model gains by the family's rule; which is 0 or 1 for preamp_gain0 or
// preamp_gain1. No incoming value takes part, so the result depends only on the model and the
// program's input.
int preampOfTwo(PreampRule rule, short which, ProgramInput input, bool tcDaiSwap, int mic, int coil)
{
    switch (rule) {
    case PreampRule::secondForCoil:
        return which == 1 && input.telecoilOnly ? coil : mic;
    case PreampRule::secondUnlessSwapped:
        return which == 1 && input.withTelecoil && !tcDaiSwap ? coil : mic;
    case PreampRule::eachForItsCoil:
        // With the coil alone, preamp 0 gets the coil gain and preamp 1 the microphone gain. With
        // the coil mixed in it is the other way round, and without a coil both get the microphone
        // gain.
        if (which == 0)
            return input.telecoilOnly ? coil : mic;
        return input.withTelecoil && !input.telecoilOnly ? coil : mic;
    case PreampRule::none:
        break;
    }
    // The other families keep no gain of this name; the microphone gain is
    // the neutral answer.
    return mic;
}

} // namespace

// The value passes the range check first, then a preamplifier gain is replaced by the one the
// model fixes, and the result is stored under the current family. The getters look under
// currentAmpType too, so a value stored for one family is not found after the type changes.
void GenericAmp::set_a_param(short program, const QString &name, int value)
{
    Log("GenericAmp.log", earIndex)
        << "set_a_param(" << program << "," << name << "," << value << ")";
    if (!isProgramNumber(program)) {
        // A caller's bad number would overwrite program 0 unnoticed otherwise.
        Log("errors.log", earIndex) << "set_a_param(" << program << "," << name << "," << value
                                    << ")                  ERROR: bad program number";
        program = 0;
    }
    // A slot on hold (a detection, the load of a connected session) keeps the
    // model's gains: only the quick reconnect's own read and a quick fit in
    // progress store them unchecked.
    const bool checkGains = !inQuickReconnect && !bulkUpdate;
    int stored;
    // The match is by substring, so a longer key containing "matrix_gain" also takes the check
    // that depends on side and program. With the checks off, such a key gets the plain range check
    // below.
    if (checkGains && name.contains(QLatin1String("matrix_gain"))) {
        stored = ampParamValidateForSide(currentAmpType, name, value, short(earIndex), program);
        if (stored != value)
            valuesCorrected = true;
    } else {
        stored = ampParamValidate(currentAmpType, name, value);
    }
    // For these keys the incoming value is dropped altogether: what is stored comes from the
    // model's gains and the program's input. It is still compared below to decide whether a
    // correction is reported.
    if (checkGains) {
        bool fixed = true;
        if (name == QLatin1String("preamp_gain"))
            stored = preampGainValidate(program);
        else if (name.contains(QLatin1String("preamp_gain0")))
            stored = preampParamValidate(program, 0);
        else if (name.contains(QLatin1String("preamp_gain1")))
            stored = preampParamValidate(program, 1);
        else
            fixed = false;
        // A value equal to either model gain does not count as a correction, even if the other
        // gain is stored. With a microphone gain of 12 and a coil gain of 18, an incoming 18
        // stored as 12 raises no flag, but an incoming 15 does.
        if (fixed && value != stored && value != preampGain && value != telecoilPreampGain)
            valuesCorrected = true;
    }
    programMaps[program][currentAmpType][name] = stored;
}

void GenericAmp::set_a_param_text(short program, const QString &name, const QString &valueText)
{
    set_a_param(program, name, textValue(valueText));
}

void GenericAmp::set_current_param(const QString &name, int value)
{
    set_a_param(short(activeProgram), name, value);
}

void GenericAmp::set_current_param_text(const QString &name, const QString &valueText)
{
    set_a_param_text(short(activeProgram), name, valueText);
}

int GenericAmp::get_a_param(int program, const QString &name) const
{
    if (!isProgramNumber(program)) {
        Log("errors.log", earIndex) << "get_a_param(" << program << "," << name
                                    << ")                  ERROR: bad program number";
        program = 0;
    }
    // -2 stands for a missing value. A found value is range checked again on the way out, and the
    // map itself is left as it was.
    int result = -2;
    if (const int *stored = storedValue(programMaps[program], currentAmpType, name))
        result = ampParamValidate(currentAmpType, name, *stored);
    // Until the defaults are loaded a missing parameter is expected, so it goes to the ordinary
    // log instead of the error log.
    if (result == -2 && defaultsLoaded)
        Log("errors.log", earIndex) << "get_a_param(" << program << "," << name
                                    << ") NOT FOUND!!!     Error: bad parameter";
    else
        Log("GenericAmp.log", earIndex)
            << "get_a_param(" << program << "," << name << ") -> " << result;
    return result;
}

int GenericAmp::get_current_param(const QString &name) const
{
    return get_a_param(activeProgram, name);
}

// Configuration values belong to the family as a whole and have no program number. The log line
// shows the text as given, not the value that was stored.
void GenericAmp::set_a_config(const QString &name, const QString &valueText)
{
    int value = textValue(valueText);
    // A text beyond a short is held at its end before the position check
    // rather than cut to its low bits (65540 would read 4).
    if (name == QLatin1String("VC_Startup"))
        value = validateVcPosition(short(std::clamp(value, SHRT_MIN, SHRT_MAX)));
    configMap[currentAmpType][name] = ampParamValidate(currentAmpType, name, value);
    Log("GenericAmp.log", earIndex) << "set_a_config(" << name << "," << valueText << ")";
}

void GenericAmp::set_a_config_short(const QString &name, short value)
{
    if (name == QLatin1String("VC_Startup"))
        value = validateVcPosition(value);
    configMap[currentAmpType][name] = ampParamValidate(currentAmpType, name, value);
    Log("GenericAmp.log", earIndex) << "set_a_config(" << name << ", (short)" << value << ")";
}

// Answers -2 for a missing key, as get_a_param does, but logs it as an error whether or not the
// defaults are loaded.
int GenericAmp::get_a_config(const QString &name) const
{
    int result = -2;
    if (const int *stored = storedValue(configMap, currentAmpType, name))
        result = ampParamValidate(currentAmpType, name, *stored);
    Log("GenericAmp.log", earIndex) << "get_a_config(" << name << ", (short)" << result << ")";
    if (result == -2)
        Log("errors.log", earIndex) << "get_a_config(" << name << ") -> " << result;
    return result;
}

// Takes the gain as the caller read it and touches the map only if the check changes it: a 10 that
// may be at most 8 is stored as 8 and flagged as corrected. An unchanged value is not written, so
// the caller must have stored it already.
void GenericAmp::revalidateMatrixGain(short program, short value)
{
    const int allowed
        = ampParamValidateForSide(currentAmpType, "matrix_gain", value, short(earIndex), program);
    if (allowed == value)
        return;
    programMaps[storedProgram(program)][currentAmpType]["matrix_gain"] = allowed;
    valuesCorrected = true;
}

void GenericAmp::revalidatePreampGain(short program, short which, short value)
{
    int allowed;
    const char *name;
    // Here -1 picks the single preamp_gain of families with one gain, while 0 and 1 pick one of a
    // pair. Another number leaves the map and the flag alone.
    switch (which) {
    case 0:
        allowed = preampParamValidate(program, 0);
        name = "preamp_gain0";
        break;
    case 1:
        allowed = preampParamValidate(program, 1);
        name = "preamp_gain1";
        break;
    case -1:
        allowed = preampGainValidate(program);
        name = "preamp_gain";
        break;
    default:
        return;
    }
    if (allowed == value)
        return;
    programMaps[storedProgram(program)][currentAmpType][name] = allowed;
    valuesCorrected = true;
}

int GenericAmp::preampParamValidate(short program, short which) const
{
    const ProgramInput input { isTelecoilProgram(program), isTelecoilInput(program) };
    const int result = preampOfTwo(familyValues(currentAmpType).preampRule, which, input,
        isTcDaiSwap(), preampGain, telecoilPreampGain);
    Log("GenericAmp.log", earIndex) << "preampParamValidate(): preampGain = " << preampGain
                                    << "; telecoilPreampGain = " << telecoilPreampGain;
    Log("GenericAmp.log", earIndex) << "preampParamValidate( program#" << program << ", preamp#"
                                    << which << "): validatedValue = " << result;
    return result;
}

// Without the coil the microphone gain holds, and with the coil alone the coil gain. A mixed input
// shares one gain, so the smaller is taken: 12 and 18 give 12.
int GenericAmp::preampGainValidate(short program) const
{
    if (!isTelecoilInput(program))
        return preampGain;
    if (isTelecoilProgram(program))
        return telecoilPreampGain;
    return std::min(preampGain, telecoilPreampGain);
}
