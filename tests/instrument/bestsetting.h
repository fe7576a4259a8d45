#ifndef TESTS_INSTRUMENT_BESTSETTING_H
#define TESTS_INSTRUMENT_BESTSETTING_H

#include <functional>

#include <QMap>
#include <QString>

#include "tests/instrument/shippedfitfixture.h"

class GenericAmp;

namespace shippedfit
{

// The largest deviation of all, by its size.
double worstOf(const Deviations &deviations);

// The best the instrument can do for the targets of its last fit: a search
// over every setting of the first program that the driver's parameters allow
// (band gains, compression, knees, filters, output limit and the rest), the
// matrix gain held between the model's ceiling and the slider's 10 dB of room,
// for the least worst deviation at the checked points. It starts from the
// fit's setting and leaves the first program as it found it.
struct BestSetting {
    Deviations deviations;
    double worst;
    // The values the search changed, from the fit's to its own.
    QString changes;
};

BestSetting searchBestSetting(GenericAmp &amp, const std::function<Deviations()> &deviations);

} // namespace shippedfit

#endif
