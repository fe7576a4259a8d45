#ifndef UI_TUNING_TRIMMERMAPROW_H
#define UI_TUNING_TRIMMERMAPROW_H

#include <QString>

// One parameter a trimmer may drive: the parameter's name in the program
// maps, its label, and the configuration key holding the number of the
// trimmer that drives it (0 for none).
struct TrimmerMapRow {
    QString param;
    QString paramName;
    QString mapKey;
};

#endif
