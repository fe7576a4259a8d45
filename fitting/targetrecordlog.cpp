/*
 * Joins prefix and label once, so each field line starts with, say, "AutoFitNL2: velion4_Target.".
 */
#include "fitting/targetrecordlog.h"

TargetRecordLog::TargetRecordLog(int side, const char *prefix, const char *label)
    : side(side)
    , prefix(QString::fromLatin1(prefix) + QString::fromLatin1(label) + ".")
{
}
