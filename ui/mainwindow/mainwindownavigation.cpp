// Moving between the pages of the main window: the page slots that every
// button, menu action and screen uses, Next and Prev, the mark on the current
// page's button, the button states of a session and the window sizes.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QPushButton>

#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "ui/tuning/tuning.h"
#include "ui_mainwindow.h"

using namespace AmpTypeCode;

namespace {

bool isNoahMode()
{
    return glb_data.dbType() == 999;
}

// The page of a data log: Cadmo, Miravo and Velion8 share one, Velion16 and
// Calder have their own; none for another family.
int dataLogPageOf(int ampType)
{
    switch (ampType) {
    case typeCadmo:
    case typeCadmo4:
    case typeVelion8: return PageDataLog;
    case typeVelion16: return PageVelion16Log;
    case typeCalder: return PageCalderLog;
    default: return -1;
    }
}

bool hasSharedDataLog(int ampType)
{
    return dataLogPageOf(ampType) == PageDataLog;
}

// What each button-state slot does to each object, by column:
// A enableMainButtonsBeforeDetect in mode 555, B the same in modes 999 and 777,
// C disableMainMenuButtonsBeforeDetect in mode 555, D the same in mode 999,
// E the same in every other mode, F enableMainButtonsAfterDetect,
// G disableMainButtonsAfterDetect. Words: on, off, down, up, hidden.
struct ButtonState {
    const char *object;
    const char *columns[7];
};

const ButtonState buttonStates[] = {
    {"btnPatientInformation", {"", "", "off", "off", "off", "", ""}},
    {"btnFitting", {"", "", "off", "off", "off", "", ""}},
    {"btnCounseling", {"", "", "off", "off", "off", "", ""}},
    {"btnFinalization", {"", "", "off", "off", "off", "", ""}},
    {"btnClient", {"down", "", "down", "", "", "", ""}},
    {"actionDemographic_Info", {"", "", "", "hidden", "", "", ""}},
    {"btnAudiogram", {"on up", "on up", "off", "", "", "on", ""}},
    {"actionAudiogram", {"", "", "off", "", "", "", ""}},
    {"btnInstrument", {"on up", "on up", "off", "", "", "on", ""}},
    {"actionInstrument_Selection", {"on", "on", "off", "", "", "on", ""}},
    {"btnPrefitting", {"", "", "off", "off", "", "on", "off"}},
    {"actionPre_Fitting", {"", "", "off", "off", "", "on", "off"}},
    {"btnTuning", {"", "", "off", "off", "", "on", "off"}},
    {"actionTuning", {"", "", "off", "off", "", "on", "off"}},
    {"btnAdjustments", {"", "", "off", "off", "", "on", "off"}},
    {"actionAdjustments", {"", "", "off", "off", "", "on", "off"}},
    {"btnDatalogging", {"", "", "off", "off", "", "", ""}},
    {"actionData_Logging", {"", "", "off", "off", "", "on", "off"}},
    {"btnFinalization_2", {"", "", "off", "off", "", "on", "off"}},
    {"actionFinalization", {"", "", "off", "off", "", "on", "off"}},
    {"actionPrev_Page", {"", "", "off", "off", "", "on", "off"}},
    {"actionNext_Page", {"", "", "off", "off", "", "on", "off"}},
    {"actionPlay_Sounds", {"", "", "off", "off", "", "on", "off"}},
    {"actionOpen", {"on", "", "off", "", "", "", ""}},
    {"actionSave", {"on", "", "off", "", "", "", ""}},
};

enum Column { EnableBefore555, EnableBeforeNoahCloud, Disable555, DisableNoah, DisableOther,
              EnableAfter, DisableAfter };

void applyWords(QObject *object, const QString &words)
{
    for (const QString &word : words.split(' ', Qt::SkipEmptyParts)) {
        auto *button = qobject_cast<QPushButton *>(object);
        auto *action = qobject_cast<QAction *>(object);
        if (word == "on" || word == "off") {
            if (button)
                button->setEnabled(word == "on");
            if (action)
                action->setEnabled(word == "on");
        } else if ((word == "down" || word == "up") && button) {
            button->setDown(word == "down");
        } else if (word == "hidden" && action) {
            action->setVisible(false);
        }
    }
}

} // namespace

QString MainWindow::screenTitle(int index)
{
    switch (index) {
    case PageClient: return tr("Patient Selection Page");
    case PageAudiogram: return tr("Patient Audiogram Page");
    case PageInstrument: return tr("Instrument Selection Page");
    case PagePreFitting: return tr("PreFitting Page");
    case PageTuning: return tr("Tuning Page");
    case PageAdviser: return tr("Adviser Page");
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog: return tr("Dataloging Page");
    case PageFinalization: return tr("Finalization Page");
    default: return QString();
    }
}

