// The configuration, program and MDA maps: handing them in and out, checking
// every incoming value against the chip's limits, and writing them to the log.

#include <functional>

#include "chipcore/chipcore.h"
#include "chipcore/errorcode.h"

namespace
{

// The limit is inclusive, since inRange accepts the maximum itself: a gain of 15 passes and 16
// does not.
constexpr int32_t beqGainLimit = 15;
// Lies within beqGainLimit, so a simulated program handed back through setParams keeps these
// gains.
constexpr int32_t simulatedBeqGain = 12;
// Both bytes of a packed answer after the chip identifier read 255 when the
// instrument's image matched its checksum.
constexpr uint8_t checksumMatch = 255;

std::string quoted(const std::string &name)
{
    return "\"" + name + "\"";
}

std::string beqGainName(int band)
{
    return "BEQ" + std::to_string(band) + "_gain";
}

// The maximum is widened to int32_t, which holds every uint16_t value, so both comparisons are
// signed. With a maximum of 15, the values 0 and 15 pass while -1 and 16 fail.
bool inRange(int32_t value, uint16_t maximum)
{
    return value >= 0 && value <= static_cast<int32_t>(maximum);
}

} // namespace

// The wording and the out-of-range code that let validateInto serve configuration, MDA and
// programs alike. The missing text takes no value because there is none to show.
struct Chipcore::ValidationTexts {
    NamedValueText misspelled;
    std::function<std::string(const std::string &)> missing;
    NamedValueText outOfRange;
    int16_t outOfRangeCode;
};

// Built on the first call and shared afterwards; the lambdas capture nothing, so one instance
// serves all drivers.
const Chipcore::ValidationTexts &Chipcore::configTexts()
{
    static const ValidationTexts texts { [](const std::string &name, int32_t value) {
                                            return "Config parameter misspelled: " + quoted(name)
                                                + " Value: " + std::to_string(value);
                                        },
        [](const std::string &name) { return "Config parameter missing: " + quoted(name); },
        [](const std::string &name, int32_t value) {
            return "Config parameter is out of range: " + quoted(name)
                + " Value: " + std::to_string(value);
        },
        vxConfigParameterOutOfRange };
    return texts;
}

const Chipcore::ValidationTexts &Chipcore::mdaTexts()
{
    static const ValidationTexts texts { [](const std::string &name, int32_t value) {
                                            return "MDA parameter misspelled: " + quoted(name)
                                                + " Value: " + std::to_string(value);
                                        },
        [](const std::string &name) { return "MDA parameter missing: " + quoted(name); },
        [](const std::string &name, int32_t value) {
            return "MDA parameter out of range: " + quoted(name)
                + " Value: " + std::to_string(value);
        },
        vxMdaParameterOutOfRange };
    return texts;
}

// Built anew for each program because the texts carry its number. The lambdas capture the strings
// by value, since they outlive this call's locals. Program 0 is worded as "Program 1", and the
// misspelled text also ends with "in program 0".
Chipcore::ValidationTexts Chipcore::programTexts(int program)
{
    const std::string counted = "Program " + std::to_string(program + 1);
    const std::string index = std::to_string(program);
    return ValidationTexts { [counted, index](const std::string &name, int32_t value) {
                                return counted + " parameter misspelled : " + quoted(name)
                                    + " Value : " + std::to_string(value) + " in program " + index;
                            },
        [counted](
            const std::string &name) { return counted + " parameter missing: " + quoted(name); },
        [counted](const std::string &name, int32_t value) {
            return counted + " parameter is out of range : " + quoted(name)
                + " Value : " + std::to_string(value);
        },
        vxProgramParameterOutOfRange };
}

// A failing result does not mean that nothing changed: validateParams stores each acceptable value
// as it goes, and there is no rollback. The error is logged a second time here, with the
// operation's name, after the separate findings.
int16_t Chipcore::setParams(ProgramsMap programs)
{
    const int16_t result = validateParams(programs);
    if (result != vxOK)
        logError(result, "Chipcore::setParams");
    return result;
}

