/*
 * Moves the main window between its pages and sets which of its buttons and menu actions can be
 * used. Next and Prev look only at the recorded current page and call the main window's own button
 * slots; show() is where a new page is recorded and the stack switched. The order of the pages is
 * written out twice, in next() and in prev(), so a page added to one needs its counterpart in the
 * other. Button states come from one table, read by column, and the session mode picks the column
 * before detection.
 */
#include "ui/mainwindow/pagenavigation.h"

#include <QAction>
#include <QPushButton>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

namespace
{

bool isNoahMode()
{
    return glb_data.dbType() == 999;
}

// The page of the family's data log: the event logs share one, the Velion16
// object's log and the usage log have their own; none for a family without a
// log.
int dataLogPageOf(int ampType)
{
    switch (familyValues(ampType).dataLog) {
    case DataLogKind::events:
        return PageDataLog;
    case DataLogKind::object:
        return PageVelion16Log;
    case DataLogKind::usage:
        return PageCalderLog;
    case DataLogKind::none:
        break;
    }
    // A negative result means no log; showDataLog() tests for it before it shows a page.
    return -1;
}

bool hasSharedDataLog(int ampType)
{
    return dataLogPageOf(ampType) == PageDataLog;
}

// Cadmo, Miravo or Velion8 in either slot; the pages of Velion16 and Calder
// logs are not stepped through.
bool dataLogAvailable()
{
    return hasSharedDataLog(glb_data.ha1.ampType()) || hasSharedDataLog(glb_data.ha2.ampType());
}

// What each button-state slot does to each object, by column:
// A enableMainButtonsBeforeDetect in mode 555, B the same in modes 999 and 777,
// C disableMainMenuButtonsBeforeDetect in mode 555, D the same in mode 999,
// E the same in every other mode, F enableMainButtonsAfterDetect,
// G disableMainButtonsAfterDetect. Words: on, off, down, up, hidden.
struct ButtonState {
    // The object name given in the .ui form, by which applyButtonStates() finds the button or
    // action at run time. A renamed widget must be renamed here too, as the compiler does not
    // check it.
    const char *object;
    // One cell for each Column value, in that order. A cell may hold several words separated by
    // spaces, applied from left to right; a cell without words leaves the object as it is.
    const char *columns[7];
};

const ButtonState buttonStates[] = {
    { "btnPatientInformation", { "", "", "off", "off", "off", "", "" } },
    { "btnFitting", { "", "", "off", "off", "off", "", "" } },
    { "btnCounseling", { "", "", "off", "off", "off", "", "" } },
    { "btnFinalization", { "", "", "off", "off", "off", "", "" } },
    { "btnClient", { "down", "", "down", "", "", "", "" } },
    { "actionDemographic_Info", { "", "", "", "hidden", "", "", "" } },
    { "btnAudiogram", { "on up", "on up", "off", "", "", "on", "" } },
    { "actionAudiogram", { "", "", "off", "", "", "", "" } },
    { "btnInstrument", { "on up", "on up", "off", "", "", "on", "" } },
    { "actionInstrument_Selection", { "on", "on", "off", "", "", "on", "" } },
    { "btnPrefitting", { "", "", "off", "off", "", "on", "off" } },
    { "actionPre_Fitting", { "", "", "off", "off", "", "on", "off" } },
    { "btnTuning", { "", "", "off", "off", "", "on", "off" } },
    { "actionTuning", { "", "", "off", "off", "", "on", "off" } },
    { "btnAdjustments", { "", "", "off", "off", "", "on", "off" } },
    { "actionAdjustments", { "", "", "off", "off", "", "on", "off" } },
    { "btnDatalogging", { "", "", "off", "off", "", "", "" } },
    { "actionData_Logging", { "", "", "off", "off", "", "on", "off" } },
    { "btnFinalization_2", { "", "", "off", "off", "", "on", "off" } },
    { "actionFinalization", { "", "", "off", "off", "", "on", "off" } },
    { "actionPrev_Page", { "", "", "off", "off", "", "on", "off" } },
    { "actionNext_Page", { "", "", "off", "off", "", "on", "off" } },
    { "actionPlay_Sounds", { "", "", "off", "off", "", "on", "off" } },
    { "actionOpen", { "on", "", "off", "", "", "", "" } },
    { "actionSave", { "on", "", "off", "", "", "", "" } },
};

// The values index ButtonState::columns, so their order must stay that of the letters A to G:
// EnableBefore555 is 0 and reads A, DisableAfter is 6 and reads G. A new column also needs a
// larger array and a cell in the rows that use it.
enum Column {
    EnableBefore555,
    EnableBeforeNoahCloud,
    Disable555,
    DisableNoah,
    DisableOther,
    EnableAfter,
    DisableAfter
};

// Both casts give null for a null object, so a name not found in the window is passed over
// silently. For a button, "on up" first enables it and then raises it; "down" and "up" do nothing
// to an action, and "hidden" does nothing to a button.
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
            // setDown() changes only the look of the button; no clicked signal is sent, so no page
            // change follows.
            button->setDown(word == "down");
        } else if (word == "hidden" && action) {
            // No word makes an action visible again, so a hidden one stays hidden as far as this
            // table goes.
            action->setVisible(false);
        }
    }
}

} // namespace

// Only references are kept, so the window and its form must outlive this object.
PageNavigation::PageNavigation(MainWindow &window, Ui_MainWindow &ui)
    : window(window)
    , ui(ui)
{
}

// Going from pre-fitting to tuning leaves previousPage at pre-fitting and currentPage at tuning.
// The old page has to be saved before it is overwritten.
void PageNavigation::show(int page)
{
    previousPage = currentPage;
    currentPage = page;
    ui.mainScreen->setCurrentIndex(page);
}

