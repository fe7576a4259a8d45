#ifndef TESTS_INSTRUMENT_GENERATEDAUDIOGRAMS_H
#define TESTS_INSTRUMENT_GENERATEDAUDIOGRAMS_H

#include <cstdint>

#include <QList>
#include <QString>
#include <QStringList>

namespace shippedfit
{

// An audiogram drawn from one of the shapes a clinic meets, as the audiogram
// screen holds it: thresholds on its 5 dB grid from 250 Hz to 8 kHz and no
// value at 125 and 188 Hz.
struct GeneratedAudiogram {
    QString shape;
    int row[13];
};

// The names of the shapes, in the order in which they are drawn.
QStringList audiogramShapes();
// count audiograms, the shapes in turn, each with its levels, slopes and
// corners drawn from the seed; the same seed always gives the same audiograms.
QList<GeneratedAudiogram> generatedAudiograms(uint64_t seed, int count);

} // namespace shippedfit

#endif
