#ifndef FITTING_NL2OPTIONLABELS_H
#define FITTING_NL2OPTIONLABELS_H

#include <QStringList>

// The texts the NAL-NL2 logs write after each input option's value, indexed by
// the value from 0.
struct Nl2OptionLabels {
    QStringList AidType;
    QStringList TubingType;
    QStringList VentType;
    QStringList Coupler;
    QStringList FittingDepth;
    QStringList NumberOfAids;
    QStringList Gender;
    QStringList AdultOrChild;
    QStringList Experience;
    QStringList CompSpeed;
    QStringList BandWidth;
    QStringList GainSelection;
    QStringList SoundDirection;
    QStringList MicPosition;
    QStringList LimitingType;
    QStringList MpoType;
    QStringList RECDmeastype;
    QStringList TargetType;

    // The label of a value; empty for a value the table lacks.
    static QString label(const QStringList &table, int value);
};

const Nl2OptionLabels &nl2OptionLabels();

#endif
