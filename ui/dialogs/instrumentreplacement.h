#ifndef UI_DIALOGS_INSTRUMENTREPLACEMENT_H
#define UI_DIALOGS_INSTRUMENTREPLACEMENT_H

#include <QDialog>

class QAbstractButton;
class QKeyEvent;
class Ui_InstrumentReplacement;

// Asks, for each slot whose connected instrument has replaced the one of the
// session NOAH launched (same model, other serial number), whether the slot
// keeps the instrument's settings or takes the session's. The answers go to
// the main window's NOAH binding; the dialog ends through OK only.
class InstrumentReplacement : public QDialog
{
    Q_OBJECT

public:
    explicit InstrumentReplacement(QWidget *parent = nullptr);
    ~InstrumentReplacement() override;

    // Group titles from the slots' ears, both groups off, the warnings by the
    // automatic-writing preference; centred on the desktop.
    void setEarLabels();
    // Slot 0 (setInfo1) or slot 1 (setInfo2) was replaced: its group is offered
    // with both serial numbers.
    void setInfo1(const QString &sessionSerialNumber);
    void setInfo2(const QString &sessionSerialNumber);
    // With one slot replaced, the description names its ear.
    void setDifferenceMessages();
    void centerOnScreen(bool onDesktop);

public slots:
    void enableOrDisableApplyButton();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_radioButHA1_clicked();
    void on_radioButSession1_clicked();
    void on_radioButHA2_clicked();
    void on_radioButSession2_clicked();

private:
    Ui_InstrumentReplacement *ui;
};

#endif
