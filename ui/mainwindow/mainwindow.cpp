#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>

#include <cstdlib>

#include "app/confquery.h"
#include "app/debuglog.h"
#include "app/helpassistant.h"
#include "app/helpcollections.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "app/usersettings.h"
#include "database/backgroundpagecheck.h"
#include "database/databasefunctions.h"
#include "fitting/nl2library.h"
#include "instrument/genericamp.h"
#include "noah/noah.h"
#include "platform/programfolder.h"
#include "ui/dialogs/mediaplayer.h"
#include "ui/mainwindow/databaseactions.h"
#include "ui/mainwindow/languagemenu.h"
#include "ui/mainwindow/pagenavigation.h"
#include "ui/mainwindow/windownoahhost.h"
#include "ui/mainwindow/windowscreenservices.h"
#include "ui/widgets/onscreen.h"
#include "ui_mainwindow.h"

MainWindow *glb_mainWindow = nullptr;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , screenServices(std::make_unique<WindowScreenServices>(*this))
    , ui(new Ui_MainWindow)
{
    // The code below the screens reaches the window from now on.
    glb_data.setScreens(screenServices.get());
    if (glb_data.dbType() == 999) {
        noahHost = std::make_unique<WindowNoahHost>(*this);
        noah = new Noah(this, *noahHost);
    }
    readPreferences();
    placeEars();
    // The window always builds its built-in form, whose stack, actions, menus and
    // buttons the rest of the window works on; no form file replaces it.
    ui->setupUi(this);
    // Each header button clicks the first button of its group.
    connect(ui->btnPatientInformation, &QPushButton::clicked, ui->btnClient, &QPushButton::click);
    connect(ui->btnFitting, &QPushButton::clicked, ui->btnInstrument, &QPushButton::click);
    connect(ui->btnCounseling, &QPushButton::clicked, ui->btnAdjustments, &QPushButton::click);
    connect(ui->btnFinalization, &QPushButton::clicked, ui->btnFinalization_2, &QPushButton::click);
    applyStyleSheet(this, "main.css");
    ui->labelEmptyPageLogo->setStyleSheet(QString());
    ui->labelEmptyPageLogo->setPixmap(QPixmap("style/images/ManufacturerLogo.png"));
    databaseActions = std::make_unique<DatabaseActions>(*this, *ui->mainScreen);
    navigation = std::make_unique<PageNavigation>(*this, *ui);

    glb_data.openDatabase();
    // The database file is brought to the schema once, here. A file it cannot
    // set up now is set up by the next save, which tells why when it cannot.
    static_cast<void>(DatabaseFunctions().createTables());
    removeStaleHelpCollections();
    helpAssistant = new HelpAssistant;
    databaseProgressBar = new QProgressBar(ui->statusbar);
    databaseProgressBar->hide();
    buildLanguageMenu();
    // In the language the user chose.
    reportDataFolderProblem();
    connect(&titleTimer, &platform::ClockTimer::timeout, this, &MainWindow::updateWindowTitle);
    connect(&noahLaunchTimer, &platform::ClockTimer::timeout, this, &MainWindow::LaunchNoah);
    setTitlePatientName(QString());

    glb_mainWindow = this;
    buildScreens();
    connectTitleUpdates();
    connectUndoHistory();
    // The write notice goes once both instruments hold what the slots hold,
    // whatever brought them into step: a write, or a read of the instruments.
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 })
        connect(amp, &GenericAmp::ampDirt, this, &MainWindow::dropWriteNoticeIfDone);
    connect(
        ui->mainScreen, &QStackedWidget::currentChanged, this, &MainWindow::screenChangeRequested);
    connect(ui->menuSize, &QMenu::aboutToShow, this, &MainWindow::enableSizesThatFit);

    ui->actionNoahLink->setVisible(false);
    checkInterfaceAction();
    std::srand(uint(QDateTime::currentMSecsSinceEpoch() % 1000));
    setOpenActionText(PageBlank);
    setSaveActionText(PageBlank);
    openStartPage();
    restoreWindowGeometry();
    // A geometry kept from a larger screen comes back whole on this one, the
    // title bar the window manager puts above it included; a screen too small
    // for the frame around the form's least size shows the window maximised.
    keepOnScreenOrMaximiseWhenShown(*this);
    ui->menuSelect_Theme->menuAction()->setVisible(false);

    // The NAL-NL2 prescription is offered only when its library loads from the
    // program folder; the binding is released again at once.
    glb_data.NL2fitCapable
        = Nl2Library(QString::fromStdString(platform::programFolder())).isLoaded();
    if (glb_data.manufacturerId() == 39) {
        ui->actionRevision_History->setVisible(false);
        ui->actionContents->setVisible(false);
        glb_data.autofitType = 1;
    }
    changesHandled = false;
    hideDatallogingButton();
}

MainWindow::~MainWindow()
{
    // A check still reading the database ends first.
    pageCheck.reset();
    endScreens();
    delete noah;
    noah = nullptr;
    // The player's close destroys it later; the window's children go first.
    if (soundPlayer)
        soundPlayer->close();
    // A window that never saw its close event still ends its help viewer.
    delete helpAssistant;
    // Not looked at: each close that failed is logged, and the program ends.
    static_cast<void>(glb_data.ha1.closeAll());
    static_cast<void>(glb_data.ha2.closeAll());
    delete ui;
    glb_data.setScreens(nullptr);
    // Nothing may reach a window that is gone.
    if (glb_mainWindow == this)
        glb_mainWindow = nullptr;
}

