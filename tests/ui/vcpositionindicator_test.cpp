/*
 * Checks the volume control indicator of the tuning screen: when it hides, and what its slider,
 * labels and tooltips show for a given instrument slot. Each case sets up a slot in glb_data,
 * builds an indicator for side 0 or 1 and compares the child widgets, which are found by object
 * name. The slot, the automatic reserve gain and the recorded status texts are shared state, so
 * init() prepares them before each case and cleanup() puts the first slot and the gain back. Cases
 * about content set the slot up first, because constructing the indicator already fills it.
 */
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <memory>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/support/recordingscreens.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/tuningscreenfixture.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/tuning/vcpositionindicator.h"

namespace
{

// Model 3 has a volume control, model 4 none.
const QString models
    = "<family><model><model-id>3</model-id><has-volume-control>1</has-volume-control></model>"
      "<model><model-id>4</model-id><has-volume-control>0</has-volume-control></model></family>";

// A Velion4 of model 3 with a digital control of 10 steps of 3 dB (30 dB).
void digitalVelion4(GenericAmp &amp, int position)
{
    // The values set below are codes, not decibels: step size 2 gives 3 dB and step count 1 gives
    // 10 steps, so the range is 30 dB and position 3 is 9 dB down. They are kept in configMap
    // under family 21, where some cases remove one again.
    simulate(amp, 21);
    amp.modelId = 3;
    amp.set_a_config_short("VC_Enable", 1);
    amp.set_a_config_short("VC_Mode", 1);
    amp.set_a_config_short("VC_DigitalStepSize", 2);
    amp.set_a_config_short("VC_DigitalNumSteps", 1);
    amp.set_a_config_short("VC_Pos", short(position));
}

// The last position is passed with its sign, the reserve gain without, as the text supplies its
// minus: sliderTip(-9, 6, 30) reads "-9 dB", "-6 dB" and "30 dB".
QString sliderTip(int lastRead, int reserve, int range)
{
    return QString("Last Read VC Position: %1 dB.\nRequested Reserve Gain Position: -%2 dB.\nTotal "
                   "VC Range: %3 dB")
        .arg(lastRead)
        .arg(reserve)
        .arg(range);
}

} // namespace

