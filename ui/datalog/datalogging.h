#ifndef UI_DATALOG_DATALOGGING_H
#define UI_DATALOG_DATALOGGING_H

#include <QStringList>
#include <QWidget>

#include "instrument/eventdatalog.h"
#include "ui/datalog/freqweartimes.h"
#include "ui/datalog/piewidget.h"
#include "ui/datalog/volumecontrolsettings.h"

class GenericAmp;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Ui_DataLogging;

// The data-logging page of the families with an event log (Cadmo, Miravo,
// Velion8): it reads the log of the side its combo box names whenever it is
// shown or the side changes, decodes and checks it, and shows the accepted
// events as a filterable list, the time per program as a pie, histograms of
// wearing times and volume-control positions, and the totals. Its button clears
// the instrument's log after a question.
class DataLogging : public QWidget
{
    Q_OBJECT

public:
    explicit DataLogging(QWidget *parent = nullptr);
    ~DataLogging() override;

    // The read flow: read, decode, check, count and show.
    void retrieveDataLog();
    void fillSideCombo();
    // The display line and the type of each accepted event; each rejected one
    // is logged.
    QStringList eventLines(QList<int> *types = nullptr) const;
    // The decoded log of the side read last.
    const EventDataLog &decodedLog() const { return log; }

    PieWidget pieProgramUsage;
    FreqWearTimes wearTimesGraph;
    VolumeControlSettings vcPositionsGraph;

public slots:
    void on_resetAllPB_clicked();
    void on_cbFilterPushButtons_clicked();
    void on_cbFilterPowerOn_clicked();
    void on_cbFilterVolumeControl_clicked();
    void on_cbFilterLowBattery_clicked();
    void on_cbFilterAll_clicked();
    void restoreEventFilterState();
    void updateData();
    void on_comboBoxLeftOrRight_currentIndexChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);
    void handleShow();
    // The slot the combo box names: slot 0 when its text holds slot 0's side.
    GenericAmp &shownAmp() const;
    bool namesSlot0() const;
    QList<QCheckBox *> eventFilters() const;
    void showTotals(double onTimeHours);
    void showCharts();

    EventDataLog log;
    bool showGuard = false;
    bool languageGuard = false;
    QString slot0SideName;
    QString slot1SideName;
    // False while a form file of the style folder stands in for the form.
    bool builtInForm = true;
    Ui_DataLogging *ui;
};

#endif
