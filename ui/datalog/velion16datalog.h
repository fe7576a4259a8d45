#ifndef UI_DATALOG_VELION16DATALOG_H
#define UI_DATALOG_VELION16DATALOG_H

#include <array>

#include <QWidget>

#include "ui/datalog/freqweartimes.h"
#include "ui/datalog/piewidget.h"
#include "ui/datalog/volumecontrolsettings.h"

class GenericAmp;
class Ui_velion16datalog;

// The data-logging page of the Velion16 family: battery life, a histogram of
// wearing sessions, the loudness of the user's environment, the average
// volume-control setting and the running time of each program, read from the
// instrument of the side the selector names each time the page is shown.
class velion16datalog : public QWidget
{
    Q_OBJECT

public:
    explicit velion16datalog(QWidget *parent = nullptr);
    ~velion16datalog() override;

    void fillSideCombo();
    void retrieveDataLog();
    void fetchDataLogValues();
    void displayDataLog();

    PieWidget pieProgramUsage;
    FreqWearTimes wearTimesGraph;
    FreqWearTimes environmentGraph;
    VolumeControlSettings vcSettingsGraph;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_comboBoxLRdevice_currentIndexChanged(int index);
    void on_buttReadDL_clicked();
    void on_buttResetDL_clicked();

private:
    // Slot 0 when the selector's text holds slot 0's side name.
    GenericAmp &shownAmp() const;

    int batteryChanges = 0;
    int batteryLifeAverage = 0;
    std::array<int, 8> runtimeBins {};
    int runtimeSinceReset = 0;
    // Per sound level (50, 60, 70, 80, 90 dB) the percent of each program.
    std::array<std::array<int, 5>, 5> environmentPercent {};
    std::array<int, 5> vcAverage {};
    std::array<int, 5> programRuntime {};
    bool showGuard = false;
    bool languageGuard = false;
    Ui_velion16datalog *ui;
};

#endif
