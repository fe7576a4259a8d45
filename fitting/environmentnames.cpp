/*
 * Fills and searches the map between environment names and codes. Names are translated when the
 * map is built, so after a change of language it must be built again before translated names can
 * be found.
 */
#include "fitting/environmentnames.h"

#include <QCoreApplication>

namespace
{

// The position is the environment code, so reordering entries changes which preset a name selects.
const char *const translatedNames[] = {
    QT_TRANSLATE_NOOP("GenericAmp", "AutoFit"),
    QT_TRANSLATE_NOOP("GenericAmp", "Low Noise"),
    QT_TRANSLATE_NOOP("GenericAmp", "Moderate Noise"),
    QT_TRANSLATE_NOOP("GenericAmp", "High Noise"),
    QT_TRANSLATE_NOOP("GenericAmp", "Car Noise"),
    QT_TRANSLATE_NOOP("GenericAmp", "Music"),
    QT_TRANSLATE_NOOP("GenericAmp", "Church"),
    QT_TRANSLATE_NOOP("GenericAmp", "Nature"),
};

} // namespace

void EnvironmentNames::buildEnvironmentMap(QMap<QString, int> &environmentMap)
{
    environmentMap.clear();
    environmentMap.insert("None", -1);
    // The bound must match the number of names above. Two names with the same translation would
    // share one entry, holding the later code.
    for (int code = 0; code < 8; ++code)
        environmentMap.insert(
            QCoreApplication::translate("GenericAmp", translatedNames[code]), code);
}

int EnvironmentNames::getEnvironmentCode(
    const QMap<QString, int> &environmentMap, const QString &name)
{
    return environmentMap.value(name, 0);
}

QString EnvironmentNames::getEnvironmentName(const QMap<QString, int> &environmentMap, int code)
{
    for (auto entry = environmentMap.cbegin(); entry != environmentMap.cend(); ++entry) {
        if (entry.value() == code)
            return entry.key();
    }
    return QString();
}
