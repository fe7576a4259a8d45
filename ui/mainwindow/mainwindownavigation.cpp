// The page slots of the main window that every button, menu action and screen
// uses, handed to the page navigation with each slot's own steps, the titles of
// the pages and the window sizes.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <utility>

#include "app/quilldata.h"
#include "ui/mainwindow/pagenavigation.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/onscreen.h"
#include "ui_mainwindow.h"

// Button and menu slots converge on the when_but slots, so a step placed there, such as closing
// the tuning windows or showing the volume hint, runs for both routes; the menu's Instrument
// Selection takes its own route. The navigation object makes the change and knows the current and
// previous page, which the hint reads afterwards. When the stack reports a new page,
// on_mainScreen_currentChanged moves the button mark to match. The size entries work apart from
// this: enableSizesThatFit decides which can be chosen and resizeTo applies one.
QString MainWindow::screenTitle(int index)
{
    switch (index) {
    case PageClient:
        return tr("Patient Selection Page");
    case PageAudiogram:
        return tr("Patient Audiogram Page");
    case PageInstrument:
        return tr("Instrument Selection Page");
    case PagePreFitting:
        return tr("PreFitting Page");
    case PageTuning:
        return tr("Tuning Page");
    case PageAdviser:
        return tr("Adviser Page");
    // The three log pages share one title, so the title alone does not tell which of them is open.
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog:
        return tr("Dataloging Page");
    case PageFinalization:
        return tr("Finalization Page");
    // PageBlank lands here too, as does -1, the index of an empty stack; the caller gets a null
    // string.
    default:
        return QString();
    }
}

int MainWindow::currentPage()
{
    return ui->mainScreen->currentIndex();
}

void MainWindow::when_butDemographicInfo_clicked()
{
    // With database type 999 the click does nothing; clientGender() likewise asks the NOAH binding
    // instead of the client page for that type.
    if (glb_data.dbType() != 999)
        navigation->show(PageClient);
}

void MainWindow::when_butAudiogram_clicked()
{
    navigation->show(PageAudiogram);
}

// Leaving the tuning page this way closes its windows.
void MainWindow::when_butInstrumentSelection_clicked()
{
    // This test has to come before show(): once the page has changed, current() no longer tells
    // that the tuning page was left, and its two windows would stay open.
    if (navigation->current() == PageTuning) {
        tuningScreen()->deleteConfigEditor();
        tuningScreen()->deleteTrimmerControlMap();
    }
    navigation->show(PageInstrument);
}

void MainWindow::when_butInstrument_clicked()
{
    // Goes through the slot above rather than straight to the navigation, so that the tuning
    // windows are closed on this route as well.
    when_butInstrumentSelection_clicked();
}

void MainWindow::when_butPreFitting_clicked()
{
    navigation->show(PagePreFitting);
    // Has to follow show(), because the message compares previous() with current(). Coming from
    // PageInstrument they now read PageInstrument and PagePreFitting, which lets the hint appear;
    // asked earlier, they would still describe the move before this one.
    VcPosition_HelpingMessage();
}

void MainWindow::when_butTuning_clicked()
{
    navigation->show(PageTuning);
    // The same order as for pre-fitting. Here only a move from PagePreFitting can bring up the
    // hint; arriving from PageAudiogram, for example, stays silent.
    VcPosition_HelpingMessage();
}

void MainWindow::when_butAdjustment_clicked()
{
    navigation->show(PageAdviser);
}
void MainWindow::when_butDatalogging_clicked()
{
    // No page index is given, since there are three log pages; the choice among them is left to
    // the navigation.
    navigation->showDataLog();
}
void MainWindow::when_butFinalization_clicked()
{
    navigation->show(PageFinalization);
}
void MainWindow::when_proxel_on_datalogging_clicked()
{
    navigation->show(PageFinalization);
}
void MainWindow::gotoBlankScreen()
{
    navigation->show(PageBlank);
}
void MainWindow::gotoMostRecentScreen()
{
    navigation->goBack();
}

void MainWindow::on_btnClient_clicked()
{
    when_butDemographicInfo_clicked();
}
void MainWindow::on_btnAudiogram_clicked()
{
    when_butAudiogram_clicked();
}
void MainWindow::on_btnInstrument_clicked()
{
    when_butInstrument_clicked();
}
void MainWindow::on_btnPrefitting_clicked()
{
    when_butPreFitting_clicked();
}
void MainWindow::on_btnTuning_clicked()
{
    when_butTuning_clicked();
}
void MainWindow::on_btnAdjustments_clicked()
{
    when_butAdjustment_clicked();
}
void MainWindow::on_btnDatalogging_clicked()
{
    when_butDatalogging_clicked();
}
void MainWindow::on_btnFinalization_2_clicked()
{
    when_butFinalization_clicked();
}

