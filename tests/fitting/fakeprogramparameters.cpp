/*
 * Holds a slot's parameters in memory by program number and type, and limits values both when
 * written and when read. Each read or write is logged before its outcome is known, so reads of
 * absent names show up too.
 */
#include "tests/fitting/fakeprogramparameters.h"

#include <climits>

#include "catalogue/ampparamlookups.h"

void FakeProgramParameters::forget()
{
    reads.clear();
    writes.clear();
    clamps.clear();
}

int FakeProgramParameters::validated(const QString &name, int value)
{
    // The outermost int values stand in for a limit the catalogue lacks, so nothing is clamped
    // there.
    const int lower = ampParamMinOr(type, name, INT_MIN);
    const int upper = ampParamMaxOr(type, name, INT_MAX);
    if (value >= lower && value <= upper)
        return value;
    clamps << QString("ampParamValidate(%1) value = %2; range %3 to %4")
                  .arg(name)
                  .arg(value)
                  .arg(lower)
                  .arg(upper);
    return value > upper ? upper : lower;
}

int FakeProgramParameters::get_a_param(int number, const QString &name)
{
    reads << QString("%1:%2").arg(number).arg(name);
    const QMap<QString, int> &values = program(number);
    // A stored -2 reads like an absent name and leaves no clamp record.
    if (!values.contains(name) || values.value(name) == -2)
        return -2;
    return validated(name, values.value(name));
}

void FakeProgramParameters::set_a_param(short number, const QString &name, int value)
{
    writes << QString("%1:%2=%3").arg(number).arg(name).arg(value);
    program(number).insert(name, validated(name, value));
}
