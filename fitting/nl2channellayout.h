#ifndef FITTING_NL2CHANNELLAYOUT_H
#define FITTING_NL2CHANNELLAYOUT_H

#include <QVector>

// How a family's channels are described to NAL-NL2 (each family's in
// fittingfamily.cpp).
struct Nl2ChannelLayout {
    int channels = 0;
    int wideBandCompThresh = 0;
    // Crossover frequencies in Hz, one fewer than the channels.
    QVector<double> crossovers;
    // A leading 0, then one third-octave grid index per channel.
    QVector<int> centres;
};

#endif
