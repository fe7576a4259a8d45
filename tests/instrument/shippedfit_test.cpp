#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include <QMap>

#include "app/quilldata.h"
#include "tests/instrument/shippedfitfixture.h"

using namespace shippedfit;

namespace
{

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
        const QStringList cover = coverRange(variant);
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
    }
}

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
        const QStringList cover = coverRange(variant);
        simulate(variant);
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
            const int room = sliderRoom();
            EXPECT_GE(room, leastSliderRoom) << "the slider's room to turn down, dB";
            if (room < leastRoom) {
                leastRoom = room;
                leastRoomAudiogram = audiogram.name;
            }
        }
        EXPECT_FALSE(fitted.isEmpty()) << qPrintable(variantName(variant));
        if (table)
            printStandardTable(variant, fitted, worst, leastRoom, leastRoomAudiogram);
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
        const QStringList cover = coverRange(variant);
        bool &family = covered[library.familyByKey.value(variant.key)];
        family = family || coversModeratelySevere(cover);
    }
    ASSERT_GE(covered.size(), 8);
    for (auto family = covered.cbegin(); family != covered.cend(); ++family)
        EXPECT_TRUE(family.value()) << qPrintable(family.key());
}

} // namespace
