/*
 * Lists the shipped models with their couplings, simulates one of them and measures how far a
 * quick fit lands from its targets. simulate() has to run before quickFit() and sliderRoom(),
 * which use the amp it creates; one simulated model can then be fitted for many losses.
 */
#include "tests/instrument/shippedfitfixture.h"

#include <algorithm>
#include <iterator>

#include "app/quilldata.h"
#include "fitting/fittingfamily.h"
#include "instrument/slotresult.h"
#include "tests/instrument/shippedmodel.h"
#include "tests/support/qttestsupport.h"

namespace shippedfit
{

QList<ModelVariant> shippedVariants(const ModelLibrary &library)
{
    constexpr int velion16 = 24;
    QList<ModelVariant> variants;
    for (const QString &key : library.modelKeys) {
        if (library.ampTypeByKey.value(key) == velion16)
            continue;
        variants << ModelVariant { key, false };
        // A model gets a second variant only if the library lists a thin-tube receiver for it.
        if (!library.receiverThinTubeByKey.value(key).isEmpty())
            variants << ModelVariant { key, true };
    }
    return variants;
}

QString variantName(const ModelVariant &variant)
{
    return variant.key + (variant.thinTube ? " (thin tube)" : "");
}

QStringList coverRange(const ModelVariant &variant)
{
    return variant.thinTube ? glb_data.coverRangesThinTube.value(variant.key)
                            : glb_data.coverRanges.value(variant.key);
}

bool underCoverRange(const int (&row)[13], const QStringList &cover)
{
    // The places of 500, 1000, 2000 and 4000 Hz in the 13-point row. A threshold equal to the
    // limit still counts as under it, and a missing limit reads as 0.
    constexpr int coverPoints[4] = { 4, 6, 8, 10 };
    for (int i = 0; i < 4; ++i) {
        if (row[coverPoints[i]] > cover.value(i).toInt())
            return false;
    }
    return true;
}

void ShippedFitTest::SetUp()
{
    ensureApplication();
    ASSERT_TRUE(useShippedLibrary(clock, SHIPPED_CONFIGURATION));
    glb_data.manufacturerIdCache = -1;
    glb_data.autofitType = 0;
    glb_data.NL2fitCapable = false;
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
}

void ShippedFitTest::TearDown()
{
    close();
    leaveShippedLibrary();
}

void ShippedFitTest::simulate(const ModelVariant &variant)
{
    // The previous model is closed before its amp is replaced.
    close();
    amp = std::make_unique<GenericAmp>();
    // The model as the instrument screen names it, so that the fit takes its ceilings.
    screens.familyModelTexts.insert(amp->getEarIndex(), variant.key);
    simulateShippedModel(*amp, variant.key, variant.thinTube);
}

Deviations ShippedFitTest::quickFit(const int (&row)[13])
{
    std::copy(std::begin(row), std::end(row), glb_data.audiogramAC[amp->getEarIndex()]);
    // Responses cached for the previous loss would otherwise be measured again.
    amp->clearFRArrayCache();
    amp->selectProgram(0, false);
    EXPECT_EQ(amp->ziderAzi(row, 0), 0);
    amp->Apply_Enviromental_Correction(0, amp->getEnvironmentCode("AutoFit"));
    amp->refreshTargets();
    return deviations();
}

Deviations ShippedFitTest::deviations()
{
    Deviations result {};
    for (int l = 0; l < levelCount; ++l) {
        const int level = inputLevels[l];
        const short computed = amp->Get_FR_Array(short(level));
        // A response served from the cache is as good as a newly computed one.
        EXPECT_TRUE(computed == 0 || computed == slotCachedResponse) << computed;
        const QVector<float> &response = amp->frArrays[level];
        const QVector<float> &target = l == 0 ? amp->targetCurve50 : amp->targetCurve80;
        // The response is an output level, so the input is taken off to get gain: 75 dB out at 50
        // dB in is 25 dB, and against a target of 22 dB the deviation is +3.
        for (int f = 0; f < checkedCount; ++f)
            result.at[l][f] = double(response.value(gridPoints[f]) - float(level))
                - double(target.value(targetPoints[f]));
    }
    return result;
}

int ShippedFitTest::sliderRoom()
{
    // A higher matrix gain value is quieter, so a value 10 below the quietest leaves 10 dB to turn
    // down.
    return quietestMatrixGain - amp->get_a_param(0, fittingFamily(amp->ampType()).matrixGainKey);
}

void ShippedFitTest::close()
{
    // There is no amp before the first simulate(), and close() must work then too.
    if (amp)
        static_cast<void>(amp->closeAll()); // The instrument is done with.
    amp.reset();
}

} // namespace shippedfit
