#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "fitting/fittingfamily.h"
#include "instrument/genericamp.h"
#include "tests/ui/fittingroad.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The highest raw matrix gain: the quietest setting of every family.
constexpr int quietestGain = 47;
// What a clinician expects to turn an instrument down by, at the least.
constexpr int leastRange = 10;

QString matrixGainKey(const GenericAmp &amp)
{
    return fittingFamily(amp.ampType()).matrixGainKey;
}

QVector<float> response(GenericAmp &amp, short level)
{
    amp.clearFRArrayCache();
    if (amp.Get_FR_Array(level) != 0)
        qFatal("no response at %d dB", level);
    return amp.frArrays.value(level);
}

// The largest difference of the two responses from the given change, over
// 500 Hz to 4 kHz of the response grid.
double largestMiss(const QVector<float> &before, const QVector<float> &after, double change)
{
    double miss = 0;
    for (int point = 16; point <= 52 && point < before.size() && point < after.size(); ++point)
        miss = std::max(miss, std::fabs(double(after[point] - before[point]) - change));
    return miss;
}

} // namespace

// Each shipped model simulated on both sides of a fresh installation, as the
// instrument screen chooses it; the left half of the tuning screen.
class ShippedSlidersTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MsgBoxScript::install();
        road.install(root.path());
        road.start();
    }
    void cleanup()
    {
        road.uninstall();
        MsgBoxScript::uninstall();
    }

    void everyModelsSliderTurnsItDown_data() { shippedModels(); }

    // The slider spans the model's ceiling to the quietest gain, at least
    // 10 dB on the microphone and on the telecoil; one step down lowers the
    // response by 1 dB.
    void everyModelsSliderTurnsItDown()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(bool, telecoil);
        road.simulateModels(family, model, model);
        road.goToPage("btnTuning");
        Tuning &tuning = *road.window->tuningScreen();
        QVERIFY(tuning.isVisible());
        GenericAmp &amp = glb_data.ha1;
        const QString key = family + " -> " + model;
        QCOMPARE(amp.getModelFamilyAndName(), key);
        auto *slider = child<QSlider>(tuning, "vcSlider1");

        const int ceiling = glb_data.matrixGainCeilings.value(key).toInt();
        QCOMPARE(slider->maximum(), quietestGain - ceiling);
        QVERIFY2(slider->maximum() >= leastRange, qPrintable(QString::number(slider->maximum())));

        // Half way down, below the output limit of the loudest settings.
        const int middle = slider->maximum() / 2;
        slider->setValue(middle);
        QCOMPARE(amp.get_current_param(matrixGainKey(amp)), ceiling + middle);
        const QVector<float> before = response(amp, 50);
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(slider->value(), middle + 1);
        QCOMPARE(child<QLabel>(tuning, "sliderPos1")->text(), QString::number(-middle - 1) + " dB");
        QCOMPARE(amp.get_current_param(matrixGainKey(amp)), ceiling + middle + 1);
        QVERIFY2(largestMiss(before, response(amp, 50), -1.0) < 0.05, qPrintable(key));

        if (!telecoil)
            return;
        const QString input = fittingFamily(amp.ampType()).inputSelectionKey;
        amp.set_current_param(input, ampParamTrLabelIndex(amp.ampType(), input, "Telecoil"));
        QVERIFY(amp.isTelecoilProgram(-2));
        tuning.setSliderProperties();
        const int telecoilCeiling = glb_data.telecoilMatrixGainCeilings.value(key).toInt();
        QCOMPARE(slider->maximum(), quietestGain - telecoilCeiling);
        QVERIFY2(slider->maximum() >= leastRange, qPrintable(QString::number(slider->maximum())));
    }

    void everyTrimmerModelOpensItsTrimmerWindows_data() { shippedModels(); }
    // The models of the families with trimmers offer the trimmer map and the
    // knobs on the tuning page, as the shipped program runs; the others offer
    // neither.
    void everyTrimmerModelOpensItsTrimmerWindows()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(bool, trimmers);
        road.simulateModels(family, model, model);
        road.goToPage("btnTuning");
        Tuning &tuning = *road.window->tuningScreen();
        QVERIFY(tuning.isVisible());
        auto *mapping = child<QPushButton>(tuning, "butTrimmerMapping");
        auto *knobs = child<QPushButton>(tuning, "butTrimmerKnobs");
        QCOMPARE(mapping->isVisible(), trimmers);
        QCOMPARE(knobs->isVisible(), trimmers);
        if (!trimmers)
            return;
        road.click(mapping);
        TrimmerControlMap *map = tuning.trimmerControlMap;
        QVERIFY(map && map->isVisible());
        // The first trimmer on each side takes the map's first parameter; the
        // knobs are offered once a trimmer is assigned.
        for (const char *box : { "boxPT_110", "boxPT_210" })
            road.click(map->findChild<QWidget *>(box));
        road.click(map->findChild<QWidget *>("butClose"));
        road.click(knobs);
        QVERIFY(tuning.trimmerKnobs1 && tuning.trimmerKnobs1->isVisible());
        QVERIFY(tuning.trimmerKnobs2 && tuning.trimmerKnobs2->isVisible());
    }

private:
    // Every shipped model, whether it takes the telecoil and whether its
    // family has trimmers.
    static void shippedModels()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("telecoil");
        QTest::addColumn<bool>("trimmers");
        QTest::newRow("B2 Classic") << "Brisko"
                                    << "B2 Classic" << true << false;
        QTest::newRow("H2 Mini") << "Halcyra"
                                 << "H2 Mini" << true << true;
        QTest::newRow("H450 Comfort") << "Halcyra450"
                                      << "H450 Comfort" << true << true;
        QTest::newRow("TNR Quiet") << "TarnNR"
                                   << "TNR Quiet" << false << true;
        QTest::newRow("EG 312") << "VarnellEG"
                                << "EG 312" << true << false;
        QTest::newRow("V4 Mini") << "Velion4"
                                 << "V4 Mini" << true << true;
        QTest::newRow("V4 Power") << "Velion4"
                                  << "V4 Power" << true << true;
        QTest::newRow("V6 Pro") << "Velion6"
                                << "V6 Pro" << true << false;
        QTest::newRow("V8 Logger") << "Velion8"
                                   << "V8 Logger" << true << false;
        QTest::newRow("V16 Prime") << "Velion16"
                                   << "V16 Prime" << true << false;
    }

    QTemporaryDir root;
    FittingRoad road;
};

QTEST_MAIN(ShippedSlidersTest)
#include "shippedsliders_test.moc"