// Qt Test runs init() and cleanup() around each case and each data row, so every row starts with
// family -1 in the first slot and a new recorder. Cases that need another slot, gain or family set
// it themselves.
class VCPositionIndicatorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        writeTuningConfiguration("left", models);
        screens = std::make_unique<RecordingScreens>();
        // The reserve gain is static and outlives a case; rows that set 31 would otherwise move
        // the marker in later ones.
        GenericAmp::setAutoReserveGain(6);
        simulate(glb_data.ha1, -1);
        holder = std::make_unique<QWidget>();
        holder->resize(200, 200);
    }
    void cleanup()
    {
        // The indicators are locals of the cases and have already left their parent here, so the
        // holder has no stack object to delete.
        holder.reset();
        screens.reset();
        simulate(glb_data.ha1, -1);
        glb_data.ha1.modelId = 0;
        GenericAmp::setAutoReserveGain(6);
        scratch.leave();
    }

    // Before any instrument the built-in form stands as it was set up.
    void theBuiltInFormBeforeAnInstrument()
    {
        // As a local declared in the case, the indicator is destroyed before its parent, which Qt
        // allows: it removes itself from the holder's children.
        VCPositionIndicator indicator(holder.get(), 0);
        QCOMPARE(indicator.objectName(), QString("VCPositionIndicator"));
        QCOMPARE(indicator.size(), QSize(109, 171));
        QSlider *slider = sliderOf(indicator);
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->orientation(), Qt::Vertical);
        // Inverted appearance puts 0 at the top of the vertical slider, so a larger value means
        // further down.
        QVERIFY(slider->invertedAppearance() && slider->invertedControls());
        QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(slider->geometry(), QRect(38, 20, 19, 120));
        QCOMPARE(slider->maximum(), 50);
        QCOMPARE(slider->value(), 50);
        QCOMPARE(slider->tickInterval(), 2);
        QCOMPARE(label(indicator, "label_VC_topOfControl")->text(), QString("[dB]"));
        QCOMPARE(label(indicator, "label_VC_Range")->toolTip(), QString("The current VC Range"));
        QCOMPARE(label(indicator, "label_VC_Pos")->toolTip(), QString("Current VC Position"));
        QCOMPARE(label(indicator, "label_VC_Pos")->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(label(indicator, "label_UseGain")->toolTip(),
            QString("This is the Use Gain - where the HA is being fit to."));
        // A refresh without an instrument must leave the form alone; the digital 30 dB control
        // would have set the maximum to 30 and the range text to " -30".
        indicator.updateDisplay();
        QCOMPARE(slider->value(), 50);
        QCOMPARE(label(indicator, "label_VC_Range")->text(), QString());
    }

    void visibilityByModelAndFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("hidden");
        // Where the model or family decides, shownBefore is the opposite of the expected result,
        // so the row fails if updateVisibility() does nothing. In the "stays" rows both agree, so
        // they fail if it changes anything.
        QTest::newRow("Velion4 with a control") << 21 << 3 << false << false;
        QTest::newRow("Velion4 without a control") << 21 << 4 << true << true;
        QTest::newRow("Calder with a control") << 100 << 3 << true << true;
        QTest::newRow("Velion16 stays shown") << 24 << 3 << true << false;
        QTest::newRow("Velion16 stays hidden") << 24 << 3 << false << true;
        QTest::newRow("no instrument stays") << -1 << 3 << true << false;
        // Every other family of a model with a control shows it, but the DO2
        // special form.
        for (int family : { 2, 5, 6, 7, 8, 9, 10, 16, 18, 19, 20, 23, 1001 })
            QTest::newRow(qPrintable(QString("family %1 shown").arg(family)))
                << family << 3 << false << false;
        QTest::newRow("DO2 special form hidden") << 1000 << 3 << true << true;
    }
    void visibilityByModelAndFamily()
    {
        QFETCH(int, family);
        QFETCH(int, model);
        QFETCH(bool, shownBefore);
        QFETCH(bool, hidden);
        VCPositionIndicator indicator(holder.get(), 0);
        indicator.setVisible(shownBefore);
        simulate(glb_data.ha1, family);
        glb_data.ha1.modelId = model;
        indicator.updateVisibility();
        // The holder is never shown, so isVisible() would be false in every row; isHidden() reads
        // the indicator's own flag.
        QCOMPARE(indicator.isHidden(), hidden);
    }

    // Positions in steps of 3 dB on a 30 dB control, with a reserve gain of
    // 6 dB (the marker at y 38) or beyond the range (y 138).
    void anEnabledControl_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("positionText");
        QTest::addColumn<int>("positionY");
        QTest::addColumn<int>("markerY");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QStringList>("status");
        // The expected heights fit 109 pixels for 30 dB, starting at y 17 and cut to whole pixels:
        // 9 dB is 32.7, giving 49, and the 6 dB marker is 21.8, giving 38.
        QTest::newRow("top") << 0 << 6 << 0 << "Max " << 17 << 38 << sliderTip(0, 6, 30)
                             << QStringList();
        QTest::newRow("middle") << 3 << 6 << 9 << "-9 " << 49 << 38 << sliderTip(-9, 6, 30)
                                << QStringList();
        QTest::newRow("bottom") << 10 << 6 << 30 << "-30 " << 126 << 38 << sliderTip(-30, 6, 30)
                                << QStringList();
        QTest::newRow("reserve beyond the range")
            << 3 << 31 << 9 << "-9 " << 49 << 138 << sliderTip(-9, 31, 30) << QStringList();
        // 14 steps are 42 dB, past the 30 dB range: slider and label stop at the bottom, while the
        // tooltip keeps the -42 dB that was read.
        QTest::newRow("below the range")
            << 14 << 6 << 30 << "-30 " << 126 << 38 << sliderTip(-42, 6, 30)
            << QStringList { "VC Position: below expected minimum (-30 dB)" };
    }
    void anEnabledControl()
    {
        QFETCH(int, index);
        QFETCH(int, reserve);
        QFETCH(int, value);
        QFETCH(QString, positionText);
        QFETCH(int, positionY);
        QFETCH(int, markerY);
        QFETCH(QString, tip);
        QFETCH(QStringList, status);
        // Gain and slot must be set before the constructor runs, as no updateDisplay() follows.
        GenericAmp::setAutoReserveGain(reserve);
        digitalVelion4(glb_data.ha1, index);
        VCPositionIndicator indicator(holder.get(), 0);
        QSlider *slider = sliderOf(indicator);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 30);
        QCOMPARE(slider->value(), value);
        QCOMPARE(slider->tickInterval(), 3);
        QCOMPARE(slider->toolTip(), tip);
        QCOMPARE(label(indicator, "label_VC_Pos")->text(), positionText);
        QCOMPARE(label(indicator, "label_VC_Pos")->geometry(), QRect(-4, positionY, 40, 16));
        QCOMPARE(label(indicator, "label_VC_Range")->text(), QString(" -30"));
        QCOMPARE(label(indicator, "label_UseGain")->text(), QString("-----"));
        QCOMPARE(label(indicator, "label_UseGain")->geometry(), QRect(36, markerY, 70, 16));
        QCOMPARE(label(indicator, "label_UseGain")->toolTip(),
            QString("Requested Reserve Gain Position: -%1 dB\n\n"
                    "Ziderazi will put the fitting at this position on the VC.")
                .arg(reserve));
        // The whole list is compared, so a position within the range must report nothing, even
        // with the reserve gain beyond it.
        QCOMPARE(screens->statusTexts, status);
        if (index == 3 && reserve == 6)
            QVERIFY(!saveScreenshot(indicator, "vcpositionindicator_middle").isEmpty());
    }

    // A position the configuration lacks reads -2 steps (-6 dB): above the top.
    void aPositionAboveTheTop()
    {
        digitalVelion4(glb_data.ha1, 0);
        // Removed after the setup, which always writes a position.
        glb_data.ha1.configMap[21].remove("VC_Pos");
        VCPositionIndicator indicator(holder.get(), 0);
        QCOMPARE(sliderOf(indicator)->value(), 0);
        // Two steps above the top are +6 dB; only the tooltip shows this, as the slider stops at
        // 0.
        QCOMPARE(sliderOf(indicator)->toolTip(), sliderTip(6, 6, 30));
        QCOMPARE(label(indicator, "label_VC_Pos")->text(), QString("Max "));
        QCOMPARE(screens->statusTexts, QStringList { "VC Position: above maximum" });
    }

    // An analog 30 dB control has steps below 1 dB: no tick interval.
    void anAnalogControlRoundsItsSteps()
    {
        digitalVelion4(glb_data.ha1, 5);
        glb_data.ha1.set_a_config_short("VC_Mode", 0);
        glb_data.ha1.set_a_config_short("VC_AnalogRange", 2);
        VCPositionIndicator indicator(holder.get(), 0);
        QCOMPARE(sliderOf(indicator)->maximum(), 30);
        // The step of 30/31 dB is cut to 0 here, while the position below is rounded: 4.8 dB
        // becomes 5, not 4.
        QCOMPARE(sliderOf(indicator)->tickInterval(), 0);
        // 5 steps of 30/31 dB are 4.8 dB.
        QCOMPARE(sliderOf(indicator)->value(), 5);
        QCOMPARE(label(indicator, "label_VC_Pos")->text(), QString("-5 "));
    }

    // A disabled control whose range reads 0 (no step size) shows 0 of 30
    // without ticks and explains only on the slider.
    void aDisabledControl()
    {
        digitalVelion4(glb_data.ha1, 5);
        glb_data.ha1.set_a_config_short("VC_Enable", 0);
        glb_data.ha1.configMap[21].remove("VC_DigitalStepSize");
        VCPositionIndicator indicator(holder.get(), 0);
        QSlider *slider = sliderOf(indicator);
        QCOMPARE(slider->maximum(), 30);
        // The slot still holds position 5, which a disabled control ignores.
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->tickInterval(), 0);
        QCOMPARE(slider->toolTip(), QString("VC is disabled."));
        for (const char *name : { "label_VC_Pos", "label_VC_Range", "label_UseGain" }) {
            QCOMPARE(label(indicator, name)->text(), QString());
            // The built-in form gives these labels tooltips, so empty ones prove that they were
            // cleared.
            QCOMPARE(label(indicator, name)->toolTip(), QString());
        }
        QCOMPARE(label(indicator, "label_VC_topOfControl")->text(), QString());
        QVERIFY(!saveScreenshot(indicator, "vcpositionindicator_disabled").isEmpty());
    }

    // The second side reads the second slot.
    void theSecondSideReadsSlotOne()
    {
        digitalVelion4(glb_data.ha2, 3);
        VCPositionIndicator indicator(holder.get(), 1);
        // The first slot has no instrument here, so the 9 dB (3 steps of 3 dB) can only come from
        // the second.
        QCOMPARE(sliderOf(indicator)->value(), 9);
        // cleanup() resets the first slot only, so this case empties the second itself.
        simulate(glb_data.ha2, -1);
    }

private:
    UiScratchFolder scratch;
    std::unique_ptr<RecordingScreens> screens;
    std::unique_ptr<QWidget> holder;

    static QSlider *sliderOf(VCPositionIndicator &indicator)
    {
        auto *slider = indicator.findChild<QSlider *>("VCPosSlider");
        // QVERIFY returns without a value and cannot be used in a function that returns a pointer;
        // qFatal ends the run instead of handing a null pointer to the cases.
        if (!slider)
            qFatal("no slider");
        return slider;
    }
    // The name must match the label's object name exactly; a renamed label ends the run with the
    // missing name in the message.
    static QLabel *label(VCPositionIndicator &indicator, const char *name)
    {
        auto *found = indicator.findChild<QLabel *>(name);
        if (!found)
            qFatal("no label %s", name);
        return found;
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(VCPositionIndicatorTest)
#include "vcpositionindicator_test.moc"
