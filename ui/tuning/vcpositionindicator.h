#ifndef UI_TUNING_VCPOSITIONINDICATOR_H
#define UI_TUNING_VCPOSITIONINDICATOR_H

#include <QWidget>

class GenericAmp;
class QLabel;
class QSlider;
class Ui_VCPositionIndicator;

// The volume control of one slot's instrument (side 0 ha1, any other side
// ha2), read only: its total range, the position last read from the
// instrument and the reserve-gain position a quick fit aims at, on a disabled
// slider with labels and tool tips.
class VCPositionIndicator : public QWidget
{
    Q_OBJECT

public:
    VCPositionIndicator(QWidget *parent, int side);
    ~VCPositionIndicator() override;

    // Shows or hides the indicator by the instrument's family and refreshes
    // it when shown.
    void updateVisibility();
    // Refreshes the content, whatever the visibility.
    void updateDisplay();

private:
    void setupForm(const QString &fileName);
    void refreshIndicator();
    void showDisabledVc();
    void showEnabledVc();
    void limitPosition();
    void setSliderRange(float step);
    void placeReserveGainLabel();
    void placePositionLabel();

    qint16 vcRange = 0;
    qint16 vcPosition = 0;
    qint16 reserveGain = 0;
    GenericAmp &amp;
    Ui_VCPositionIndicator *ui = nullptr;
    QSlider *slider = nullptr;
    QLabel *labelRange = nullptr;
    QLabel *labelPosition = nullptr;
    QLabel *labelUseGain = nullptr;
    QLabel *labelTop = nullptr;
};

#endif
