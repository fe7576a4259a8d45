#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <QMap>

#include "app/quilldata.h"
#include "fitting/fittingfamily.h"
#include "instrument/genericamp.h"
#include "tests/instrument/shippedmodel.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// The response grid's points and the own prescription's target points at
// 500, 1000, 2000, 3000 and 4000 Hz.
constexpr int checkedHz[5] = { 500, 1000, 2000, 3000, 4000 };
constexpr int gridPoints[5] = { 16, 28, 40, 47, 52 };
constexpr int targetPoints[5] = { 2, 4, 6, 7, 8 };
constexpr int inputLevels[2] = { 50, 80 };
constexpr double tolerance = 3.0;

// A loss by its thresholds at 500, 1000, 2000 and 4000 Hz, dB HL, either as
// they stand or, for a loss shaped by the cover range, below the range's
// highest threshold; the row between and beyond them follows from these four.
struct Loss {
    const char *name;
    int at[4];
    bool belowRangeTop;
};

const Loss losses[] = {
    { "mild", { 20, 25, 30, 35 }, false },
    { "moderate", { 40, 45, 50, 55 }, false },
    { "steep", { 15, 25, 50, 65 }, false },
    // At the cover range's edge: flat, rising 10 dB an octave, and level to
    // 1 kHz then rising 20 dB an octave, each up to the range.
    { "flat at the range", { 0, 0, 0, 0 }, true },
    { "10 dB an octave up to the range", { -30, -20, -10, 0 }, true },
    { "20 dB an octave from 1 kHz up to the range", { -40, -40, -20, 0 }, true },
};

// The ten standard audiograms, five flat and moderately sloping losses from
// mild to profound (N1 to N7) and three steeply sloping ones (S1 to S3), dB HL
// at 250, 375, 500, 750, 1000, 1500, 2000, 3000, 4000 and 6000 Hz as published.
struct StandardAudiogram {
    const char *name;
    double at[10];
};

const StandardAudiogram standardAudiograms[] = {
    { "N1", { 10, 10, 10, 10, 10, 10, 15, 20, 30, 40 } },
    { "N2", { 20, 20, 20, 22.5, 25, 30, 35, 40, 45, 50 } },
    { "N3", { 35, 35, 35, 35, 40, 45, 50, 55, 60, 65 } },
    { "N4", { 55, 55, 55, 55, 55, 60, 65, 70, 75, 80 } },
    { "N5", { 65, 67.5, 70, 72.5, 75, 80, 80, 80, 80, 80 } },
    { "N6", { 75, 77.5, 80, 82.5, 85, 90, 90, 95, 100, 100 } },
    { "N7", { 90, 92.5, 95, 100, 105, 105, 105, 105, 105, 105 } },
    { "S1", { 10, 10, 10, 10, 10, 10, 15, 30, 55, 70 } },
    { "S2", { 20, 20, 20, 22.5, 25, 35, 55, 75, 95, 95 } },
    { "S3", { 30, 30, 35, 47.5, 60, 70, 75, 80, 80, 85 } },
};

// A standard audiogram as the audiogram screen holds it: each level on the 5 dB
// step its graph rounds to (a half away from zero), and no value at 125, 188
// and 8000 Hz, where the fit takes the nearest measured level.
void audiogramRow(const StandardAudiogram &audiogram, int (&row)[13])
{
    constexpr int noValue = -15;
    row[0] = noValue;
    row[1] = noValue;
    row[12] = noValue;
    for (int i = 0; i < 10; ++i)
        row[i + 2] = int(std::floor(audiogram.at[i] / 5 + 0.5)) * 5;
}

// Whether the levels at 500, 1000, 2000 and 4000 Hz are at or below the
// cover range's.
bool underCoverRange(const int (&row)[13], const QStringList &cover)
{
    constexpr int coverPoints[4] = { 4, 6, 8, 10 };
    for (int i = 0; i < 4; ++i) {
        if (row[coverPoints[i]] > cover.value(i).toInt())
            return false;
    }
    return true;
}

// One shipped model as a clinician fits it: with its ear hook or, when it has
// one, its thin tube, each with its own receiver and cover range.
struct ModelVariant {
    QString key;
    bool thinTube;
};

// The loss held inside the cover range (the highest thresholds the model
// fits), as a 13-point audiogram row.
void audiogramRow(const Loss &loss, const QStringList &cover, int (&row)[13])
{
    int top = 0;
    for (const QString &threshold : cover)
        top = std::max(top, threshold.toInt());
    int at[4];
    for (int i = 0; i < 4; ++i)
        at[i] = std::max(
            0, std::min(loss.at[i] + (loss.belowRangeTop ? top : 0), cover.value(i).toInt()));
    const int values[13] = { at[0], at[0], at[0], at[0], at[0], (at[0] + at[1]) / 2, at[1],
        (at[1] + at[2]) / 2, at[2], (at[2] + at[3]) / 2, at[3], at[3], at[3] };
    std::copy(std::begin(values), std::end(values), row);
}

