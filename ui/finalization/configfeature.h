#ifndef UI_FINALIZATION_CONFIGFEATURE_H
#define UI_FINALIZATION_CONFIGFEATURE_H

#include <QString>

// One configuration parameter of one instrument as the configuration screens show
// and edit it: a snapshot taken from the parameter's catalogue record and the
// instrument's current configuration.
struct ConfigFeature {
    int ampType = -1; // AmpTypeCode of the catalogue record the feature was built from
    QString key;
    int value = 0; // the current value
    int stepSize = 1; // the catalogue record's step

    int step() const { return stepSize; }
};

#endif
