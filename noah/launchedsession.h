#ifndef NOAH_LAUNCHEDSESSION_H
#define NOAH_LAUNCHEDSESSION_H

#include <QMap>
#include <QString>

// What the program keeps of one slot's fitting that NOAH launched, filled from
// the private fitting document of an ear.
struct LaunchedSession {
    int ampId = -1;
    int modelId = -1;
    int earSide = -1;
    int tubeType = -2;
    int tipType = -2;
    int reserveGain = 0;
    QString serialNo;
    QMap<int, QMap<QString, int>> programParams;
    QMap<QString, int> configParams;

    // The record of a new launch; the reserve gain stays as it was.
    void empty()
    {
        ampId = modelId = earSide = -1;
        tubeType = tipType = -2;
        serialNo.clear();
        programParams.clear();
        configParams.clear();
    }
    bool inUse() const { return ampId != -1; }
};

#endif
