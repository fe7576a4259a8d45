#include "ui/mainwindow/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>

#include "app/confquery.h"
#include "app/helpassistant.h"
#include "app/helpcollections.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "app/usersettings.h"
#include "cloud/tidewell.h"
#include "database/databasefunctions.h"
#include "fitting/nl2library.h"
#include "noah/noah.h"
#include "platform/programfolder.h"
#include "ui/audiogram/audiogram.h"
#include "ui/instrument/instrument.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgbox.h"

MainWindow *glb_mainWindow = nullptr;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    glb_data.setScreens(this);
    if (glb_data.dbType() == 999)
        noah = new Noah(this);
    readPreferences();

    mainScreen = new QStackedWidget(this);
    mainScreen->setObjectName("mainScreen");
    auto *emptyPage = new QLabel(mainScreen);
    emptyPage->setObjectName("mainScreen_EmptyPage");
    emptyPage->setAlignment(Qt::AlignCenter);
    emptyPage->setPixmap(QPixmap("style/images/ManufacturerLogo.png"));
    mainScreen->addWidget(emptyPage);
    setCentralWidget(mainScreen);
    statusBar()->setObjectName("statusbar");
    databaseProgressBar = new QProgressBar(statusBar());
    databaseProgressBar->hide();
    setWindowTitle(glb_data.appTitle);
    resize(1280, 860);
    applyStyleSheet(this, "main.css");

    glb_data.openDatabase();
    // Every construction brings the database file to the schema.
    DatabaseFunctions schema;
    removeStaleHelpCollections();
    helpAssistant = new HelpAssistant;
    // The NAL-NL2 prescription is offered only when its library loads from the
    // program folder; the binding is released again at once.
    glb_data.NL2fitCapable = Nl2Library(QString::fromStdString(platform::programFolder())).isLoaded();
    glb_mainWindow = this;
    isLeftEarFirst = confSetting("leftear-position").contains("left", Qt::CaseInsensitive);
    patientPage = new patientPersonalInfo(this);
    mainScreen->addWidget(patientPage);
    audiogramPage = new Audiogram(this);
    mainScreen->addWidget(audiogramPage);
    instrumentPage = new Instrument(this);
    mainScreen->addWidget(instrumentPage);
    restoreWindowGeometry();
}

MainWindow::~MainWindow()
{
    // A window that never saw its close event still ends its help viewer.
    delete helpAssistant;
    glb_data.ha1.closeAll();
    glb_data.ha2.closeAll();
    glb_data.setScreens(nullptr);
}

QWidget *MainWindow::messageParent(Over)
{
    return this;
}

patientPersonalInfo *MainWindow::patientScreen() const
{
    return patientPage;
}

Audiogram *MainWindow::audiogramScreen() const
{
    return audiogramPage;
}

Instrument *MainWindow::instrumentScreen() const
{
    return instrumentPage;
}

void MainWindow::setAudiogramChanged(bool changed)
{
    unsavedAudiogram = changed;
}

void MainWindow::setTitlePatientName(const QString &name)
{
    patientName = name;
    updateWindowTitle();
}

void MainWindow::updateWindowTitle()
{
    setWindowTitle(patientName.trimmed().isEmpty() ? glb_data.appTitle : glb_data.appTitle + " - " + patientName);
}

// Without an undo history there is no unsaved fitting work to offer saving.
void MainWindow::confirmLeavePage(const QString &) {}

void MainWindow::setOpenActionText(int) {}

void MainWindow::setSaveActionText(int) {}

void MainWindow::highLightButton(int) {}

void MainWindow::enableMainButtonsBeforeDetect() {}

void MainWindow::disableMainMenuButtonsBeforeDetect() {}

void MainWindow::resetUndoHistory() {}

void MainWindow::when_butDemographicInfo_clicked()
{
    if (glb_data.dbType() != 999)
        mainScreen->setCurrentIndex(PageClient);
}

void MainWindow::when_butAudiogram_clicked()
{
    mainScreen->setCurrentIndex(PageAudiogram);
}

void MainWindow::updateStatusBarMessage(const QString &message, int durationMsecs)
{
    statusBar()->showMessage(message, durationMsecs);
}

void MainWindow::readPreferences()
{
    const auto settings = openUserSettings();
    glb_data.themeName = confSetting("theme").trimmed();
    qDebug() << "Theme Name:" << glb_data.themeName;
    if (glb_data.themeName.isEmpty())
        glb_data.themeName = settings->value("Theme/name").toString();
    if (glb_data.themeName.isEmpty()) {
        glb_data.themeName = "Red Velvet";
        settings->setValue("Theme/name", glb_data.themeName);
    }
    glb_data.autoLoad = settings->value("Preferences/AutoLoad").toInt();
    glb_data.autoLock = settings->value("Preferences/AutoLock").toInt();
    glb_data.autoDetect = settings->value("Preferences/AutoDetect", 0).toInt();
    glb_data.autoMute = settings->value("Preferences/AutoMute", 0).toInt();
    glb_data.forcePatientID = settings->value("Preferences/ForcePatientID", 0).toInt();
    glb_data.showHelpingMessages = settings->value("Preferences/ShowHelpingMessages", 1).toInt();
    glb_data.showDontShowThisMessageButton =
        settings->value("Preferences/showDontShowThisMessageButton", 1).toInt();
    glb_data.autofitType = settings->value("Preferences/AutofitType", 1).toInt();
    glb_data.tuningDefaultView = settings->value("Preferences/TuningDefaultView", 0).toInt();
    glb_data.interfaceType = settings->value("Preferences/interfaceType").toInt();
    // The NOAHlink programmer is not offered; a stored choice of it falls back.
    if (glb_data.interfaceType == 3)
        glb_data.interfaceType = 0;
}

void MainWindow::restoreWindowGeometry()
{
    const auto settings = openUserSettings();
    restoreGeometry(settings->value("MainWindow/geometry").toByteArray());
    restoreState(settings->value("MainWindow/windowState").toByteArray(), 0);
}

void MainWindow::saveWindowGeometry()
{
    const auto settings = openUserSettings();
    settings->setValue("MainWindow/geometry", saveGeometry());
    settings->setValue("MainWindow/windowState", saveState(0));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (glb_data.dbType() == 777) {
        Tidewell tidewell;
        tidewell.sendXMLfilesFromDb();
    }
    const QString text = tr("%1 Are you sure you want to exit the application?").arg(QString());
    const int answer = MsgBox::question(tr("Information"), this, tr("Exit"), text, false, true,
                                        MsgBox::tr("Yes"), MsgBox::tr("No"));
    if (answer != MsgBox::Yes) {
        event->ignore();
        return;
    }
    saveWindowGeometry();
    delete helpAssistant;
    helpAssistant = nullptr;
    event->accept();
    QApplication::quit();
}
