#ifndef INSTRUMENT_TUNINGARRAYLINKS_H
#define INSTRUMENT_TUNINGARRAYLINKS_H

#include <QString>
#include <QVector>

class GenericAmp;
struct TuningArrays;

// One entry of one tuning array and the parameter of the current program that
// holds it; a link without an array makes threshold 1 equal to threshold 0
// (families with a single threshold).
struct TuningArrayLink {
    QVector<int> TuningArrays::*array;
    int entry;
    QString name;
};

// The links of the slot's family, in the order the arrays are transferred.
QVector<TuningArrayLink> tuningArrayLinks(const GenericAmp &amp);

#endif
