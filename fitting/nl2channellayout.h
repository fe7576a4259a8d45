#ifndef FITTING_NL2CHANNELLAYOUT_H
#define FITTING_NL2CHANNELLAYOUT_H

#include <QVector>

// How a family's channels are described to NAL-NL2.
struct Nl2ChannelLayout {
    int channels = 0;
    int wideBandCompThresh = 0;
    // Crossover frequencies in Hz, one fewer than the channels.
    QVector<double> crossovers;
    // A leading 0, then one third-octave grid index per channel.
    QVector<int> centres;

    // The layout of an amplifier type; false for a type without one.
    static bool forAmpType(int ampType, Nl2ChannelLayout *layout);
};

#endif
