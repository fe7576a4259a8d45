#ifndef TESTS_INSTRUMENT_SHIPPEDFITFIXTURE_H
#define TESTS_INSTRUMENT_SHIPPEDFITFIXTURE_H

#include <gtest/gtest.h>

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/recordingscreens.h"

struct ModelLibrary;

namespace shippedfit
{

// The response grid's points and the own prescription's target points at
// 500, 1000, 2000, 3000 and 4000 Hz, the two input levels and the tolerance
// that every fit of the shipped models is held to.
constexpr int checkedCount = 5;
constexpr int checkedHz[checkedCount] = { 500, 1000, 2000, 3000, 4000 };
constexpr int gridPoints[checkedCount] = { 16, 28, 40, 47, 52 };
constexpr int targetPoints[checkedCount] = { 2, 4, 6, 7, 8 };
constexpr int levelCount = 2;
constexpr int inputLevels[levelCount] = { 50, 80 };
constexpr double tolerance = 3.0;

// The quietest raw matrix gain of every family, and the least a clinician
// expects to turn an instrument down by after its quick fit.
constexpr int quietestMatrixGain = 47;
constexpr int leastSliderRoom = 10;

// One shipped model as a clinician fits it: with its ear hook or, when it has
// one, its thin tube, each with its own receiver and cover range.
struct ModelVariant {
    QString key;
    bool thinTube;
};

// The shipped models of every family whose driver fits: the Velion16 driver
// has no automatic fit (its quick fit answers 1000 and keeps the factory
// values), so its response follows no audiogram.
QList<ModelVariant> shippedVariants(const ModelLibrary &library);
QString variantName(const ModelVariant &variant);
// The highest thresholds the variant fits at 500, 1000, 2000 and 4000 Hz.
QStringList coverRange(const ModelVariant &variant);
// Whether the levels of a 13-point audiogram row at 500, 1000, 2000 and 4000
// Hz are at or below the cover range's.
bool underCoverRange(const int (&row)[13], const QStringList &cover);

// Response gain minus target at the checked points, per input level.
struct Deviations {
    double at[levelCount][checkedCount];
};

// The shipped configuration in the program folder and the delivered libraries;
// each model's instrument simulated as the instrument screen's model choice
// sets it up, fitted to the own prescription.
class ShippedFitTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void simulate(const ModelVariant &variant);
    // The deviations after the pre-fitting screen's quick fit of the first
    // program for "AutoFit".
    Deviations quickFit(const int (&row)[13]);
    // The deviations of the first program as its maps stand, against the
    // targets of the last fit.
    Deviations deviations();
    // How far the overall-gain slider can still turn the instrument down.
    int sliderRoom();
    // The instrument is done with.
    void close();

    CaseWorkFolder folder;
    RecordingScreens screens;
    platform::ManualClock clock;
    std::unique_ptr<GenericAmp> amp;
};

} // namespace shippedfit

#endif
