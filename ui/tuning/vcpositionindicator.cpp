#include "ui/tuning/vcpositionindicator.h"

#include "app/quilldata.h"

VCPositionIndicator::VCPositionIndicator(QWidget *parent, int side)
    : QWidget(parent)
    , amp(side == 0 ? glb_data.ha1 : glb_data.ha2)
{
    updateVisibility();
}

// Shown for a model with a volume control of a family that reports its
// position; hidden for the families that do not.
void VCPositionIndicator::updateVisibility()
{
    if (!amp.hasVolumeControl()) {
        hide();
        return;
    }
    switch (amp.ampType()) {
    case 2: case 5: case 6: case 7: case 8: case 9: case 10: case 16:
    case 18: case 19: case 20: case 21: case 23: case 1001:
        show();
        updateDisplay();
        break;
    case 100: case 1000:
        hide();
        break;
    default:
        break;
    }
}

void VCPositionIndicator::updateDisplay()
{
    update();
}
