/*
 * Turns the volume control's position index into whole dB below maximum and shows it on a slider,
 * with labels placed in proportion along its height. updateVisibility() decides whether the widget
 * shows, and refreshIndicator() then picks the content for an enabled or a disabled control. Both
 * variants first fill the range, position and reserve gain, which the slider and label helpers
 * read afterwards, so the order of calls matters. The instrument is held by reference and queried
 * again on each refresh.
 */
#include "ui/tuning/vcpositionindicator.h"

#include <cmath>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "app/stylesheet.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/widgets/runtimeform.h"
#include "ui_vcpositionindicator.h"

namespace
{

constexpr int messageMs = 5000;
// The moving labels map 0 to the range onto these top edges.
constexpr int scaleTop = 17;
// Value 0 puts a label's top edge at 17, the full range at 17 + 109 = 126.
constexpr int scaleHeight = 109;

} // namespace

VCPositionIndicator::VCPositionIndicator(QWidget *parent, int side)
    : QWidget(parent)
    , amp(glb_data.slot(side))
{
    // Must come first: it sets the slider and label pointers that updateVisibility() may use
    // through the refresh.
    setupForm("vcpositionindicator.ui");
    applyStyleSheet(this, "vcpositionindicator.css");
    updateVisibility();
}

VCPositionIndicator::~VCPositionIndicator()
{
    delete ui;
}

// A run-time form in the style folder replaces the built-in one when it holds
// the slider and the four labels.
void VCPositionIndicator::setupForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    form.bind(slider, "VCPosSlider");
    form.bind(labelRange, "label_VC_Range");
    form.bind(labelPosition, "label_VC_Pos");
    form.bind(labelUseGain, "label_UseGain");
    form.bind(labelTop, "label_VC_topOfControl");
    if (form.finish())
        return;
    // Reached only when the run-time form was not accepted; otherwise ui stays null and the
    // pointers bound above remain in use.
    ui = new Ui_VCPositionIndicator;
    ui->setupUi(this);
    slider = ui->VCPosSlider;
    labelRange = ui->label_VC_Range;
    labelPosition = ui->label_VC_Pos;
    labelUseGain = ui->label_UseGain;
    labelTop = ui->label_VC_topOfControl;
}

// Shown for a model with a volume control of a family that reports its
// position; hidden for the families that do not; any other family leaves the
// indicator as it is.
void VCPositionIndicator::updateVisibility()
{
    if (!amp.hasVolumeControl()) {
        hide();
        return;
    }
    switch (familyValues(amp.ampType()).vcIndicator) {
    case VcIndicator::Shown:
        show();
        refreshIndicator();
        break;
    case VcIndicator::Hidden:
        hide();
        break;
    case VcIndicator::Unchanged:
        break;
    }
}

void VCPositionIndicator::updateDisplay()
{
    refreshIndicator();
}

void VCPositionIndicator::refreshIndicator()
{
    // Type -1 stands for a slot without an instrument; the last content then stays as it is.
    if (amp.ampType() == -1)
        return;
    if (amp.hasVC())
        showEnabledVc();
    else
        showDisabledVc();
}

void VCPositionIndicator::showDisabledVc()
{
    // Texts and tips of an earlier enabled state are removed, so no old reading stays beside the
    // disabled slider.
    labelUseGain->clear();
    labelUseGain->setToolTip(QString());
    slider->setToolTip(tr("VC is disabled."));
    for (QLabel *label : { labelPosition, labelRange }) {
        label->clear();
        label->setToolTip(QString());
    }
    labelTop->clear();
    const float step = amp.getVCStepSizeDb();
    vcRange = qint16(amp.getVCRangeDb());
    // A range of 0 would leave the slider with equal ends, so 30 dB stands in for it.
    if (vcRange == 0)
        vcRange = 30;
    reserveGain = 0;
    vcPosition = 0;
    setSliderRange(step);
}

void VCPositionIndicator::showEnabledVc()
{
    const float step = amp.getVCStepSizeDb();
    vcRange = qint16(amp.getVCRangeDb());
    reserveGain = qint16(GenericAmp::autoReserveGain());
    // Index times step size, rounded to the nearest dB: index 5 with a step of 1.5 dB gives 7.5
    // and so 8, shown as -8.
    vcPosition = qint16(std::lround(amp.getVCPositionIndex() * step));
    labelTop->setText("[dB]");
    labelPosition->setToolTip(tr("Current VC Position"));
    labelRange->setToolTip(tr("The current VC Range"));
    labelUseGain->setText("-----");
    labelUseGain->setToolTip(tr("Requested Reserve Gain Position") + ": -"
        + QString::number(reserveGain) + " dB\n\n"
        + tr("Ziderazi will put the fitting at this position on the VC."));
    // Built before the position is limited, so the tip names the value as read: 35 on a 30 dB
    // range reads -35 here, while the label shows -30.
    slider->setToolTip(tr("Last Read VC Position") + ": " + QString::number(-vcPosition) + " dB.\n"
        + tr("Requested Reserve Gain Position") + ": -" + QString::number(reserveGain) + " dB.\n"
        + tr("Total VC Range") + ": " + QString::number(vcRange) + " dB");
    // The slider and the position label below need the limited value.
    limitPosition();
    setSliderRange(step);
    labelRange->setText(" " + QString::number(-vcRange));
    labelPosition->setText(vcPosition == 0 ? QString("Max ") : QString::number(-vcPosition) + " ");
    // Both placements divide by the range.
    if (vcRange != 0) {
        placeReserveGainLabel();
        placePositionLabel();
    }
}

// A position beyond either end is shown at that end and reported.
void VCPositionIndicator::limitPosition()
{
    if (vcPosition < 0) {
        vcPosition = 0;
        glb_data.screens().statusMessage(tr("VC Position: above maximum"), messageMs);
    }
    if (vcPosition > vcRange) {
        vcPosition = vcRange;
        glb_data.screens().statusMessage(
            tr("VC Position: below expected minimum") + QString(" (-%1 dB)").arg(vcRange),
            messageMs);
    }
}

// Ticks every step up to 30 dB, every 2 dB on a longer control.
void VCPositionIndicator::setSliderRange(float step)
{
    slider->setMinimum(0);
    slider->setMaximum(vcRange);
    slider->setValue(vcPosition);
    slider->setTickInterval(vcRange <= 30 ? int(step) : 2);
}

void VCPositionIndicator::placeReserveGainLabel()
{
    // A reserve gain beyond the range has no place on the scale; its label goes to 138, below the
    // scale's last top edge of 126.
    if (reserveGain > vcRange) {
        labelUseGain->setGeometry(36, 138, 70, 16);
        return;
    }
    // Multiplying before dividing keeps the integer result useful: 10 dB of 30 gives 1090 / 30 =
    // 36, so the top edge is 53, whereas 10 / 30 first would give 0.
    const int q = reserveGain * scaleHeight / vcRange;
    labelUseGain->setGeometry(36, scaleTop + int(q + 0.5), 70, 16);
}

void VCPositionIndicator::placePositionLabel()
{
    // The same scale as the reserve-gain label: position 15 of 30 gives 17 + 54 = 71. Because
    // limitPosition() ran before, the label stays within the scale.
    labelPosition->setGeometry(-4, scaleTop + vcPosition * scaleHeight / vcRange, 40, 16);
}
