/*
 * Moves one stored gain or ratio of a program by a given amount and keeps it inside a limit. A
 * public member builds the parameter name from the channel number and hands it to a private
 * helper, which reads the value through ProgramParameters and writes the result back. Members of
 * the Cadmo and Velion families check the number first and write once; the Calder ones take the
 * index as it comes and may write twice. The object holds only a reference, so the parameters must
 * outlive it.
 */
#include "fitting/bandstepcorrections.h"

#include "fitting/programparameters.h"

namespace
{

constexpr int gainFloor = 1;
constexpr int ratioFloor = 0;
constexpr int ratioCeiling = 15;
constexpr int calderGainFloor = -50;

bool inRange(int channel, int last)
{
    // Numbers count from 1: with last 8, channels 1 and 8 pass while 0 and 9 are refused.
    return channel >= 1 && channel <= last;
}

QString numbered(const char *format, int channel)
{
    return QString(format).arg(channel);
}

QString indexed(const char *array, int index)
{
    return QString("%1[%2]").arg(array).arg(index);
}

} // namespace

BandStepCorrections::BandStepCorrections(ProgramParameters &parameters)
    : parameters(parameters)
{
}

void BandStepCorrections::lowerWithFloor(const QString &name, int amount, int program, int floor)
{
    const int v = parameters.get_a_param(program, name);
    // A value up to the amount lands on the floor; otherwise the difference is at least 1. That
    // fits the floors 0 and 1: amount 2 turns 3 into 1 and 2 into the floor. With a floor of -50 a
    // gain of 2 would drop straight to -50, so Calder gains need lowerThenFloor.
    parameters.set_a_param(static_cast<short>(program), name, v < amount + 1 ? floor : v - amount);
}

void BandStepCorrections::raiseToFifteen(const QString &name, int amount, int program)
{
    const int v = parameters.get_a_param(program, name);
    // 14 raised by 2 would be 16 and is written as 15; the sum beyond the ceiling never reaches
    // the parameter.
    parameters.set_a_param(
        static_cast<short>(program), name, v + amount > ratioCeiling ? ratioCeiling : v + amount);
}

void BandStepCorrections::lowerThenFloor(const QString &name, int amount, int program, int floor)
{
    const short p = static_cast<short>(program);
    parameters.set_a_param(p, name, parameters.get_a_param(program, name) - amount);
    // Reads the parameter again instead of reusing the difference: -48 lowered by 4 is written as
    // -52, then replaced by -50.
    if (parameters.get_a_param(program, name) < floor)
        parameters.set_a_param(p, name, floor);
}

void BandStepCorrections::raiseThenCeiling(
    const QString &name, int amount, int program, int ceiling)
{
    const short p = static_cast<short>(program);
    parameters.set_a_param(p, name, parameters.get_a_param(program, name) + amount);
    if (parameters.get_a_param(program, name) > ceiling)
        parameters.set_a_param(p, name, ceiling);
}

void BandStepCorrections::decreaseBeqGainCadmo(int channel, int amount, int program)
{
    if (inRange(channel, 12))
        lowerWithFloor(numbered("BEQ%1_gain", channel), amount, program, gainFloor);
}

void BandStepCorrections::decreaseCompRatioCadmo(int channel, int amount, int program)
{
    if (inRange(channel, 8))
        lowerWithFloor(numbered("C%1_Ratio", channel), amount, program, ratioFloor);
}

void BandStepCorrections::increaseCompRatioCadmo(int channel, int amount, int program)
{
    if (inRange(channel, 8))
        raiseToFifteen(numbered("C%1_Ratio", channel), amount, program);
}

void BandStepCorrections::decreaseBeqGainVelion8(int channel, int amount, int program)
{
    // Velion8 has the same names and limits, so a change to the Cadmo members changes Velion8 as
    // well.
    decreaseBeqGainCadmo(channel, amount, program);
}

void BandStepCorrections::decreaseCompRatioVelion8(int channel, int amount, int program)
{
    decreaseCompRatioCadmo(channel, amount, program);
}

void BandStepCorrections::increaseCompRatioVelion8(int channel, int amount, int program)
{
    increaseCompRatioCadmo(channel, amount, program);
}

void BandStepCorrections::decreaseBeqGainVelion6(int channel, int amount, int program)
{
    decreaseBeqGainCadmo(channel, amount, program);
}

void BandStepCorrections::decreaseCompRatioVelion6(int channel, int amount, int program)
{
    // Channels 7 and 8, which the Cadmo member accepts, are refused here.
    if (inRange(channel, 6))
        lowerWithFloor(numbered("C%1_Ratio", channel), amount, program, ratioFloor);
}

void BandStepCorrections::increaseCompRatioVelion6(int channel, int amount, int program)
{
    if (inRange(channel, 6))
        raiseToFifteen(numbered("C%1_Ratio", channel), amount, program);
}

void BandStepCorrections::decreaseBeqGainVelion16(int channel, int amount, int program)
{
    if (inRange(channel, 16))
        lowerWithFloor(numbered("BEQ_Gain_%1", channel), amount, program, gainFloor);
}

void BandStepCorrections::decreaseCompRatioVelion16(int channel, int amount, int program)
{
    if (inRange(channel, 16))
        lowerWithFloor(numbered("Comp_Ratio_%1", channel), amount, program, ratioFloor);
}

void BandStepCorrections::increaseCompRatioVelion16(int channel, int amount, int program)
{
    if (inRange(channel, 16))
        raiseToFifteen(numbered("Comp_Ratio_%1", channel), amount, program);
}

void BandStepCorrections::decreaseBeqGainCalder(int channel, int amount, int program)
{
    // The index goes into the name unchecked, so the caller must pass a band that exists.
    lowerThenFloor(indexed("BEQ", channel), amount, program, calderGainFloor);
}

void BandStepCorrections::decreaseCompRatioCalder(int channel, int amount, int program)
{
    lowerThenFloor(indexed("CR2", channel), amount, program, ratioFloor);
}

void BandStepCorrections::increaseCompRatioCalder(int channel, int amount, int program)
{
    raiseThenCeiling(indexed("CR2", channel), amount, program, ratioCeiling);
}
