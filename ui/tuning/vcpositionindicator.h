#ifndef UI_TUNING_VCPOSITIONINDICATOR_H
#define UI_TUNING_VCPOSITIONINDICATOR_H

#include <QWidget>

class GenericAmp;

// The volume-control position of one slot's instrument (side 0 ha1, any other
// side ha2). This first form decides only whether it shows; its slider and
// labels grow here.
class VCPositionIndicator : public QWidget {
    Q_OBJECT

public:
    VCPositionIndicator(QWidget *parent, int side);

    void updateVisibility();
    void updateDisplay();

private:
    GenericAmp &amp;
};

#endif
