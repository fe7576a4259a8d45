#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <QMap>

#include "app/quilldata.h"
#include "tests/instrument/bestsetting.h"
#include "tests/instrument/generatedaudiograms.h"
#include "tests/instrument/shippedfitfixture.h"

using namespace shippedfit;

namespace
{

// The generated set: so many audiograms drawn from this seed, the shapes in
// turn, each fitted by every model whose cover range it lies under.
constexpr uint64_t generatedSeed = 129;
constexpr int generatedCount = 420;

QString levelsText(const int (&row)[13])
{
    QStringList levels;
    for (int i = 2; i < 13; ++i)
        levels << QString::number(row[i]);
    return levels.join(' ');
}

QString deviationsText(const Deviations &deviations)
{
    QStringList texts;
    for (int l = 0; l < levelCount; ++l) {
        QStringList points;
        for (int f = 0; f < checkedCount; ++f)
            points << QString::asprintf("%+.1f", deviations.at[l][f]);
        texts << QString("%1 dB input: %2").arg(inputLevels[l]).arg(points.join(' '));
    }
    return texts.join(", ");
}

bool withinTolerance(const Deviations &deviations)
{
    return std::fabs(worstOf(deviations)) <= tolerance;
}

// The largest deviation of each point over the fits of one shape.
struct ShapeWorst {
    int fits = 0;
    Deviations worst {};

    void add(const Deviations &deviations)
    {
        ++fits;
        for (int l = 0; l < levelCount; ++l) {
            for (int f = 0; f < checkedCount; ++f) {
                double &kept = worst.at[l][f];
                if (std::fabs(deviations.at[l][f]) > std::fabs(kept))
                    kept = deviations.at[l][f];
            }
        }
    }
};

// Per shape the number of fits and the worst deviation at 500 Hz to 4 kHz for
// 50, then 80 dB input.
void printShapeTable(const ModelVariant &variant, const QMap<QString, ShapeWorst> &shapes)
{
    for (auto shape = shapes.cbegin(); shape != shapes.cend(); ++shape) {
        std::printf("| %s | %s | %d |", qPrintable(variantName(variant)), qPrintable(shape.key()),
            shape.value().fits);
        for (const auto &level : shape.value().worst.at) {
            for (double deviation : level)
                std::printf(" %+.1f |", deviation);
        }
        std::printf("\n");
    }
}

// Every shipped model with each of its couplings, quick-fitted for every
// generated audiogram under its cover range, reaches its targets at 50 and 80
// dB input within 3 dB from 500 Hz to 4 kHz and leaves its overall-gain slider
// at least 10 dB to turn the instrument down. A miss is shown beside the best
// response that any setting of the driver gives there: a miss the best setting
// shares is the instrument's, one it does not is the fit's.
TEST_F(ShippedFitTest, EveryShippedModelFitsGeneratedAudiogramsUnderItsCoverRange)
{
    const QList<GeneratedAudiogram> audiograms = generatedAudiograms(generatedSeed, generatedCount);
    QMap<QString, int> fitsPerShape;
    std::printf("| model | shape | fits | 50 dB: 500 | 1k | 2k | 3k | 4k | 80 dB: 500 | 1k | 2k "
                "| 3k | 4k |\n");
    for (const ModelVariant &variant : shippedVariants(glb_data.modelLibrary)) {
        const QStringList cover = coverRange(variant);
        simulate(variant);
        QMap<QString, ShapeWorst> shapes;
        for (const GeneratedAudiogram &audiogram : audiograms) {
            if (!underCoverRange(audiogram.row, cover))
                continue;
            SCOPED_TRACE(qPrintable(
                QString("%1, %2 %3")
                    .arg(variantName(variant), audiogram.shape, levelsText(audiogram.row))));
            ++fitsPerShape[audiogram.shape];
            const Deviations deviations = quickFit(audiogram.row);
            shapes[audiogram.shape].add(deviations);
            if (!withinTolerance(deviations)) {
                const BestSetting best
                    = searchBestSetting(*amp, [this] { return this->deviations(); });
                ADD_FAILURE() << "the fit misses by more than 3 dB: "
                              << qPrintable(deviationsText(deviations))
                              << "\nthe best setting of the driver: "
                              << qPrintable(deviationsText(best.deviations)) << " ("
                              << qPrintable(best.changes) << ")"
                              << (std::fabs(best.worst) > tolerance ? ": the instrument's miss"
                                                                    : ": the fit's miss");
            }
            EXPECT_GE(sliderRoom(), leastSliderRoom) << "the slider's room to turn down, dB";
        }
        printShapeTable(variant, shapes);
    }
    // Every shape lies under some model's range, several times.
    for (const QString &shape : audiogramShapes())
        EXPECT_GE(fitsPerShape.value(shape), 20) << qPrintable(shape);
}

} // namespace
