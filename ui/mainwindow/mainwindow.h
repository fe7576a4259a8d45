#ifndef UI_MAINWINDOW_MAINWINDOW_H
#define UI_MAINWINDOW_MAINWINDOW_H

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "app/screenservices.h"
#include "platform/clocktimer.h"
#include "ui/tuning/undo.h"

class Adjustment;
class Audiogram;
class DatabaseActions;
class FinalizationScreen;
class FittingPage;
class HelpAssistant;
class Instrument;
class LanguageMenu;
class MediaPlayer;
class Noah;
class PageNavigation;
class patientPersonalInfo;
class Preferences;
class PreFittingScreen;
class QAction;
class QProgressBar;
class QPushButton;
class QResizeEvent;
class Tuning;
class Ui_MainWindow;
class UndoStackDisplay;
class BackgroundPageCheck;
class WindowNoahHost;
class WindowScreenServices;

// The top-level window of krt: the navigation bar, the stack of screens, the
// menus and the status bar, and the start and end of a session with the
// program. It owns the screen services of the code below the screens and the
// host of the NOAH binding.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The page shown (MainScreenIndex), as the stack shows it.
    int currentPage();

    // The language in use, the languages offered, and the change that NOAH
    // asks for, handed to the language menu.
    QString currentLanguage();
    QStringList availableLanguages();
    void changeLanguage(const QString &code);

    // The screens, typed, by their page of the stack (mainwindowscreens.cpp).
    patientPersonalInfo *patientScreen() const;
    Audiogram *audiogramScreen() const;
    Instrument *instrumentScreen() const;
    PreFittingScreen *preFittingScreen() const;
    Adjustment *adviserScreen() const;
    Tuning *tuningScreen() const;
    FinalizationScreen *finalizationScreen() const;
    // The screen of the page when it is a page of the fitting.
    FittingPage *fittingPage(int page) const;

    // The stored cloud sessions of a typed serial number for one ear of a
    // simulated pair (mainwindowcloud.cpp).
    void retrieveDataSimulateKD(const QString &serial, short side);
    // Offers the sessions retrieved for that serial number and side.
    void loadSessionSimulateKD(const QString &serial, short whichSide);
    // The cloud sessions retrieved for an ear (0 left, 1 right) of the
    // connected instruments.
    void openCloudSession(short ear);
    Noah *noahBinding() const { return noah; }
    // The status bar's one progress bar, driven by every ProgressBar.
    QProgressBar *progressDisplay() const { return databaseProgressBar; }
    // The title of a page (MainScreenIndex); empty for the blank page.
    static QString screenTitle(int index);
    // Slot 0 drives the left ear ("leftear-position" holds "left"), as
    // construction read it; the screens use this copy.
    bool isLeftEarFirst = true;
    // The edit history of both instruments.
    Undo undo;
    // The window was minimised at its last state change.
    bool windowMinimized = false;
    // The next page change asks about unsaved data again.
    void clearChangesHandled();
    // The session database cannot be read, for the reason given
    // (FailureReason): the user hears it once, with the file and where the
    // restore is.
    void tellUnreadableDatabase(const QString &reason);
    // A restore may replace the database file: the check of its pages ends,
    // and a damage found after it is told again.
    void prepareForRestore();
    // Where the restore is in the menus, on a line of its own; empty where
    // the menus do not offer it.
    QString restoreMenuPath() const;

    void setAudiogramChanged(bool changed);
    bool audiogramChanged() const { return unsavedAudiogram; }
    // The status line's note of the client shown before gives way
    // (clearStatusNote).
    void setTitlePatientName(const QString &name);
    // The status tip that asks for the instruments to be written after a
    // change of their parameters (mainwindowtitle.cpp).
    void showWriteNotice();
    // The status line's note of what was done gives way, to a client switch or
    // a language switch; the write notice stays while an instrument lacks a
    // change.
    void clearStatusNote();
    // The write notice goes once both instruments hold every change, as a
    // write or a read leaves them.
    void dropWriteNoticeIfDone();
    // The user's own folder for database copies, made for the user only.
    QString backupFolder() const;
    // The window's status tip, which the status line shows while the pointer
    // is on no control of its own; the line shows a new one at once, and no
    // longer the one replaced.
    void replaceStatusTip(const QString &text);
    // The client name that the title shows.
    QString patientNameInTitle() const { return titlePatientName; }
    void confirmLeavePage(const QString &pageName);
    void setOpenActionText(int screen);
    void setSaveActionText(int screen);
    void resetUndoHistory();
    // Records a change of the instruments' parameters; with refresh the
    // screens then show the values anew (mainwindowundo.cpp).
    void pushUndo(bool refresh);
    // Takes both instruments back to the start of the undo history.
    void undoAll();
    // Fits the navigation buttons' texts and widths to the window width.
    void fitNavigationButtons();

    // The unsaved fitting data (0 nothing, 1 to 7 by where and which slot) and
    // its text, empty when nothing is unsaved (mainwindowleave.cpp,
    // mainwindowtitle.cpp).
    int unsavedDataState();
    QString unsavedDataMessage();
    // The unsaved-data message with any unsaved audiogram and client details.
    QString unsavedWorkMessage();
    // The user answered the question about the current changes already.
    bool isChangesHandled() const;
    void setChangesHandled(bool handled);
    // NOAH asks the module to close (mainwindowclose.cpp).
    void exitRequestedByNoah();
    // Hands the stack descriptions to the undo-stack window.
    void publishUndoStack(const QStringList &entries);