ProgramsMap Chipcore::getParams() const
{
    return storedPrograms_;
}

int16_t Chipcore::setConfig(ParamsMap configs)
{
    // The family's adjustment comes first, so the limits are checked against the adjusted map and
    // not against what the caller passed.
    const int16_t result = validateConfigs(handlePerAmpSpecificConfigs(configs));
    if (result != vxOK)
        logError(result, "Chipcore::setConfig");
    return result;
}

ParamsMap Chipcore::getConfig() const
{
    return storedConfig_;
}

// The second argument is ignored; there is a single stored MDA map, which getMda returns whatever
// number it is given.
int16_t Chipcore::setMda(ParamsMap mda, int32_t)
{
    const int16_t result = validateMda(mda);
    if (result != vxOK)
        logError(result, "Chipcore::setMda");
    return result;
}

ParamsMap Chipcore::getMda(int32_t)
{
    return storedMda_;
}

// Checks in two passes: the first finds names the limits don't know, the second walks the limits
// to find missing and out-of-range values and to store the rest. A misspelled name usually causes
// two findings. If "BEQ1_gian" comes in place of "BEQ1_gain", the first pass sets
// vxInvalidParameterName, then the second sets vxMissingParameterName, and the latter is returned.
int16_t Chipcore::validateInto(const ParamsMap &incoming, const LimitsMap &limits,
    ParamsMap &stored, const ValidationTexts &texts)
{
    // Every finding is queued; the last one decides the result.
    int16_t result = vxOK;
    for (const auto &entry : incoming) {
        if (!limits.count(entry.first)) {
            logError(texts.misspelled(entry.first, entry.second));
            result = vxInvalidParameterName;
        }
    }
    // Walking the limits and not the input means that an unknown name can never reach the stored
    // map.
    for (const auto &limit : limits) {
        const auto value = incoming.find(limit.first);
        if (value == incoming.end()) {
            logError(texts.missing(limit.first));
            result = vxMissingParameterName;
        } else if (!inRange(value->second, limit.second)) {
            logError(texts.outOfRange(limit.first, value->second));
            result = texts.outOfRangeCode;
        } else {
            // Reached for each good value even when others failed; a missing or out-of-range one
            // leaves its stored value as it was.
            stored[limit.first] = value->second;
        }
    }
    return result;
}

int16_t Chipcore::validateConfigs(ParamsMap configs)
{
    return validateInto(configs, configLimits_, storedConfig_, configTexts());
}

int16_t Chipcore::validateMda(ParamsMap mda)
{
    return validateInto(mda, mdaLimits_, storedMda_, mdaTexts());
}

// The map is a copy, so programs[p] may add an empty entry for an absent program without touching
// the caller's. Each limit of such a program is then reported as missing. Entries numbered
// numberOfPrograms_ or higher are not looked at.
int16_t Chipcore::validateParams(ProgramsMap programs)
{
    int16_t result = vxOK;
    for (int p = 0; p < numberOfPrograms_; ++p) {
        const int16_t found
            = validateInto(programs[p], programLimits_, storedPrograms_[p], programTexts(p));
        // Only a failure replaces the result, so a later good program does not hide an earlier bad
        // one; with several bad programs the last one's code is returned.
        if (found != vxOK)
            result = found;
    }
    return result;
}

// Unlike validateInto, this stores nothing, ignores unknown names and stops at the first bad value
// in name order. Callers get vxBadArgument for any kind of parameter.
int16_t Chipcore::firstOutOfRange(
    const ParamsMap &incoming, const LimitsMap &limits, const NamedValueText &text)
{
    for (const auto &limit : limits) {
        const auto it = incoming.find(limit.first);
        // A missing name counts as 0, which passes under any limit because limits are unsigned.
        const int32_t value = it == incoming.end() ? 0 : it->second;
        if (!inRange(value, limit.second)) {
            logError(text(limit.first, value));
            return vxBadArgument;
        }
    }
    return vxOK;
}

