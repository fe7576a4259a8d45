// The overall-gain sliders of the tuning screen: position 0 is the loudest
// matrix gain the model allows, each step one raw step (1 dB) quieter; linked
// halves move together and keep their difference.
#include "ui/tuning/tuning.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/slotedit.h"
#include "ui_tuning.h"

namespace
{

// The highest raw matrix gain of the catalogue.
constexpr int highestMatrixGain = 47;

// The model's ceiling for the current program's input; 0 without one.
int ceilingOf(const GenericAmp &amp)
{
    const QHash<QString, QString> &ceilings = amp.isTelecoilProgram(-2)
        ? glb_data.telecoilMatrixGainCeilings
        : glb_data.matrixGainCeilings;
    return ceilings.value(amp.getModelFamilyAndName()).toInt();
}

int sliderValueOf(int side, int ceiling)
{
    return glb_data.slotEdit(side).overallGain() - ceiling;
}

QString gainLabel(int value)
{
    return value == 0 ? QString("Max") : QString::number(-value) + " dB";
}

} // namespace

void Tuning::setSliderProperties()
{
    const int ceilings[2] = { ceilingOf(glb_data.ha1), ceilingOf(glb_data.ha2) };
    for (int ceiling : ceilings)
        Log("matrix.log", 4) << ceiling;
    showSlider(0, ceilings[0]);
    showSlider(1, ceilings[1]);
}

void Tuning::setSliderProperties1()
{
    setSliderOfSide(0);
}

void Tuning::setSliderProperties2()
{
    setSliderOfSide(1);
}

void Tuning::setSliderOfSide(int side)
{
    const int ceiling = ceilingOf(glb_data.slot(side));
    Log("matrix.log", 4) << ceiling;
    showSlider(side, ceiling);
}

void Tuning::slidersUpdate()
{
    showSlider(0, ceilingOf(glb_data.ha1));
    showSlider(1, ceilingOf(glb_data.ha2));
}

// The range of the program the side shows, its gain and its label. Showing
// never changes the gain: the slider tells nobody, so that a gain the range
// cannot hold stays what it is rather than go back to the slot clamped.
void Tuning::showSlider(int side, int ceiling)
{
    QSlider *slider = side == 0 ? ui->vcSlider1 : ui->vcSlider2;
    const int value = sliderValueOf(side, ceiling);
    {
        const QSignalBlocker blocker(slider);
        slider->setRange(0, highestMatrixGain - ceiling);
        slider->setValue(value);
    }
    (side == 0 ? ui->sliderPos1 : ui->sliderPos2)->setText(gainLabel(value));
    sliderOffset = ui->vcSlider1->sliderPosition() - ui->vcSlider2->sliderPosition();
}

void Tuning::on_vcSlider1_sliderMoved(int)
{
    followOtherSlider(0);
}

void Tuning::on_vcSlider2_sliderMoved(int)
{
    followOtherSlider(1);
}

// While the handle is dragged only the positions and labels move.
void Tuning::followOtherSlider(int leader)
{
    QSlider *own = leader == 0 ? ui->vcSlider1 : ui->vcSlider2;
    QSlider *other = leader == 0 ? ui->vcSlider2 : ui->vcSlider1;
    QLabel *ownLabel = leader == 0 ? ui->sliderPos1 : ui->sliderPos2;
    QLabel *otherLabel = leader == 0 ? ui->sliderPos2 : ui->sliderPos1;
    if (linked && other->isEnabled()) {
        other->setSliderPosition(leader == 0 ? own->sliderPosition() - sliderOffset
                                             : own->sliderPosition() + sliderOffset);
        sliderOffset = ui->vcSlider1->sliderPosition() - ui->vcSlider2->sliderPosition();
        otherLabel->setText(gainLabel(other->sliderPosition()));
    }
    ownLabel->setText(gainLabel(own->sliderPosition()));
}

void Tuning::on_vcSlider1_actionTriggered(int)
{
    followOtherSliderAction(0);
}

void Tuning::on_vcSlider2_actionTriggered(int)
{
    followOtherSliderAction(1);
}

// A step, a page or a release: the other slider takes the new value too, so
// its instrument's gain follows.
void Tuning::followOtherSliderAction(int leader)
{
    QSlider *own = leader == 0 ? ui->vcSlider1 : ui->vcSlider2;
    QSlider *other = leader == 0 ? ui->vcSlider2 : ui->vcSlider1;
    if (!linked || !other->isEnabled())
        return;
    const int position
        = leader == 0 ? own->sliderPosition() - sliderOffset : own->sliderPosition() + sliderOffset;
    other->setSliderPosition(position);
    other->setValue(position);
    sliderOffset = ui->vcSlider1->sliderPosition() - ui->vcSlider2->sliderPosition();
}

void Tuning::on_vcSlider1_valueChanged(int)
{
    changeGain(0);
}

void Tuning::on_vcSlider2_valueChanged(int)
{
    changeGain(1);
}

void Tuning::changeGain(int side)
{
    GenericAmp &amp = glb_data.slot(side);
    QSlider *slider = side == 0 ? ui->vcSlider1 : ui->vcSlider2;
    sliderOffset = ui->vcSlider1->sliderPosition() - ui->vcSlider2->sliderPosition();
    (side == 0 ? ui->sliderPos1 : ui->sliderPos2)->setText(gainLabel(slider->value()));
    glb_data.slotEdit(side).setOverallGain(ceilingOf(amp) + slider->value());
}
