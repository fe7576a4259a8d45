#ifndef UI_PREFITTING_PREFITTINGSCREEN_H
#define UI_PREFITTING_PREFITTINGSCREEN_H

#include <QWidget>

#include "ui/widgets/fittingpage.h"

class PreFitting;
class Ui_PreFittingScreen;
class VCPositionIndicator;

// Page 4 of the main window: the pre-fitting panels of slot 0 (left column) and
// slot 1 (right column) with their volume-control indicators, the ear labels,
// the prescription indicator and "Undo All Changes". The screen keeps no data of
// its own; it forwards the window's refresh requests to both panels.
class PreFittingScreen : public QWidget, public FittingPage
{
    Q_OBJECT

public:
    explicit PreFittingScreen(QWidget *parent = nullptr);
    ~PreFittingScreen() override;

    void showOrHideComboReceivers();
    void showOrHideTipTypeControls();
    void refreshAfterLoad();
    void showCouplerChange() override;
    void showTipChange(bool device1) override;
    // side 0 the indicator or panel of slot 0, any other side that of slot 1.
    VCPositionIndicator *volumeIndicator(int side) const;
    PreFitting *panel(int side) const;

public slots:
    void updateGraphs();
    void updateDataAfterLoadKD(bool device1);
    void displaySideProperly();
    void updatePrescriptionIndicator();
    void resetProgramsEnvironmentalAdjustments();
    void disableUndoButton(bool isDisabled) override;
    void installEventFilters(QObject *qMain);
    void synchronizedNotification(bool forceNewCheck = false) override;
    void updateAfterRead();
    void displayNewValues();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_butUndoAll_clicked();

private:
    void connectSignals();
    void layOutColumns();

    VCPositionIndicator *indicator1 = nullptr;
    VCPositionIndicator *indicator2 = nullptr;
    PreFitting *panel1 = nullptr;
    PreFitting *panel2 = nullptr;
    Ui_PreFittingScreen *form;
};

#endif
