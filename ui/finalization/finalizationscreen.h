#ifndef UI_FINALIZATION_FINALIZATIONSCREEN_H
#define UI_FINALIZATION_FINALIZATIONSCREEN_H

#include <QWidget>

#include "ui/widgets/fittingpage.h"

class Finalization;
class Ui_FinalizationScreen;

// The last page of a fitting: one finalization page per slot side by side, the
// link of both sides for configuration choices, the print of the fitting
// report and the permanent write, which writes and locks the live instruments
// and then saves the session to the cloud, NOAH or the database.
class FinalizationScreen : public QWidget, public FittingPage
{
    Q_OBJECT

public:
    explicit FinalizationScreen(QWidget *parent);
    ~FinalizationScreen() override;

    void installEventFilters(QObject *filter);
    void updatePromptControls();

    // While set, a configuration choice on one page is applied to both
    // instruments of the same family.
    bool linked = false;

signals:
    void repopulateConfigs();

public slots:
    void on_btnPrint_clicked();
    void on_butWriteHa_clicked();
    void on_butWriteDb_clicked();
    void displaySideProperly();
    void writeToAllDevices();
    void displayNewValues();
    void on_btnLink_clicked();
    void on_btnUnLink_clicked();
    void toggleDisableWriteButtons();
    void synchronizedNotification(bool forceCheck) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the permanent write did, for its status text.
    struct WriteOutcome {
        int written = 0;
        int failed = 0;
    };
    enum class Store { Saved, NoClient, Failed };

    WriteOutcome writeLiveSlots();
    bool sendToCloud();
    Store storeSession();
    Store storeInNoah(bool retryWithClient);
    void showNoahWriteMessage(int result);
    void showNoahStoreMessage(int result);
    void reportPermanentWrite(const WriteOutcome &outcome, Store store);
    static bool anyLive();

    Ui_FinalizationScreen *ui;
    Finalization *slot0Page;
    Finalization *slot1Page;
};

#endif
