#ifndef APP_TUNINGARRAYS_H
#define APP_TUNINGARRAYS_H

#include <QVector>

// Per slot: for the current program, the display-table index of each channel's
// output limit, compression ratio and threshold and of each band's gain.
struct TuningArrays {
    QVector<int> mpo;
    QVector<int> ratio;
    QVector<int> threshold;
    QVector<int> bandGain;
};

#endif