// A button's release comes before its click: the mark goes back to the page
// shown, and a page change then moves it.
void MainWindow::on_btnClient_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnAudiogram_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnInstrument_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnPrefitting_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnTuning_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnAdjustments_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnDatalogging_released()
{
    highLightButton(navigation->current());
}
void MainWindow::on_btnFinalization_2_released()
{
    highLightButton(navigation->current());
}

void MainWindow::on_actionDemographic_Info_triggered()
{
    when_butDemographicInfo_clicked();
}
void MainWindow::on_actionAudiogram_triggered()
{
    when_butAudiogram_clicked();
}
void MainWindow::on_actionInstrument_Selection_triggered()
{
    // Calls the navigation directly, unlike the neighbouring entries, which reuse the slot of
    // their button.
    navigation->showInstrumentSelectionFromMenu();
}
void MainWindow::on_actionPre_Fitting_triggered()
{
    when_butPreFitting_clicked();
}
void MainWindow::on_actionTuning_triggered()
{
    when_butTuning_clicked();
}
void MainWindow::on_actionAdjustments_triggered()
{
    when_butAdjustment_clicked();
}
void MainWindow::on_actionData_Logging_triggered()
{
    when_butDatalogging_clicked();
}
void MainWindow::on_actionFinalization_triggered()
{
    when_butFinalization_clicked();
}
void MainWindow::on_actionNext_Page_triggered()
{
    navigation->next();
}
void MainWindow::on_actionPrev_Page_triggered()
{
    navigation->prev();
}
void MainWindow::on_mainScreen_currentChanged(int page)
{
    // Follows the stack itself, so the mark is also right when the page changes without a button
    // click.
    highLightButton(page);
}

void MainWindow::highLightButton(int screen)
{
    navigation->highlight(screen);
}
void MainWindow::enableMainButtonsBeforeDetect()
{
    navigation->enableBeforeDetect();
}
void MainWindow::disableMainMenuButtonsBeforeDetect()
{
    navigation->disableMenuBeforeDetect();
}
void MainWindow::enableMainButtonsAfterDetect()
{
    navigation->enableAfterDetect();
}
void MainWindow::disableMainButtonsAfterDetect()
{
    navigation->disableAfterDetect();
}

void MainWindow::showDatallogingButton()
{
    // Only enables the button, which stays visible either way; the menu's Data Logging entry is
    // not touched.
    ui->btnDatalogging->setEnabled(true);
}

void MainWindow::hideDatallogingButton()
{
    ui->btnDatalogging->setEnabled(false);
}

void MainWindow::showPageActionButtons(bool doShow)
{
    // The last entry is the Page menu's own action: hiding it removes the menu from the menu bar,
    // where otherwise an empty menu would remain.
    for (QAction *action : { ui->actionDemographic_Info, ui->actionAudiogram,
             ui->actionInstrument_Selection, ui->actionPre_Fitting, ui->actionTuning,
             ui->actionAdjustments, ui->actionData_Logging, ui->actionFinalization,
             ui->actionNext_Page, ui->actionPrev_Page, ui->menu_Page->menuAction() })
        action->setVisible(doShow);
}

void MainWindow::resizeTo(int width, int height)
{
    // Moving to the corner first gives the new size the whole screen to the right and below.
    // resize() sets the size without the window manager's frame, which is why enableSizesThatFit()
    // has to allow for the frame.
    move(0, 0);
    resize(width, height);
}

// A size that does not fit the available area of the window's screen with the
// window manager's frame around it would put the title bar's buttons or the
// status bar out of reach: its entry is disabled.
void MainWindow::enableSizesThatFit()
{
    const QSize room = roomForWindowBeside(*this);
    // Each size must equal the one its triggered slot passes to resizeTo(), or the check would
    // judge a different window from the one the user gets; action1280_x_1024 uses 1280 by 900 in
    // both places.
    const std::pair<QAction *, QSize> entries[]
        = { { ui->action1024_x_768, { 1024, 768 } }, { ui->action1152_x_864, { 1152, 864 } },
              { ui->action1280_x_1024, { 1280, 900 } }, { ui->action1600_x_900, { 1600, 900 } } };
    // Width and height must both fit, and an exact fit counts. With room for 1440 by 870, the 1024
    // by 768 and 1152 by 864 entries are enabled, 1280 by 900 fails on height and 1600 by 900 on
    // both.
    for (const auto &[action, size] : entries)
        action->setEnabled(size.width() <= room.width() && size.height() <= room.height());
}

void MainWindow::on_action1024_x_768_triggered()
{
    resizeTo(1024, 768);
}
void MainWindow::on_action1152_x_864_triggered()
{
    resizeTo(1152, 864);
}
void MainWindow::on_action1280_x_1024_triggered()
{
    resizeTo(1280, 900);
}
void MainWindow::on_action1600_x_900_triggered()
{
    resizeTo(1600, 900);
}