signals:
    void myResizeEvent(QResizeEvent *event);
    void instrumentChanged();
    // Every screen redraws or relabels itself.
    void refreshScreenNeeded();
    void populateUndoStack(const QStringList &undoStackStrings);
    void autoLockToggled();

public slots:
    void updateStatusBarMessage(const QString &message, int durationMsecs);
    // The start-up steps that wait for the event loop (mainwindowstartup.cpp):
    // the default programming interface, the NOAH session, and the version
    // check and upgrade of the database, which a restore runs as well.
    void openSelectInstrumentMenu();
    void LaunchNoah();
    void UpdateDatabaseSlot();
    void updateDatabase();
    void updateWindowTitle();
    void emitAutoLockToggled();
    // A language entry of the View menu.
    void when_language_triggered();
    void screenChangeRequested(int index);
    // The screens show the instruments' values anew (mainwindowundo.cpp).
    void displayNewValues();
    // The undo buttons and actions follow the stacks (mainwindowundoactions.cpp).
    void setEnableUndoButtons();
    void on_action_Undo_triggered();
    void on_action_Redo_triggered();
    void on_action_UndoStack_triggered();

    // The File menu (mainwindowsaving.cpp).
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionSave_New_Session_triggered();
    void on_action_Print_triggered();
    void on_actionPrint_Preview_triggered();
    void on_action_Exit_triggered();

    // The volume-control warning and the helping messages
    // (mainwindowmessages.cpp).
    void VC_Control_Message(int which_side, QWidget *parent);
    void VcPosition_HelpingMessage();
    void FinalizationSaveStateMessage();
    void PreFittingHelpingMessage();
    // A write or a read of the slots that failed, named by the ear each slot
    // drives; nothing when neither failed.
    void reportUnwrittenInstruments(bool slot0, bool slot1);
    void reportUnreadInstruments(bool slot0, bool slot1);
    void InstrumentDetectVarnellEgVcMessage();

    // Page changes, handed to the page navigation (mainwindownavigation.cpp).
    void when_butDemographicInfo_clicked();
    void when_butAudiogram_clicked();
    void when_butInstrumentSelection_clicked();
    void when_butInstrument_clicked();
    void when_butPreFitting_clicked();
    void when_butTuning_clicked();
    void when_butAdjustment_clicked();
    void when_butDatalogging_clicked();
    void when_butFinalization_clicked();
    void when_proxel_on_datalogging_clicked();
    void gotoBlankScreen();
    void gotoMostRecentScreen();
    void highLightButton(int screen);

    // Which navigation buttons and page actions a session offers.
    void enableMainButtonsBeforeDetect();
    void disableMainMenuButtonsBeforeDetect();
    void enableMainButtonsAfterDetect();
    void disableMainButtonsAfterDetect();
    void showDatallogingButton();
    void hideDatallogingButton();
    void showPageActionButtons(bool doShow);

    // The programming interface for the next detection (mainwindowpreferences.cpp).
    void on_actionHi_Pro_USB_triggered();
    void on_actionProxel_USB_triggered();
    void on_actionNoahLink_triggered();

    void mousePressEvent(QMouseEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The start-up work of every show (mainwindowstartup.cpp).
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Reached from the form by name.
    void on_btnClient_clicked();
    void on_btnAudiogram_clicked();
    void on_btnInstrument_clicked();
    void on_btnPrefitting_clicked();
    void on_btnTuning_clicked();
    void on_btnAdjustments_clicked();
    void on_btnDatalogging_clicked();
    void on_btnFinalization_2_clicked();
    void on_btnClient_released();
    void on_btnAudiogram_released();
    void on_btnInstrument_released();
    void on_btnPrefitting_released();
    void on_btnTuning_released();
    void on_btnAdjustments_released();
    void on_btnDatalogging_released();
    void on_btnFinalization_2_released();
    void on_actionDemographic_Info_triggered();
    void on_actionAudiogram_triggered();
    void on_actionInstrument_Selection_triggered();
    void on_actionPre_Fitting_triggered();
    void on_actionTuning_triggered();
    void on_actionAdjustments_triggered();
    void on_actionData_Logging_triggered();
    void on_actionFinalization_triggered();
    void on_actionNext_Page_triggered();
    void on_actionPrev_Page_triggered();
    void on_mainScreen_currentChanged(int page);
    void on_action1024_x_768_triggered();
    void on_action1152_x_864_triggered();
    void on_action1280_x_1024_triggered();
    void on_action1600_x_900_triggered();
    // The Tools menu's database maintenance, handed to the database actions.
    void on_actionBackup_triggered();
    void on_actionRestore_triggered();
    void on_actionImport_client_data_triggered();
    void on_actionExport_client_data_triggered();
    void on_actionImport_database_from_PWL_triggered();
    // The themes (mainwindowpreferences.cpp).
    void on_actionIcy_triggered();
    void on_actionBlue_Glass_triggered();
    void on_actionRed_Velvet_triggered();
    void on_actionGrueBleen_triggered();
    void on_actionPreferences_triggered();
    void on_actionPlay_Sounds_triggered();
    // The Help menu (mainwindowhelp.cpp).
    void on_actionContents_triggered();
    void on_actionRevision_History_triggered();
    void on_actionAbout_Instruments_triggered();
    void on_actionAbout_triggered();

private:
    void readPreferences();
    void reportDataFolderProblem();
    void checkEveryDatabasePage();
    void placeEars();
    void buildScreens();
    void endScreens();
    void addScreen(QWidget *screen);
    void checkInterfaceAction();
    void openStartPage();
    void restoreWindowGeometry();
    void saveWindowGeometry();
    void resizeTo(int width, int height);
    void enableSizesThatFit();
    void connectTitleUpdates();
    QString slotTitleSegment(int slot) const;
    QString writeNotice() const;
    // Given, and an instrument lacks a change it asks to write.
    bool writeNoticeHolds() const;
    void saveBeforeLeaving(bool database, bool instruments);
    void noClientMessage();
    void saveSessionWithConfirmation();
    void printFittingReport();
    void runExitSequence();
    void noahLaunchMessage(const QString &key, const QString &title, const QString &text);
    void connectUndoHistory();
    // The trimmer map and the knobs show the configuration an undo or a redo
    // restored.
    void showRestoredTrimmers();
    void buildLanguageMenu();
    void chooseInterface(QAction *chosen, int code);
    void storeTheme(const QString &name);
    static QString helpPage(int page);
    QString instrumentIdentity(int slot) const;

    // Registered in glb_data from the first line of the construction to the
    // last of the destruction.
    std::unique_ptr<WindowScreenServices> screenServices;
    HelpAssistant *helpAssistant = nullptr;
    std::unique_ptr<DatabaseActions> databaseActions;
    std::unique_ptr<LanguageMenu> languageMenu;
    std::unique_ptr<PageNavigation> navigation;
    // The binding ends before its host.
    std::unique_ptr<WindowNoahHost> noahHost;
    Noah *noah = nullptr;
    QProgressBar *databaseProgressBar = nullptr;
    QString titlePatientName;
    // The write notice was given and not yet dropped.
    bool writeNoticeGiven = false;
    // The check of every page of the database after the first show.
    std::unique_ptr<BackgroundPageCheck> pageCheck;
    bool unreadableDatabaseTold = false;
    bool unsavedAudiogram = false;
    Ui_MainWindow *ui;
    platform::ClockTimer titleTimer;
    // Starts the NOAH session once the window is shown in NOAH mode.
    platform::ClockTimer noahLaunchTimer;
    bool changesHandled = false;
    // Made at the first use of the undo-stack action.
    QPointer<UndoStackDisplay> undoStackDisplay;
    // The sound player while it is open; it destroys itself when closed.
    QPointer<MediaPlayer> soundPlayer;
    // The Preferences window of the last opening.
    QPointer<Preferences> preferencesDialog;
};

// The one main window; set by its constructor before any screen is built.
extern MainWindow *glb_mainWindow;

#endif