int16_t Chipcore::validateConfigsLegacy(ParamsMap configs)
{
    return firstOutOfRange(configs, configLimits_, [](const std::string &name, int32_t value) {
        return "Config is out of range: " + quoted(name) + " Value: " + std::to_string(value);
    });
}

int16_t Chipcore::validateMdaLegacy(ParamsMap mda)
{
    return firstOutOfRange(mda, mdaLimits_, [](const std::string &name, int32_t value) {
        return "MDA Config is out of range: " + quoted(name) + " Value: " + std::to_string(value);
    });
}

// Stops at the first program with a bad value, so later programs are neither checked nor logged.
// An absent program reads as all zeros and passes.
int16_t Chipcore::validateParamsLegacy(ProgramsMap programs)
{
    for (int p = 0; p < numberOfPrograms_; ++p) {
        const int16_t found = firstOutOfRange(
            programs[p], programLimits_, [p](const std::string &name, int32_t value) {
                return "Program " + std::to_string(p + 1) + " Param is out of range : "
                    + quoted(name) + " Value : " + std::to_string(value);
            });
        if (found != vxOK)
            return found;
    }
    return vxOK;
}

// Adds one limit per band, numbered from 1: two bands give "BEQ1_gain" and "BEQ2_gain". The names
// must come from beqGainName, as in initializeSimulateVariables, or validateInto would treat the
// stored names as misspelled.
void Chipcore::fillValidationMaps()
{
    for (int n = 1; n <= numberOfBeqBands_; ++n)
        programLimits_[beqGainName(n)] = beqGainLimit;
}

// Writes straight into the stored maps, past the validators, so that the getters have values to
// return without an instrument being read.
void Chipcore::initializeSimulateVariables()
{
    for (int p = 0; p < numberOfPrograms_; ++p) {
        for (int n = 1; n <= numberOfBeqBands_; ++n)
            storedPrograms_[p][beqGainName(n)] = simulatedBeqGain;
    }
    storedConfig_["test"] = 0;
    storedMda_["test"] = 0;
}

// Reads bytes 2 and 3, so the reply must hold at least four bytes. Both have to match: 255 and 254
// count as a checksum error.
int16_t Chipcore::testCheckSumMatchFlag(const uint8_t *reply)
{
    if (reply[2] == checksumMatch && reply[3] == checksumMatch)
        return vxOK;
    return logError(vxChecksumError, "Chipcore::testCheckSumMatchFlag");
}

void Chipcore::logLine(const std::string &line, bool toFile)
{
    if (toFile)
        driverLog_.write(line);
    else
        logDebugMessage(line);
}

// Takes the plain map type that ParamsMap and DetectionInfoMap both name, so it serves both. Names
// come out in byte order, which puts "BEQ10_gain" before "BEQ1_gain", as '0' sorts before '_'.
void Chipcore::logEntries(const std::map<std::string, int32_t> &entries, bool toFile)
{
    for (const auto &entry : entries)
        logLine(entry.first + " = " + std::to_string(entry.second), toFile);
}

void Chipcore::logProgramParams(std::string title, ProgramsMap programs, bool toFile)
{
    logLine(title, toFile);
    for (int p = 0; p < numberOfPrograms_; ++p) {
        // Numbered from 0 here, whereas the validation messages count programs from 1. A program
        // absent from the map gets its heading and no entries.
        logLine(" =====  PROGRAM #" + std::to_string(p) + " =====", toFile);
        logEntries(programs[p], toFile);
    }
}

void Chipcore::logStringIntParams(std::string title, ParamsMap params, bool toFile)
{
    logLine(title, toFile);
    logEntries(params, toFile);
}

void Chipcore::logStringLongParams(std::string title, DetectionInfoMap params, bool toFile)
{
    logLine(title, toFile);
    logEntries(params, toFile);
}
