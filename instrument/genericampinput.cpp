// A program's input selection: whether it listens to the telecoil, the
// exchange of the telecoil and DAI entries for the models whose instruments
// code them the other way round, the preamplifier gain that suits the input,
// and the volume control's start-up position.
#include "instrument/genericamp.h"

#include <QCoreApplication>

#include "app/log.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/amptypecode.h"
#include "instrument/family.h"

using namespace AmpTypeCode;

namespace
{

const QString telecoilLabel = QStringLiteral("Telecoil");
const QString daiLabel = QStringLiteral("DAI");

// The families whose telecoil and DAI entries are exchanged as a whole.
// The label with its telecoil and DAI names exchanged: DAI first when it holds
// both, as a mixed entry holds only one.
QString exchangedLabel(QString label)
{
    if (label.contains(daiLabel))
        return label.replace(daiLabel, telecoilLabel);
    return label.replace(telecoilLabel, daiLabel);
}

// The start-up position of a volume-control step (steps 0 to 4).
short vcStepPosition(short step, int range)
{
    static const short wide[] = { 0, 16, 31 };
    static const short other[] = { 0, 8, 16, 24, 31 };
    if (range == 4)
        return step >= 0 && step <= 2 ? wide[step] : step;
    return step >= 0 && step <= 4 ? other[step] : step;
}

short rockerLimit(int range)
{
    switch (range) {
    case 0:
        return 15;
    case 1:
    case 2:
        return 10;
    case 3:
    case 4:
        return 5;
    default:
        return -1;
    }
}

} // namespace

QString GenericAmp::inputMuxKey() const
{
    return currentAmpType == typeVelion16 ? QStringLiteral("Input_Mux")
                                          : QStringLiteral("input_mux");
}

bool GenericAmp::isTcDaiSwap() const
{
    return modelProperty("TC-DAI-Swap").toShort() != 0;
}

bool GenericAmp::isTcDaiSwapActive() const
{
    return isTcDaiSwap() && familyValues(currentAmpType).wholeInputEntries;
}

short GenericAmp::inputMuxValueOf(const QString &label) const
{
    const QString key = inputMuxKey();
    const short position = ampParamLabelIndex(currentAmpType, key, label);
    const AmpParameter *parameter = findAmpParameter(currentAmpType, key);
    if (position < 0 || !parameter)
        return -1;
    return short(parameter->min + position * parameter->step);
}

short GenericAmp::swapTcDaiInputMux(short value, int direction)
{
    QString label = ampParamValueLabelRaw(currentAmpType, inputMuxKey(), value);
    short result = value;
    if ((label.contains(daiLabel) || label.contains(telecoilLabel)) && isTcDaiSwap()) {
        const bool whole = label == daiLabel || label == telecoilLabel;
        label = exchangedLabel(label);
        if (!familyValues(currentAmpType).wholeInputEntries || whole)
            result = inputMuxValueOf(label);
    }
    if (direction != 0) {
        const QStringList inputs = getInputMuxNames();
        if (!inputs.isEmpty() && !inputs.contains(label)) {
            label = inputs.contains("Front Mic") ? QStringLiteral("Front Mic") : inputs.first();
            result = inputMuxValueOf(label);
            valuesCorrected = true;
        }
    }
    // A name the catalogue does not hold has no value: the selection stays as
    // it was rather than reach the instrument as -1.
    if (result == -1) {
        Log("GenericAmp.log", earIndex)
            << "swapTcDaiInputMux(): no value for the input \"" << label << "\"; keeping " << value;
        return value;
    }
    return result;
}

QString GenericAmp::programInputLabel(short program) const
{
    const int chosen = program == -2 ? activeProgram : program;
    return ampParamValueLabel(currentAmpType, inputMuxKey(), get_a_param(chosen, inputMuxKey()));
}

bool GenericAmp::isTelecoilProgram(int program) const
{
    return programInputLabel(short(program))
        == QCoreApplication::translate("AmpParameter", "Telecoil");
}

bool GenericAmp::isTelecoilInput(int program) const
{
    return programInputLabel(short(program))
        .contains(QCoreApplication::translate("AmpParameter", "Telecoil"));
}

bool GenericAmp::isDirOrMixedInput(short program) const
{
    const QString label = programInputLabel(program);
    return label.contains("DIR") || label.contains("+");
}

void GenericAmp::setPreampGains(short program)
{
    const int gain = isTelecoilProgram(program) ? telecoilPreampGain : preampGain;
    const bool velion16 = currentAmpType == typeVelion16;
    set_a_param(program, velion16 ? "Preamp_Gain_1" : "preamp_gain0", gain);
    set_a_param(program, velion16 ? "Preamp_Gain_2" : "preamp_gain1", gain);
}

void GenericAmp::setPreampGain(short program)
{
    set_a_param(
        program, "preamp_gain", isTelecoilProgram(program) ? telecoilPreampGain : preampGain);
}

void GenericAmp::setPreampGainsForInput(short program)
{
    const FamilyValues &family = familyValues(currentAmpType);
    if (family.onePreampGain)
        setPreampGain(program);
    else if (family.preampRule != PreampRule::none)
        setPreampGains(program);
}

bool GenericAmp::hasTelecoil() const
{
    return !modelProperty("telecoil").isEmpty();
}

bool GenericAmp::hasTrimmers() const
{
    return modelProperty("has-trimmers").toShort() != 0;
}

short GenericAmp::validateVcPosition(short value) const
{
    if (currentAmpType == typeVelion4)
        return value;
    const int range = short(get_a_config("VC_Range"));
    if (get_a_config("VC_MAP") == 3) {
        const short limit = rockerLimit(range);
        return limit >= 0 && value > limit ? limit : value;
    }
    return vcStepPosition(value, range);
}
