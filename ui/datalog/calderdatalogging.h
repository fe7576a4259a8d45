#ifndef UI_DATALOG_CALDERDATALOGGING_H
#define UI_DATALOG_CALDERDATALOGGING_H

#include <QWidget>

class GenericAmp;
class QCheckBox;
class QLineEdit;
class Ui_CalderDatalogging;

// The data-logging page of the Calder family: usage, battery, the sixteen most
// recent usage entries and per program the average volume, ambient noise and
// gain-to-noise gradient of the side the selector names. Read reads both
// slots' logs; Reset All clears the shown side's log after a question.
class CalderDatalogging : public QWidget
{
    Q_OBJECT

public:
    explicit CalderDatalogging(QWidget *parent = nullptr);
    ~CalderDatalogging() override;

    // Reads the log of every slot that holds an instrument, then shows it.
    void readDataLogs();

public slots:
    void updateData();
    void resetData();
    void set_readDatalogPB_text();
    void clearBoxes();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_cbFilterAll_clicked();
    void on_cbFilterUsage_clicked();
    void on_cbFilterUsageBuffer_clicked();
    void on_cbFilterBatteryLife_clicked();
    void on_cbFilterVANoise_clicked();
    void on_comboBoxLeftOrRight_currentIndexChanged(int index);
    void restoreEventFilterState();
    void on_resetBatteryPB_clicked();
    void on_resetUsagePB_clicked();
    void on_resetUsageBufferPB_clicked();
    void on_resetVolAmbientPB_clicked();
    void on_resetAllPB_clicked();
    void on_readDatalogPB_clicked();

private:
    void fillSideCombo();
    int shownSlot() const;
    GenericAmp &shownAmp() const;
    QList<QCheckBox *> groupFilters() const;
    QList<QLineEdit *> usageFields() const;
    QList<QLineEdit *> batteryFields() const;
    QList<QWidget *> volumeLabels() const;
    void enableFields(const QList<QLineEdit *> &fields, bool enabled);
    void fillUsageList(const QHash<QString, int> &log);
    void removeUsageList();

    QString slot0SideName;
    QString slot1SideName;
    Ui_CalderDatalogging *ui;
};

#endif
