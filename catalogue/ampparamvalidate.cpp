#include "catalogue/ampparamvalidate.h"

#include <algorithm>

#include <QCoreApplication>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"

namespace
{

constexpr int noPrefix = 4;
constexpr int statusMessageMs = 3000;

const char *const rangeText = "ampParamValidate(%1) value = %2; range %3 to %4";
const char *const sideAboveText = "ampParamValidate(%1): value = %2; range %3 to %4";

struct Bounds {
    int lower;
    int upper;
};

void logClamp(const char *format, const QString &key, int value, Bounds bounds, int side)
{
    const QString text = QString(format).arg(
        key, QString::number(value), QString::number(bounds.lower), QString::number(bounds.upper));
    Log("errors.log", side) << text.toLatin1().constData();
}

void showClamp(const char *prefix, int ampType, const QString &key)
{
    glb_data.screens().statusMessage(
        QCoreApplication::translate("QObject", prefix) + ampParamDisplayName(ampType, key),
        statusMessageMs);
}

int clamp(
    int ampType, const QString &key, int value, Bounds bounds, const char *aboveFormat, int side)
{
    if (value > bounds.upper) {
        logClamp(aboveFormat, key, value, bounds, side);
        value = bounds.upper;
        showClamp(QT_TRANSLATE_NOOP(
                      "QObject", "The value you are trying to change is already at maximum: "),
            ampType, key);
    }
    if (value < bounds.lower) {
        logClamp(rangeText, key, value, bounds, side);
        value = bounds.lower;
        showClamp(QT_TRANSLATE_NOOP(
                      "QObject", "The value you are trying to change is already at minumum: "),
            ampType, key);
    }
    return value;
}

// A ceiling above the catalogue maximum would raise every value out of range; the
// maximum wins and the configuration is reported.
int checkedCeiling(const QString &key, int ceiling, int upper, const QString &modelKey, int side)
{
    if (ceiling <= upper)
        return ceiling;
    Log("errors.log", side) << QString(
        "ampParamValidate(%1): ceiling %2 above maximum %3 for model '%4'")
                                   .arg(key, QString::number(ceiling), QString::number(upper),
                                       modelKey)
                                   .toLatin1()
                                   .constData();
    return upper;
}

} // namespace

int ampParamValidate(int ampType, const QString &key, int value)
{
    const AmpParameter *parameter = findAmpParameter(ampType, key);
    const Bounds bounds
        = parameter ? Bounds { parameter->min, parameter->max } : Bounds { value, value };
    return clamp(ampType, key, value, bounds, rangeText, noPrefix);
}

// No catalogue row has an indexed key, so the lower bound of such a key falls
// back to the value itself; above the model's ceiling that would raise the
// clamped value straight back. The fallback therefore never exceeds the ceiling.
int ampParamValidateArray(int ampType, const QString &key, int value, const QString &modelKey)
{
    const int upper = ampParamArrayMaxOr(key, value, modelKey);
    const Bounds bounds { ampParamMinOr(ampType, key, std::min(value, upper)), upper };
    return clamp(ampType, key, value, bounds, rangeText, noPrefix);
}

int ampParamValidateForSide(
    int ampType, const QString &key, int value, short instrument, short program)
{
    const GenericAmp &amp = glb_data.slot(instrument);
    QHash<QString, QString> &ceilings = amp.isTelecoilProgram(program)
        ? glb_data.telecoilMatrixGainCeilings
        : glb_data.matrixGainCeilings;
    const QString modelKey = amp.getModelFamilyAndName();
    const int ceiling = ceilings[modelKey].toInt();
    // A key the catalogue does not hold has no maximum: the value is its own
    // upper bound, and the model's ceiling still holds below it.
    const int upper = ampParamMaxOr(ampType, key, value);
    const int lower = findAmpParameter(ampType, key)
        ? checkedCeiling(key, ceiling, upper, modelKey, instrument)
        : ceiling;
    return clamp(ampType, key, value, Bounds { lower, upper }, sideAboveText, instrument);
}