// Both members are up to date before the stack switches, so the screen being
// shown finds them set in its show event.
void MainWindow::showPage(int page)
{
    previousPage = currentScreen;
    currentScreen = page;
    ui->mainScreen->setCurrentIndex(page);
}

void MainWindow::when_butDemographicInfo_clicked()
{
    if (!isNoahMode())
        showPage(PageClient);
}

void MainWindow::when_butAudiogram_clicked()
{
    showPage(PageAudiogram);
}

// Leaving the tuning page this way closes its windows.
void MainWindow::when_butInstrumentSelection_clicked()
{
    if (currentScreen == PageTuning) {
        tuningScreen()->deleteConfigEditor();
        tuningScreen()->deleteTrimmerControlMap();
    }
    showPage(PageInstrument);
}

void MainWindow::when_butInstrument_clicked()
{
    when_butInstrumentSelection_clicked();
}

void MainWindow::when_butPreFitting_clicked()
{
    showPage(PagePreFitting);
    VcPosition_HelpingMessage();
}

void MainWindow::when_butTuning_clicked()
{
    showPage(PageTuning);
    VcPosition_HelpingMessage();
}

void MainWindow::when_butAdjustment_clicked()
{
    showPage(PageAdviser);
}

void MainWindow::when_butDatalogging_clicked()
{
    int type = glb_data.ha1.ampType();
    if (type == -1)
        type = glb_data.ha2.ampType();
    const int page = dataLogPageOf(type);
    if (page >= 0)
        showPage(page);
}

void MainWindow::when_butFinalization_clicked()
{
    showPage(PageFinalization);
}

void MainWindow::when_proxel_on_datalogging_clicked()
{
    showPage(PageFinalization);
}

void MainWindow::gotoBlankScreen()
{
    showPage(PageBlank);
}

int MainWindow::currentPage()
{
    return ui->mainScreen->currentIndex();
}

void MainWindow::gotoMostRecentScreen()
{
    currentScreen = previousPage;
    ui->mainScreen->setCurrentIndex(currentScreen);
}

void MainWindow::on_btnClient_clicked() { when_butDemographicInfo_clicked(); }
void MainWindow::on_btnAudiogram_clicked() { when_butAudiogram_clicked(); }
void MainWindow::on_btnInstrument_clicked() { when_butInstrument_clicked(); }
void MainWindow::on_btnPrefitting_clicked() { when_butPreFitting_clicked(); }
void MainWindow::on_btnTuning_clicked() { when_butTuning_clicked(); }
void MainWindow::on_btnAdjustments_clicked() { when_butAdjustment_clicked(); }
void MainWindow::on_btnDatalogging_clicked() { when_butDatalogging_clicked(); }
void MainWindow::on_btnFinalization_2_clicked() { when_butFinalization_clicked(); }

// A button's release comes before its click: the mark goes back to the page
// shown, and a page change then moves it.
void MainWindow::on_btnClient_released() { highLightButton(currentScreen); }
void MainWindow::on_btnAudiogram_released() { highLightButton(currentScreen); }
void MainWindow::on_btnInstrument_released() { highLightButton(currentScreen); }
void MainWindow::on_btnPrefitting_released() { highLightButton(currentScreen); }
void MainWindow::on_btnTuning_released() { highLightButton(currentScreen); }
void MainWindow::on_btnAdjustments_released() { highLightButton(currentScreen); }
void MainWindow::on_btnDatalogging_released() { highLightButton(currentScreen); }
void MainWindow::on_btnFinalization_2_released() { highLightButton(currentScreen); }

void MainWindow::on_actionDemographic_Info_triggered() { when_butDemographicInfo_clicked(); }
void MainWindow::on_actionAudiogram_triggered() { when_butAudiogram_clicked(); }

void MainWindow::on_actionInstrument_Selection_triggered()
{
    if (currentScreen == PagePreFitting)
        ui->widgetTopLevelMenuArea->setFocus();
    when_butInstrumentSelection_clicked();
}

void MainWindow::on_actionPre_Fitting_triggered() { when_butPreFitting_clicked(); }
void MainWindow::on_actionTuning_triggered() { when_butTuning_clicked(); }
void MainWindow::on_actionAdjustments_triggered() { when_butAdjustment_clicked(); }
void MainWindow::on_actionData_Logging_triggered() { when_butDatalogging_clicked(); }
void MainWindow::on_actionFinalization_triggered() { when_butFinalization_clicked(); }

// Cadmo, Miravo or Velion8 in either slot; the pages of Velion16 and Calder
// logs are not stepped through.
bool MainWindow::dataLogAvailable() const
{
    return hasSharedDataLog(glb_data.ha1.ampType()) || hasSharedDataLog(glb_data.ha2.ampType());
}

