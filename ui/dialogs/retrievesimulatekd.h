#ifndef UI_DIALOGS_RETRIEVESIMULATEKD_H
#define UI_DIALOGS_RETRIEVESIMULATEKD_H

#include <QDialog>

class Ui_RetrieveSimulateKD;

// Asks for the serial number whose stored cloud sessions a simulated pair is to
// show on one ear, checks its form and its model letter, stores it as the
// simulated instrument's serial number and hands it to the main window's
// retrieval. Kept by its pre-fitting panel and shown without modality.
class RetrieveSimulateKD : public QDialog
{
    Q_OBJECT

public:
    explicit RetrieveSimulateKD(QWidget *parent = nullptr);
    ~RetrieveSimulateKD() override;

    // The ear asked for: 0 left, 1 right.
    void setSide(short side);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void takeSerialNumber();
    void on_lineSN_textEdited(const QString &text);
    bool validatedSN_Format(const QString &serial);
    void setUIside();

private:
    void refuse(const QString &text);

    Ui_RetrieveSimulateKD *ui;
    short requestedSide = -1;
    // 1 for the instrument of slot 0, 2 for that of slot 1.
    short uiSide = -1;
};

#endif