// Slot 0 drives the left ear (side 0) when "leftear-position" says so,
// otherwise the right ear.
void MainWindow::placeEars()
{
    isLeftEarFirst = glb_data.isLeftEarFirst();
    glb_data.ha1.setSide(isLeftEarFirst ? 0 : 1);
    glb_data.ha2.setSide(isLeftEarFirst ? 1 : 0);
}

void MainWindow::readPreferences()
{
    const auto settings = openUserSettings();
    glb_data.themeName = confSetting("theme").trimmed();
    qCDebug(krtDebug) << "Theme Name:" << glb_data.themeName;
    if (glb_data.themeName.isEmpty())
        glb_data.themeName = settings->value("Theme/name").toString();
    if (glb_data.themeName.isEmpty()) {
        glb_data.themeName = "Red Velvet";
        storeUserSetting("Theme/name", glb_data.themeName);
    }
    glb_data.autoLoad = settings->value("Preferences/AutoLoad").toInt();
    glb_data.autoLock = settings->value("Preferences/AutoLock").toInt();
    glb_data.autoDetect = settings->value("Preferences/AutoDetect", 0).toInt();
    glb_data.autoMute = settings->value("Preferences/AutoMute", 0).toInt();
    glb_data.forcePatientID = settings->value("Preferences/ForcePatientID", 0).toInt();
    glb_data.showHelpingMessages = settings->value("Preferences/ShowHelpingMessages", 1).toInt();
    glb_data.showDontShowThisMessageButton
        = settings->value("Preferences/showDontShowThisMessageButton", 1).toInt();
    glb_data.autofitType = settings->value("Preferences/AutofitType", 1).toInt();
    glb_data.tuningDefaultView = settings->value("Preferences/TuningDefaultView", 0).toInt();
    glb_data.interfaceType = settings->value("Preferences/interfaceType").toInt();
    GenericAmp::setAutoReserveGain(settings->value("Preferences/AutoReserveGain", 6).toInt());
    // The NOAHlink programmer is not offered; a stored choice of it falls back.
    if (glb_data.interfaceType == 3)
        glb_data.interfaceType = 0;
}

void MainWindow::checkInterfaceAction()
{
    switch (glb_data.interfaceType) {
    case 0:
    case 1:
        ui->actionHi_Pro_USB->setChecked(true);
        break;
    case 3:
        ui->actionNoahLink->setChecked(true);
        break;
    case 5:
        ui->actionProxel_USB->setChecked(true);
        break;
    default:
        break;
    }
}

// The first page and buttons by mode: NOAH opens on the audiogram, the
// database-check mode and the reduced mode on the client page, the rest on the
// blank page.
void MainWindow::openStartPage()
{
    if (glb_data.dbType() == 999) {
        on_actionAudiogram_triggered();
        disableMainMenuButtonsBeforeDetect();
        enableMainButtonsBeforeDetect();
    } else if (glb_data.dbType() == 555) {
        on_actionDemographic_Info_triggered();
        disableMainMenuButtonsBeforeDetect();
    } else if (glb_data.manufacturerId() == 39) {
        on_actionDemographic_Info_triggered();
        disableMainMenuButtonsBeforeDetect();
        disableMainButtonsAfterDetect();
    }
}

void MainWindow::restoreWindowGeometry()
{
    const auto settings = openUserSettings();
    restoreGeometry(settings->value("MainWindow/geometry").toByteArray());
    restoreState(settings->value("MainWindow/windowState").toByteArray(), 0);
}

void MainWindow::saveWindowGeometry()
{
    storeUserSettings(
        { { "MainWindow/geometry", saveGeometry() }, { "MainWindow/windowState", saveState(0) } });
}

void MainWindow::replaceStatusTip(const QString &text)
{
    const bool earlierShown = ui->statusbar->currentMessage() == statusTip();
    setStatusTip(text);
    if (!text.isEmpty() || earlierShown)
        ui->statusbar->showMessage(text);
}

void MainWindow::updateStatusBarMessage(const QString &message, int durationMsecs)
{
    ui->statusbar->showMessage(message, durationMsecs);
}

void MainWindow::clearChangesHandled()
{
    changesHandled = false;
}

void MainWindow::setAudiogramChanged(bool changed)
{
    unsavedAudiogram = changed;
}

void MainWindow::emitAutoLockToggled()
{
    emit autoLockToggled();
}

void MainWindow::screenChangeRequested(int) { }

void MainWindow::buildLanguageMenu()
{
    languageMenu = std::make_unique<LanguageMenu>(*this, *ui->menuSelect_Language);
    languageMenu->build();
}

void MainWindow::when_language_triggered()
{
    languageMenu->choose(qobject_cast<QAction *>(sender()));
}
QString MainWindow::currentLanguage()
{
    return languageMenu->current();
}
QStringList MainWindow::availableLanguages()
{
    return languageMenu->codes();
}

void MainWindow::changeLanguage(const QString &code)
{
    languageMenu->change(code);
    fitNavigationButtons();
}

void MainWindow::on_actionBackup_triggered()
{
    databaseActions->backup();
}
void MainWindow::on_actionRestore_triggered()
{
    databaseActions->restore();
}
void MainWindow::on_actionImport_client_data_triggered()
{
    databaseActions->importClient();
}
void MainWindow::on_actionExport_client_data_triggered()
{
    databaseActions->exportClient();
}
void MainWindow::on_actionImport_database_from_PWL_triggered()
{
    databaseActions->importPwlDatabase();
}
