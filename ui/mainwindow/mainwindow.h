#ifndef UI_MAINWINDOW_MAINWINDOW_H
#define UI_MAINWINDOW_MAINWINDOW_H

#include <QMainWindow>

#include "app/screenservices.h"

class Audiogram;
class HelpAssistant;
class Instrument;
class Noah;
class patientPersonalInfo;
class QProgressBar;
class QStackedWidget;

// The top-level window of krt: the stack of screens, the status bar and the
// start and end of a session with the program.
class MainWindow : public QMainWindow, public ScreenServices {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // What the code below the screens asks of them (mainwindowservices.cpp).
    bool information(const QString &key, const QString &title, const QString &text,
                     bool offerDontShow) override;
    bool warning(const QString &key, const QString &title, const QString &text, bool offerDontShow,
                 Over over = Over::Window) override;
    bool critical(const QString &key, const QString &title, const QString &text,
                  bool offerDontShow) override;
    int question(const QString &key, const QString &title, const QString &text, bool offerDontShow,
                 bool withCloseButton, const QString &yesText, const QString &noText,
                 const QString &extraText = QString(), const QString &acceptText = QString()) override;
    void statusMessage(const QString &text, int durationMs) override;
    std::unique_ptr<ProgressSink> progress(const QString &text, int minimum, int maximum) override;
    int currentPage() override;
    void refreshClientList() override;
    int clientGender() override;
    QString clientBirthDay() override;
    bool anyModelSelected() override;
    QString familyModelText(int side) override;
    QStringList microphoneResponse(const QString &name) override;
    QStringList telecoilResponse(const QString &name) override;
    QStringList receiverResponse(const QString &name) override;
    QString modelNameForId(int modelId) override;
    int ampTypeForId(int modelId) override;
    QString microphoneNameForId(int modelId) override;
    QString receiverNameForId(int modelId) override;
    bool isModelIdKnown(int modelId) override;
    void applyCouplerTypes(int slot) override;
    void instrumentWritten(int slot) override;

    patientPersonalInfo *patientScreen() const;
    Instrument *instrumentScreen() const;
    // The stored cloud sessions of a typed serial number for one ear of a
    // simulated pair (mainwindowcloud.cpp).
    void retrieveDataSimulateKD(const QString &serial, short side);
    Noah *noahBinding() const { return noah; }
    // The status bar's one progress bar, driven by every ProgressBar.
    QProgressBar *progressDisplay() const { return databaseProgressBar; }

    // What the client and audiogram pages use of the window.
    Audiogram *audiogramScreen() const;
    // Slot 0 drives the left ear ("leftear-position" holds "left").
    bool isLeftEarFirst = true;
    bool windowMinimized = false;
    void setAudiogramChanged(bool changed);
    bool audiogramChanged() const { return unsavedAudiogram; }
    void setTitlePatientName(const QString &name);
    void confirmLeavePage(const QString &pageName);
    void setOpenActionText(int screen);
    void setSaveActionText(int screen);
    void highLightButton(int screen);
    void disableMainMenuButtonsBeforeDetect();
    void resetUndoHistory();

signals:
    // Every screen redraws or relabels itself.
    void refreshScreenNeeded();

public slots:
    void updateStatusBarMessage(const QString &message, int durationMsecs);
    void enableMainButtonsBeforeDetect();
    void updateWindowTitle();
    void when_butDemographicInfo_clicked();
    void when_butAudiogram_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readPreferences();
    void restoreWindowGeometry();
    void saveWindowGeometry();
    QWidget *messageParent(Over over);

    HelpAssistant *helpAssistant = nullptr;
    Noah *noah = nullptr;
    QStackedWidget *mainScreen = nullptr;
    QProgressBar *databaseProgressBar = nullptr;
    patientPersonalInfo *patientPage = nullptr;
    Audiogram *audiogramPage = nullptr;
    Instrument *instrumentPage = nullptr;
    bool unsavedAudiogram = false;
    QString patientName;
};

// The one main window; set by its constructor before any screen is built.
extern MainWindow *glb_mainWindow;

#endif
