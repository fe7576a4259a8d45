// The programs in use, their display names and the automatic telecoil program
// (ATC). The instrument keeps the ATC program in its last program slot and
// counts only the regular programs; the maps keep it directly behind the
// regular programs, at programCount - 1, and count it.
#include "instrument/genericamp.h"

#include <algorithm>
#include <utility>

#include "app/log.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/family.h"

// Families differ in where the switch is kept: a configuration key when the family names one,
// otherwise the Auto_SW parameter of the program at programCount - 1. In the second case the
// answer depends on programCount, so that member must be right before the call.
bool GenericAmp::isATCenabled() const
{
    if (!supportsATC())
        return false;
    const AtcKeys &keys = familyValues(currentAmpType).atcKeys;
    const int value = keys.configSwitch ? get_a_config(keys.configSwitch)
                                        : get_a_param(programCount - 1, "Auto_SW");
    Log("GenericAmp.log", earIndex)
        << "GenericAmp::isATCenabled(): " << value << "; for tempATCprogram: " << programCount;
    return short(value) != 0 && currentAmpType != -1;
}

int GenericAmp::telecoilInputCode() const
{
    return familyValues(currentAmpType).telecoilInput;
}

// Turns the ATC program on or off in the maps only; nothing here writes to the instrument. The
// checks come first, so a refused call leaves count, maps and switch untouched.
void GenericAmp::enableATC(short enable)
{
    int count = getProgramCount();
    Log("GenericAmp.log", earIndex)
        << "GenericAmp::enableATC(" << enable << "): call isATCenabled()";
    const bool on = enable != 0;
    // A repeated call must stop here, or it would swap the programs and change the count a second
    // time.
    if (!supportsATC() || isATCenabled() == on)
        return;
    const int lastSlot = getMaxProgramCount() - 1;
    if (on && count >= getMaxProgramCount()) {
        // Every program slot is in use: there is none left for the ATC program.
        Log("errors.log", earIndex) << "GenericAmp::enableATC(" << enable << "): ERROR: " << count
                                    << " programs leave no slot for the ATC program";
        return;
    }
    if (on) {
        setProgramCount(++count);
        programCount = count;
        // Brings the map from the last slot to directly behind the regular programs. With two
        // regular programs and four slots the count is now 3, so programs 3 and 2 change places.
        SwapPrograms(lastSlot, programCount - 1);
    } else {
        // The swap comes before the count is lowered, because count - 1 is still the ATC program's
        // place here.
        SwapPrograms(lastSlot, count - 1);
        setProgramCount(--count);
    }
    const AtcKeys &keys = familyValues(currentAmpType).atcKeys;
    if (keys.configSwitch) {
        set_a_config_short(keys.configSwitch, enable);
    } else {
        // Clearing every slot first leaves at most one program carrying the switch, whatever the
        // swapped maps held.
        for (short program = 0; program <= lastSlot; ++program)
            set_a_param(program, "Auto_SW", 0);
        if (on)
            set_a_param(short(programCount - 1), "Auto_SW", enable);
    }
    // The program listens to the telecoil with the model's telecoil gain, as
    // if the clinician had chosen that input on its row.
    if (on) {
        set_a_param(short(programCount - 1), keys.input, telecoilInputCode());
        setPreampGainsForInput(short(programCount - 1));
    }
}

// The configuration stores the count less one, so 3 programs are stored as 2. The programCount
// member is left alone; callers set it themselves.
void GenericAmp::setProgramCount(int count)
{
    set_a_config_short(familyValues(currentAmpType).atcKeys.programCount, short(count - 1));
    Log("GenericAmp.log", earIndex) << "setProgramCount(" << count << ")";
}

int GenericAmp::getProgramCount() const
{
    const int count = get_a_config(familyValues(currentAmpType).atcKeys.programCount) + 1;
    // The maps hold five programs, so a stored 7, read as 8, is given as 5.
    return std::max(1, std::min(count, 5));
}

// Gives the stored form, one less than the number of programs, read straight from the map. The
// configuration write compares it with the driver's record to decide whether the instrument's own
// count stays.
std::optional<int> GenericAmp::programCountBeyondSlots() const
{
    const QString key = familyValues(currentAmpType).atcKeys.programCount;
    const QMap<QString, int> config = configMap.value(currentAmpType);
    const auto found = config.constFind(key);
    if (found == config.constEnd() || *found <= ampParamMaxOr(currentAmpType, key, *found))
        return std::nullopt;
    return *found;
}

// Takes the stored form too, hence the + 1 in the log, and puts it into the map directly.
void GenericAmp::keepProgramCountBeyondSlots(int stored)
{
    configMap[currentAmpType][familyValues(currentAmpType).atcKeys.programCount] = stored;
    Log("GenericAmp.log", earIndex) << "keepProgramCountBeyondSlots(" << stored + 1 << ")";
}

int GenericAmp::getProgramCountNonATC() const
{
    const int stored = get_a_config(familyValues(currentAmpType).atcKeys.programCount);
    Log("GenericAmp.log", earIndex) << "GenericAmp::getProgramCountNonATC(): call isATCenabled()";
    // Relies on the stored count including the ATC program, which Set_Config suspends while it
    // writes. A stored 2 with ATC on gives 2.
    return stored + 1 - (isATCenabled() ? 1 : 0);
}

void GenericAmp::buildProgramNames()
{
    int count = getProgramCount();
    programNames.clear();
    if (isATCenabled())
        --count;
    for (int program = 0; program < count; ++program)
        programNames.insert(program,
            tr("Program %1", "which program (using a number in place of %1)").arg(program + 1));
    // The count was lowered above, so this name takes the last index: three programs with ATC on
    // are named at 0, 1 and 2, the last as Auto Telecoil.
    if (isATCenabled())
        programNames.insert(count, tr("Auto Telecoil"));
}

QString GenericAmp::getProgramName(int program) const
{
    return programNames.value(program);
}

QStringList GenericAmp::getProgramNames(int count) const
{
    QStringList names;
    for (int program = 0; program < count; ++program)
        names << getProgramName(program);
    return names;
}

short GenericAmp::configATCafterGetParamConfig(bool instrumentLayout)
{
    // Asked before programCount changes, since the answer may come from Auto_SW at the old
    // programCount - 1.
    const bool atc = isATCenabled();
    programCount = std::min(getProgramCount() + (instrumentLayout ? 1 : 0), 5);
    if (atc)
        setProgramCount(programCount);
    // In the instrument's layout the ATC program sits in the last slot. With two regular programs
    // in four slots programCount is 3, and programs 2 and 3 change places.
    if (instrumentLayout && programCount <= 4 && atc)
        SwapPrograms(programCount - 1, getMaxProgramCount() - 1);
    if (familyValues(currentAmpType).fixedCoilProgram)
        set_a_config_short("CoilPGM", 4);
    return reportDriverResult("configATCafterGetParamConfig", -2);
}

void GenericAmp::SwapPrograms(int a, int b)
{
    if (a == b)
        return;
    // A number outside the maps would reach past the five programs.
    if (a < 0 || a > 4 || b < 0 || b > 4) {
        Log("errors.log", earIndex) << "GenericAmp::SwapPrograms(" << a << ", " << b
                                    << "): ERROR: programs run from 0 to 4";
        return;
    }
    Log("GenericAmp.log", earIndex) << "GenericAmp::SwapPrograms(" << programCount - 1 << ", "
                                    << getMaxProgramCount() - 1 << ")";
    std::swap(programMaps[size_t(a)], programMaps[size_t(b)]);
}
