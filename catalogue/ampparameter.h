#ifndef CATALOGUE_AMPPARAMETER_H
#define CATALOGUE_AMPPARAMETER_H

#include <QString>
#include <QStringList>

// One parameter of one instrument family. A plain value record: copies share the
// strings and the label list until one side changes them, and a copy or its
// destruction never touches the catalogue's own record.
struct AmpParameter {
    int ampType = -1; // AmpTypeCode of the family; -1 only in the end record
    QString key;
    QString displayName; // source text, translated in context "AmpParameter" when shown
    int defaultValue = 0;
    int min = 0;
    int max = 0;
    int step = 0;
    int paramClass = 0; // 1 fitting (per program), 2 configuration; 0 in the end record
    QStringList valueLabels; // label i belongs to raw value min + i * step
    int printFlag = 0;
};

#endif
