#ifndef INSTRUMENT_PARAMETERCOMPAREIGNORELIST_H
#define INSTRUMENT_PARAMETERCOMPAREIGNORELIST_H

#include <QMap>
#include <QString>
#include <QStringList>

// The parameters that differ between an instrument and its stored session
// without a change of the fitting (calibration, positions, identity, reserved
// and test fields), per AmpTypeCode: the one list that both the stored-session
// check of the instrument page and the NOAH comparison pass over. Each name is
// spelt as the family's own key, since the match is exact.
class ParameterCompareIgnoreList
{
public:
    static const QMap<int, QStringList> &lists();
};

// Whether the comparison skips the parameter for the family.
bool isIgnoredCompareParameter(int ampType, const QString &name);

#endif
