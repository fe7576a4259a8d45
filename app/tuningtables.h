#ifndef APP_TUNINGTABLES_H
#define APP_TUNINGTABLES_H

#include <QMap>
#include <QString>
#include <QStringList>

// The six display tables of the tuning screens for one family (AmpTypeCode):
// "MPO", "CR", "TK", "BEQx", "XFREQUE" and "XFREQUEINDEX". A family without
// tables gets six empty lists. QuillData::buildTuningTables stores them.
QMap<QString, QStringList> tuningTablesOf(int family);

#endif