// The shipped models of every family whose driver fits: the Velion16 driver
// has no automatic fit (its quick fit answers 1000 and keeps the factory
// values), so its response follows no audiogram.
QList<ModelVariant> shippedVariants(const ModelLibrary &library)
{
    constexpr int velion16 = 24;
    QList<ModelVariant> variants;
    for (const QString &key : library.modelKeys) {
        if (library.ampTypeByKey.value(key) == velion16)
            continue;
        variants << ModelVariant { key, false };
        if (!library.receiverThinTubeByKey.value(key).isEmpty())
            variants << ModelVariant { key, true };
    }
    return variants;
}

// The shipped configuration in the program folder and the delivered libraries;
// each model's instrument simulated as the instrument screen's model choice
// sets it up, fitted to the own prescription.
class ShippedFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(useShippedLibrary(clock, SHIPPED_CONFIGURATION));
        glb_data.manufacturerIdCache = -1;
        glb_data.autofitType = 0;
        glb_data.NL2fitCapable = false;
        glb_data.autoLoad = 0;
        glb_data.autoLock = 0;
    }
    void TearDown() override
    {
        if (amp)
            static_cast<void>(amp->closeAll()); // Teardown: the case is over.
        amp.reset();
        leaveShippedLibrary();
    }

    void simulate(const ModelVariant &variant)
    {
        amp = std::make_unique<GenericAmp>();
        // The model as the instrument screen names it, so that the fit takes its ceilings.
        screens.familyModelTexts.insert(amp->getEarIndex(), variant.key);
        simulateShippedModel(*amp, variant.key, variant.thinTube);
    }

    // Response gain minus target at the checked points, per input level, after
    // the pre-fitting screen's quick fit of the first program for "AutoFit".
    struct Deviations {
        double at[2][5];
    };
    Deviations quickFit(const int (&row)[13])
    {
        std::copy(std::begin(row), std::end(row), glb_data.audiogramAC[amp->getEarIndex()]);
        amp->clearFRArrayCache();
        amp->selectProgram(0, false);
        EXPECT_EQ(amp->ziderAzi(row, 0), 0);
        amp->Apply_Enviromental_Correction(0, amp->getEnvironmentCode("AutoFit"));
        amp->refreshTargets();
        Deviations deviations {};
        for (int l = 0; l < 2; ++l) {
            const int level = inputLevels[l];
            EXPECT_EQ(amp->Get_FR_Array(short(level)), 0);
            const QVector<float> &response = amp->frArrays[level];
            const QVector<float> &target = l == 0 ? amp->targetCurve50 : amp->targetCurve80;
            for (int f = 0; f < 5; ++f)
                deviations.at[l][f] = double(response.value(gridPoints[f]) - float(level))
                    - double(target.value(targetPoints[f]));
        }
        return deviations;
    }

    CaseWorkFolder folder;
    RecordingScreens screens;
    platform::ManualClock clock;
    std::unique_ptr<GenericAmp> amp;
};

QString variantName(const ModelVariant &variant)
{
    return variant.key + (variant.thinTube ? " (thin tube)" : "");
}

// Mean and worst deviation per level and frequency over the losses of a model,
// for the record that KRT_FIT_TABLE asks for.
void printTable(const ModelVariant &variant, const QList<double> (&all)[2][5])
{
    std::printf("| %s |", qPrintable(variantName(variant)));
    for (int l = 0; l < 2; ++l) {
        for (int f = 0; f < 5; ++f) {
            double sum = 0;
            double worst = 0;
            for (double d : all[l][f]) {
                sum += d;
                if (std::fabs(d) > std::fabs(worst))
                    worst = d;
            }
            std::printf(" %+.1f / %+.1f |", sum / all[l][f].size(), worst);
        }
    }
    std::printf("\n");
}

// Every shipped model with each of its couplings, quick-fitted for a mild, a
// moderate and a steeply sloping loss held inside its cover range and for the
// three losses at its edge, reaches its targets at 50 and 80 dB input within
// 3 dB from 500 Hz to 4 kHz.
TEST_F(ShippedFitTest, EveryShippedModelReachesItsTargetsInsideItsCoverRange)
{
    const bool table = qEnvironmentVariableIsSet("KRT_FIT_TABLE");
    const QList<ModelVariant> variants = shippedVariants(glb_data.modelLibrary);
    ASSERT_GE(variants.size(), 8);
    for (const ModelVariant &variant : variants) {
        const QStringList cover = variant.thinTube ? glb_data.coverRangesThinTube.value(variant.key)
                                                   : glb_data.coverRanges.value(variant.key);
        ASSERT_EQ(cover.size(), 4) << qPrintable(variant.key);
        simulate(variant);
        QList<double> all[2][5];
        for (const Loss &loss : losses) {
            SCOPED_TRACE(qPrintable(variantName(variant) + ", " + loss.name));
            int row[13];
            audiogramRow(loss, cover, row);
            const Deviations deviations = quickFit(row);
            for (int l = 0; l < 2; ++l) {
                for (int f = 0; f < 5; ++f) {
                    all[l][f] << deviations.at[l][f];
                    EXPECT_LE(std::fabs(deviations.at[l][f]), tolerance)
                        << inputLevels[l] << " dB input, " << checkedHz[f] << " Hz";
                }
            }
        }
        if (table)
            printTable(variant, all);
        static_cast<void>(amp->closeAll()); // The variant is over.
    }
}

