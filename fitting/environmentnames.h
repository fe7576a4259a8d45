#ifndef FITTING_ENVIRONMENTNAMES_H
#define FITTING_ENVIRONMENTNAMES_H

#include <QMap>
#include <QString>

// The listening environments a program is corrected for: names (translated in
// the context "GenericAmp", "None" never) to environment codes, -1 "None" to
// 7 "Nature". The slot's map is ordered by name.
class EnvironmentNames
{
public:
    // Empties the map and fills it with the nine environments.
    static void buildEnvironmentMap(QMap<QString, int> &environmentMap);
    // 0 ("AutoFit") for a name the map lacks.
    static int getEnvironmentCode(const QMap<QString, int> &environmentMap, const QString &name);
    // The first name in name order with the code; empty when none has it.
    static QString getEnvironmentName(const QMap<QString, int> &environmentMap, int code);
};

#endif
