#ifndef INSTRUMENT_PARAMETERCOMPAREIGNORELIST_H
#define INSTRUMENT_PARAMETERCOMPAREIGNORELIST_H

#include <QMap>
#include <QString>
#include <QStringList>

// The parameters that differ between an instrument and its stored session
// without a change of the fitting (calibration, positions, identity, reserved
// and test fields), per AmpTypeCode. The comparison fills the table before each
// run and asks for every parameter name.
class ParameterCompareIgnoreList {
public:
    // Gives the thirteen families their lists; other entries stay as they are.
    static void fill();
    static QMap<int, QStringList> &lists();
};

// Whether the comparison skips the parameter for the family.
bool isIgnoredCompareParameter(int ampType, const QString &name);

#endif