void MainWindow::on_actionNext_Page_triggered()
{
    switch (currentScreen) {
    case PageClient: on_actionAudiogram_triggered(); break;
    case PageAudiogram: on_actionInstrument_Selection_triggered(); break;
    case PageInstrument: on_actionPre_Fitting_triggered(); break;
    case PagePreFitting: on_actionTuning_triggered(); break;
    case PageTuning: on_actionAdjustments_triggered(); break;
    case PageAdviser:
        if (dataLogAvailable())
            on_actionData_Logging_triggered();
        else
            on_actionFinalization_triggered();
        break;
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog: on_actionFinalization_triggered(); break;
    case PageFinalization: break;
    default:
        if (isNoahMode())
            on_actionAudiogram_triggered();
        else
            on_actionDemographic_Info_triggered();
        break;
    }
}

void MainWindow::on_actionPrev_Page_triggered()
{
    switch (currentScreen) {
    case PageAudiogram: on_actionDemographic_Info_triggered(); break;
    case PageInstrument: on_actionAudiogram_triggered(); break;
    case PagePreFitting: on_actionInstrument_Selection_triggered(); break;
    case PageTuning: on_actionPre_Fitting_triggered(); break;
    case PageAdviser: on_actionTuning_triggered(); break;
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog: on_actionAdjustments_triggered(); break;
    case PageFinalization:
        if (dataLogAvailable())
            on_actionData_Logging_triggered();
        else
            on_actionAdjustments_triggered();
        break;
    default: break;
    }
}

void MainWindow::on_mainScreen_currentChanged(int page)
{
    highLightButton(page);
}

QPushButton *MainWindow::pageButton(int page) const
{
    switch (page) {
    case PageClient: return ui->btnClient;
    case PageAudiogram: return ui->btnAudiogram;
    case PageInstrument: return ui->btnInstrument;
    case PagePreFitting: return ui->btnPrefitting;
    case PageTuning: return ui->btnTuning;
    case PageAdviser: return ui->btnAdjustments;
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog: return ui->btnDatalogging;
    case PageFinalization: return ui->btnFinalization_2;
    default: return nullptr;
    }
}

void MainWindow::highLightButton(int screen)
{
    for (int page : {PageClient, PageAudiogram, PageInstrument, PagePreFitting, PageTuning, PageAdviser,
                     PageDataLog, PageFinalization})
        pageButton(page)->setDown(false);
    if (QPushButton *button = pageButton(screen))
        button->setDown(true);
}

void MainWindow::applyButtonStates(int column)
{
    for (const ButtonState &state : buttonStates)
        applyWords(findChild<QObject *>(state.object), state.columns[column]);
}

void MainWindow::enableMainButtonsBeforeDetect()
{
    const int mode = glb_data.dbType();
    if (mode == 555)
        applyButtonStates(EnableBefore555);
    else if (mode == 999 || mode == 777)
        applyButtonStates(EnableBeforeNoahCloud);
}

void MainWindow::disableMainMenuButtonsBeforeDetect()
{
    const int mode = glb_data.dbType();
    applyButtonStates(mode == 555 ? Disable555 : mode == 999 ? DisableNoah : DisableOther);
}

void MainWindow::enableMainButtonsAfterDetect()
{
    applyButtonStates(EnableAfter);
}

void MainWindow::disableMainButtonsAfterDetect()
{
    applyButtonStates(DisableAfter);
}

void MainWindow::showDatallogingButton()
{
    ui->btnDatalogging->setEnabled(true);
}

void MainWindow::hideDatallogingButton()
{
    ui->btnDatalogging->setEnabled(false);
}

void MainWindow::showPageActionButtons(bool doShow)
{
    for (QAction *action : {ui->actionDemographic_Info, ui->actionAudiogram, ui->actionInstrument_Selection,
                            ui->actionPre_Fitting, ui->actionTuning, ui->actionAdjustments,
                            ui->actionData_Logging, ui->actionFinalization, ui->actionNext_Page,
                            ui->actionPrev_Page, ui->menu_Page->menuAction()})
        action->setVisible(doShow);
}

void MainWindow::resizeTo(int width, int height)
{
    move(0, 0);
    resize(width, height);
}

void MainWindow::on_action1024_x_768_triggered() { resizeTo(1024, 768); }
void MainWindow::on_action1152_x_864_triggered() { resizeTo(1152, 864); }
void MainWindow::on_action1280_x_1024_triggered() { resizeTo(1280, 900); }
void MainWindow::on_action1600_x_900_triggered() { resizeTo(1600, 900); }