// One step of history is kept. previousPage is not changed here, so after going back both fields
// name the same page and a second call stays there.
void PageNavigation::goBack()
{
    currentPage = previousPage;
    ui.mainScreen->setCurrentIndex(currentPage);
}

// The first slot's log page, or the second slot's when the first slot's
// family keeps no log: beside an instrument without a log the other one's
// log still opens.
void PageNavigation::showDataLog()
{
    int page = dataLogPageOf(glb_data.ha1.ampType());
    if (page < 0)
        page = dataLogPageOf(glb_data.ha2.ampType());
    // With no log in either slot nothing is shown and the recorded pages stay as they are.
    if (page >= 0)
        show(page);
}

// next() comes here from the audiogram page and prev() from pre-fitting, so of these two only
// prev() takes the focus branch. The focus has to move before the slot is called, while
// pre-fitting is still the current page.
void PageNavigation::showInstrumentSelectionFromMenu()
{
    if (currentPage == PagePreFitting)
        ui.widgetTopLevelMenuArea->setFocus();
    window.when_butInstrumentSelection_clicked();
}

void PageNavigation::next()
{
    switch (currentPage) {
    case PageClient:
        window.when_butAudiogram_clicked();
        break;
    case PageAudiogram:
        showInstrumentSelectionFromMenu();
        break;
    case PageInstrument:
        window.when_butPreFitting_clicked();
        break;
    case PagePreFitting:
        window.when_butTuning_clicked();
        break;
    case PageTuning:
        window.when_butAdjustment_clicked();
        break;
    case PageAdviser:
        // Must ask the same question as the finalization case of prev(), or Next and Prev would
        // take different ways. One slot with an event log is enough; a pair with only usage logs
        // goes straight to finalization.
        if (dataLogAvailable())
            window.when_butDatalogging_clicked();
        else
            window.when_butFinalization_clicked();
        break;
    // The object and usage log pages are reached through showDataLog() and not by stepping, but
    // Next still has to lead on from them.
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog:
        window.when_butFinalization_clicked();
        break;
    case PageFinalization:
        break;
    // Reached from the blank page at start, among others. A NOAH session begins at the audiogram,
    // as its client button is hidden; other modes begin at the client page.
    default:
        if (isNoahMode())
            window.when_butAudiogram_clicked();
        else
            window.when_butDemographicInfo_clicked();
        break;
    }
}

void PageNavigation::prev()
{
    switch (currentPage) {
    case PageAudiogram:
        window.when_butDemographicInfo_clicked();
        break;
    case PageInstrument:
        window.when_butAudiogram_clicked();
        break;
    case PagePreFitting:
        showInstrumentSelectionFromMenu();
        break;
    case PageTuning:
        window.when_butPreFitting_clicked();
        break;
    case PageAdviser:
        window.when_butTuning_clicked();
        break;
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog:
        window.when_butAdjustment_clicked();
        break;
    case PageFinalization:
        if (dataLogAvailable())
            window.when_butDatalogging_clicked();
        else
            window.when_butAdjustment_clicked();
        break;
    // The client page and the blank page have nothing before them, so Prev does nothing there.
    default:
        break;
    }
}

// The three log pages share one button. A page without a button, such as the blank one, gives
// null, which the caller has to check.
QPushButton *PageNavigation::pageButton(int page) const
{
    switch (page) {
    case PageClient:
        return ui.btnClient;
    case PageAudiogram:
        return ui.btnAudiogram;
    case PageInstrument:
        return ui.btnInstrument;
    case PagePreFitting:
        return ui.btnPrefitting;
    case PageTuning:
        return ui.btnTuning;
    case PageAdviser:
        return ui.btnAdjustments;
    case PageDataLog:
    case PageVelion16Log:
    case PageCalderLog:
        return ui.btnDatalogging;
    case PageFinalization:
        return ui.btnFinalization_2;
    default:
        return nullptr;
    }
}

void PageNavigation::highlight(int page)
{
    // Each button is raised once; PageDataLog stands for all three log pages. The result is used
    // unchecked, so a page listed here must have a case in pageButton().
    for (int shown : { PageClient, PageAudiogram, PageInstrument, PagePreFitting, PageTuning,
             PageAdviser, PageDataLog, PageFinalization })
        pageButton(shown)->setDown(false);
    // For a page without a button all of them stay up.
    if (QPushButton *button = pageButton(page))
        button->setDown(true);
}

// The column is not checked and must be a Column value. The objects are looked up by name on each
// call, through all children of the window.
void PageNavigation::applyButtonStates(int column)
{
    for (const ButtonState &state : buttonStates)
        applyWords(window.findChild<QObject *>(state.object), state.columns[column]);
}

// Any mode other than 555, 999 and 777 leaves the buttons unchanged.
void PageNavigation::enableBeforeDetect()
{
    const int mode = glb_data.dbType();
    if (mode == 555)
        applyButtonStates(EnableBefore555);
    else if (mode == 999 || mode == 777)
        applyButtonStates(EnableBeforeNoahCloud);
}

// Unlike enableBeforeDetect(), this has a column for every mode. Mode 777 falls to DisableOther,
// which turns off only the first four buttons of the table.
void PageNavigation::disableMenuBeforeDetect()
{
    const int mode = glb_data.dbType();
    applyButtonStates(mode == 555 ? Disable555 : mode == 999 ? DisableNoah : DisableOther);
}

void PageNavigation::enableAfterDetect()
{
    applyButtonStates(EnableAfter);
}

// Turns off the steps from pre-fitting onwards with Prev and Next, but leaves the audiogram and
// instrument selection usable, so the user can still go and detect again.
void PageNavigation::disableAfterDetect()
{
    applyButtonStates(DisableAfter);
}