// The quietest raw matrix gain of every family, and the least a clinician
// expects to turn an instrument down by after its quick fit.
constexpr int quietestMatrixGain = 47;
constexpr int leastSliderRoom = 10;

// Worst deviation per level and frequency over the standard audiograms of a
// model, and the least room its slider leaves to turn down, for the record
// that KRT_FIT_TABLE asks for.
void printStandardTable(const ModelVariant &variant, const QStringList &fitted,
    const double (&worst)[2][5], int room, const QString &roomAudiogram)
{
    std::printf("| %s | %s |", qPrintable(variantName(variant)), qPrintable(fitted.join(' ')));
    for (const auto &level : worst) {
        for (double deviation : level)
            std::printf(" %+.1f |", deviation);
    }
    std::printf(" %d dB (%s) |\n", room, qPrintable(roomAudiogram));
}

// Every shipped model with each of its couplings, quick-fitted for each
// standard audiogram under its cover range, the mildest included, reaches its
// targets at 50 and 80 dB input within 3 dB from 500 Hz to 4 kHz, and its
// overall-gain slider still leaves at least 10 dB to turn the instrument down.
TEST_F(ShippedFitTest, EveryShippedModelFitsTheStandardAudiogramsUnderItsCoverRange)
{
    const bool table = qEnvironmentVariableIsSet("KRT_FIT_TABLE");
    int fits = 0;
    for (const ModelVariant &variant : shippedVariants(glb_data.modelLibrary)) {
        const QStringList cover = variant.thinTube ? glb_data.coverRangesThinTube.value(variant.key)
                                                   : glb_data.coverRanges.value(variant.key);
        simulate(variant);
        const QString matrixGainKey = fittingFamily(amp->ampType()).matrixGainKey;
        QStringList fitted;
        double worst[2][5] {};
        int leastRoom = quietestMatrixGain;
        QString leastRoomAudiogram;
        for (const StandardAudiogram &audiogram : standardAudiograms) {
            int row[13];
            audiogramRow(audiogram, row);
            if (!underCoverRange(row, cover))
                continue;
            SCOPED_TRACE(qPrintable(variantName(variant) + ", " + audiogram.name));
            fitted << audiogram.name;
            ++fits;
            const Deviations deviations = quickFit(row);
            for (int l = 0; l < 2; ++l) {
                for (int f = 0; f < 5; ++f) {
                    const double deviation = deviations.at[l][f];
                    if (std::fabs(deviation) > std::fabs(worst[l][f]))
                        worst[l][f] = deviation;
                    EXPECT_LE(std::fabs(deviation), tolerance)
                        << inputLevels[l] << " dB input, " << checkedHz[f] << " Hz: " << deviation;
                }
            }
            const int room = quietestMatrixGain - amp->get_a_param(0, matrixGainKey);
            EXPECT_GE(room, leastSliderRoom) << "the slider's room to turn down, dB";
            if (room < leastRoom) {
                leastRoom = room;
                leastRoomAudiogram = audiogram.name;
            }
        }
        EXPECT_FALSE(fitted.isEmpty()) << qPrintable(variantName(variant));
        if (table)
            printStandardTable(variant, fitted, worst, leastRoom, leastRoomAudiogram);
        static_cast<void>(amp->closeAll()); // The variant is over.
    }
    EXPECT_GE(fits, 60);
}

// A moderately severe loss at 500, 1000, 2000 and 4000 Hz, dB HL.
constexpr int moderatelySevere[4] = { 55, 65, 70, 75 };

bool coversModeratelySevere(const QStringList &cover)
{
    for (int i = 0; i < 4; ++i) {
        if (cover.value(i).toInt() < moderatelySevere[i])
            return false;
    }
    return true;
}

// Between them the shipped models of each family that fits, with either of
// their couplings, cover mild to moderately severe losses: one of them has a
// cover range up to a moderately severe loss at every frequency, so that the
// fit test above holds it to its targets there.
TEST_F(ShippedFitTest, EveryFamilyCoversModeratelySevereLosses)
{
    const ModelLibrary &library = glb_data.modelLibrary;
    QMap<QString, bool> covered;
    for (const ModelVariant &variant : shippedVariants(library)) {
        const QStringList cover = variant.thinTube ? glb_data.coverRangesThinTube.value(variant.key)
                                                   : glb_data.coverRanges.value(variant.key);
        bool &family = covered[library.familyByKey.value(variant.key)];
        family = family || coversModeratelySevere(cover);
    }
    ASSERT_GE(covered.size(), 8);
    for (auto family = covered.cbegin(); family != covered.cend(); ++family)
        EXPECT_TRUE(family.value()) << qPrintable(family.key());
}

} // namespace
