// The fitting adviser's screen: construction, showing and hiding, the program
// choice, the response graphs, the mute buttons, the write button and the
// status indicators of both columns.
#include "ui/adjustment/adjustment.h"

#include <QLocale>
#include <QMouseEvent>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/binauralselection.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/refusedswitch.h"
#include "ui/widgets/slotindicators.h"
#include "ui_adjustment.h"

namespace
{

const QStringList graphLevels { "50", "90" };

// Cuts the locale name at its underscore, so "de_DE" gives "de"; a name without one, such as "C",
// is returned whole.
QString systemLanguageCode()
{
    const QString name = QLocale::system().name();
    const int underscore = name.indexOf('_');
    return underscore < 0 ? name : name.left(underscore);
}

} // namespace

// The form has to be set up first, because the graphs are built on its frames and the indicators
// on its stacks. The advice file is read before the trees are filled from its tables. ampTypeKey
// gets its value only in showEvent, which therefore fills the trees again.
Adjustment::Adjustment(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Adjustment())
{
    setupForm();
    applyStyleSheet(this, "adjustment.css");
    graphLeft = new TuningGraph(ui->frameAdjustmentLeft, "Adjustment", 0);
    graphRight = new TuningGraph(ui->frameAdjustmentRight, "Adjustment", 1);
    for (QLabel *note : { ui->labelNotifyDb1Left, ui->labelNotifyDb1Right, ui->labelNotifyDb2Left,
             ui->labelNotifyDb2Right })
        note->hide();
    graphLeft->setMinimumHeight(50);
    graphRight->setMinimumHeight(50);
    for (int slot : { 0, 1 })
        indicators[slot]
            = new SlotIndicators(glb_data.slot(slot), this, SlotIndicators::sideStacks(*ui, slot));
    readFittingAdvice("fitting-advice_" + systemLanguageCode() + ".xml");
    fillAdviceTrees();
    // The apply buttons are in view but stay disabled until a solution is chosen in the suggestion
    // tree.
    setApplyButtons(true, false);
    ui->treeSituation->hide();
    if (auto *window = qobject_cast<MainWindow *>(parent)) {
        connect(window, &MainWindow::refreshScreenNeeded, this, &Adjustment::displaySideProperly);
        connect(window, &MainWindow::autoLockToggled, this, &Adjustment::toggleDisableWriteButtons);
    }
}

Adjustment::~Adjustment()
{
    delete ui;
}

// An amptype of -1 marks a slot without an instrument.
bool Adjustment::isPresent(int slot)
{
    return glb_data.slot(slot).ampType() != -1;
}

void Adjustment::disableUndoButton(bool disable)
{
    ui->butUndo->setDisabled(disable);
}

void Adjustment::installEventFilters(QObject *filter)
{
    for (QWidget *stack : { ui->stackedWidgetStatusDbLeft, ui->stackedWidgetStatusDbRight,
             ui->stackedWidgetStatusHaLeft, ui->stackedWidgetStatusHaRight })
        stack->installEventFilter(filter);
}

bool Adjustment::isWindowActive() const
{
    return glb_mainWindow && !glb_mainWindow->windowMinimized && glb_mainWindow->isActiveWindow();
}

// Brings the page up to date with the instruments each time it is shown. A minimized main window,
// or a selection that mixes a simulated and a live side, ends the work early and leaves the page
// as it was.
void Adjustment::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (glb_mainWindow && glb_mainWindow->windowMinimized)
        return;
    if (!binauralSelectionAllowsPage(tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either simulated "
               "or live, but not mixed.")))
        return;
    // Slot 0 gives the amptype if it is present, otherwise slot 1. The key must be set before
    // fillAdviceTrees, which looks up the observations under it.
    ampTypeKey = QString::number(glb_data.slot(isPresent(0) ? 0 : 1).ampType());
    fillProgramChoice();
    fillAdviceTrees();
    refreshIndicators();
    showColumns();
    // This has to follow showColumns, which decides whether the two single buttons are visible.
    ui->butBoth->setVisible(ui->butLeft->isVisible() && ui->butRight->isVisible());
    // Refilling the list loses the choice, so the active program is set again. Setting it from
    // code does not emit activated, so no program change follows from it.
    ui->comboChooseProgram->setCurrentIndex(glb_data.slot(isPresent(0) ? 0 : 1).getActiveProgram());
    displaySideProperly();
    if (glb_mainWindow)
        glb_mainWindow->setEnableUndoButtons();
    graphLeft->resize(size());
    graphRight->resize(size());
    ui->btnWriteToDevice->setEnabled(!glb_data.autoLock);
    placeWriteButton();
    if (glb_mainWindow) {
        glb_mainWindow->setOpenActionText(PageAdviser);
        glb_mainWindow->setSaveActionText(PageAdviser);
        if (parentWidget())
            resize(ui->tabPrograms->width(), parentWidget()->height());
    }
}

// The names of the slot with more programs; on a tie slot 1's.
void Adjustment::fillProgramChoice()
{
    ui->comboChooseProgram->clear();
    // With 4 programs in ha1 and 2 in ha2, slot 0's four names are listed, so the longer list can
    // be reached in full. An index may therefore be too high for the other slot, which
    // on_comboChooseProgram_activated checks.
    GenericAmp &named
        = glb_data.slot(glb_data.ha1.getProgramCount() > glb_data.ha2.getProgramCount() ? 0 : 1);
    named.buildProgramNames();
    ui->comboChooseProgram->addItems(named.getProgramNames(named.getProgramCount()));
}

// A simulated instrument keeps its graph, database state and apply button, but not the instrument
// state and mute widgets, which need a live one. An empty slot shows none of them.
void Adjustment::showColumns()
{
    for (int slot = 0; slot < 2; ++slot) {
        const bool present = isPresent(slot);
        const bool live = present && !glb_data.slot(slot).noLiveInstrument;
        QWidget *frame = slot == 0 ? ui->frameAdjustmentLeft : ui->frameAdjustmentRight;
        QWidget *area = slot == 0 ? ui->gridWidgetMiddleLeft : ui->gridWidgetMiddleRight;
        QWidget *database
            = slot == 0 ? ui->stackedWidgetStatusDbLeft : ui->stackedWidgetStatusDbRight;
        QWidget *apply = slot == 0 ? ui->butLeft : ui->butRight;
        for (QWidget *widget : { frame, area, database, apply })
            widget->setVisible(present);
        // The casts give the list one element type; the stacks and the button have different
        // classes, from which none could be deduced.
        for (QWidget *widget : { static_cast<QWidget *>(slot == 0 ? ui->stackedWidgetStatusHaLeft
                                                                  : ui->stackedWidgetStatusHaRight),
                 static_cast<QWidget *>(
                     slot == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2),
                 static_cast<QWidget *>(slot == 0 ? ui->butMute1 : ui->butMute2) })
            widget->setVisible(live);
        if (present) {
            ui->btnWriteToDevice->setToolTip(tr("Write"));
            ui->btnWriteToDevice->setStatusTip(tr("Write"));
        }
    }
}

// With a live instrument the write button stands after its spacer.
void Adjustment::placeWriteButton()
{
    // One live instrument in either slot is enough to show the button.
    const bool live = (isPresent(0) && !glb_data.ha1.noLiveInstrument)
        || (isPresent(1) && !glb_data.ha2.noLiveInstrument);
    QHBoxLayout *row = ui->horizontalLayoutTopMiddle;
    if (QSpacerItem *spacer = ui->spacerBeforeWrite) {
        // The row owns the spacer it holds, the screen the one it keeps aside.
        if (!spacerOutOfRow) {
            // removeItem hands the spacer over without deleting it, so the unique_ptr can own it.
            // If the button is shown, release passes it back to the row and leaves the pointer
            // null, by which the next call knows where the spacer is. Repeated calls thus neither
            // insert it twice nor delete it while the row holds it.
            row->removeItem(spacer);
            spacerOutOfRow.reset(spacer);
        }
        if (live)
            row->insertItem(4, spacerOutOfRow.release());
    }
    ui->btnWriteToDevice->setVisible(live);
    ui->btnWriteToDevice->setText(QString());
}

void Adjustment::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // If the main window is minimized or inactive, the trees keep their items, and fillAdviceTrees
    // later leaves the filled situation and observation trees alone.
    if (!isWindowActive())
        return;
    clearTrees();
}

void Adjustment::clearTrees()
{
    ui->treeSituation->clear();
    ui->treeObservations->clear();
    ui->treeSuggestion->clear();
    ui->labelModificationDescription->setText(QString());
}

void Adjustment::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Only the built-in form is retranslated here, not widgets that came from a form file.
    if (!formFromFile)
        ui->retranslateUi(this);
    const QString language
        = glb_mainWindow ? glb_mainWindow->currentLanguage() : systemLanguageCode();
    readFittingAdvice("fitting-advice_" + language + ".xml");
    // The trees must be emptied first: fillAdviceTrees skips a tree that holds items, and the old
    // language's advice would stay.
    clearTrees();
    fillAdviceTrees();
    // The page in view keeps what its show gave it: the program names, now in
    // the new language, and the write button's picture without its form text.
    if (!isVisible())
        return;
    // The index is saved because fillProgramChoice clears the list.
    const int program = ui->comboChooseProgram->currentIndex();
    fillProgramChoice();
    ui->comboChooseProgram->setCurrentIndex(program);
    showColumns();
    placeWriteButton();
}

void Adjustment::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!event)
        return;
    graphLeft->resize(event->size());
    graphRight->resize(event->size());
}

// A program the other side lacks is not chosen there: its graph keeps its
// program.
void Adjustment::on_comboChooseProgram_activated(int index)
{
    Tuning *tuning = glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr;
    // Linked sides are unlinked before the program is chosen.
    if (tuning && tuning->linked)
        tuning->setUnlinked(true);
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        // Indexes start at 0, so an instrument with 2 programs takes 0 and 1 and is passed over at
        // 2. An empty slot is not passed over; its graph is still given the choice.
        if (amp.ampType() != -1 && index >= amp.getProgramCount())
            continue;
        // A false result means the program was refused, and the user is told for that instrument.
        if (!(slot == 0 ? graphLeft : graphRight)
                 ->chooseProgram(index, graphLevels, !amp.isMuted()))
            RefusedSwitch::tellProgram(amp);
    }
}

// Redraws each present side at its instrument's own active program, not at the one chosen in the
// list, since the two sides may differ.
void Adjustment::updateGraphs()
{
    for (int slot = 0; slot < 2; ++slot) {
        if (isPresent(slot))
            (slot == 0 ? graphLeft : graphRight)
                ->updateGraph(glb_data.slot(slot).getActiveProgram(), graphLevels, false);
    }
    update();
}

void Adjustment::refreshIndicators()
{
    for (SlotIndicators *slot : indicators) {
        slot->showMuteState();
        slot->showStates();
    }
}

void Adjustment::on_btnWriteToDevice_clicked()
{
    if (glb_data.autoLoad)
        return;
    ProgressBar progress(tr("Writing to instrument..."), nullptr, 1, 9);
    bool failed[2] = {};
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (amp.ampType() == -1 || amp.noLiveInstrument)
            continue;
        // A failure is noted and the loop goes on, so one side's trouble does not keep the other
        // from being written. A skipped slot stays false and is not reported.
        failed[slot] = !amp.permanentWrite(PermanentWriteOrder::ConfigurationFirst, &progress);
    }
    progress.next();
    // A write that failed is told, by the ear of its slot.
    if (glb_mainWindow)
        glb_mainWindow->reportUnwrittenInstruments(failed[0], failed[1]);
}

// Sets the button from the current autoLock flag instead of flipping it, so a repeated signal does
// no harm.
void Adjustment::toggleDisableWriteButtons()
{
    ui->btnWriteToDevice->setEnabled(!glb_data.autoLock);
}

void Adjustment::on_butUndo_clicked()
{
    if (glb_mainWindow)
        glb_mainWindow->on_action_Undo_triggered();
}

// Updates the status pages only; the mute pages are left to refreshIndicators.
void Adjustment::synchronizedNotification(bool)
{
    for (SlotIndicators *slot : indicators)
        slot->showStates();
}

// Control-click steps every indicator to its next page, a test of how they
// look; any other press puts them right again.
void Adjustment::mousePressEvent(QMouseEvent *event)
{
    // The comparison is exact: Control together with Shift counts as any other press.
    if (event->modifiers() == Qt::ControlModifier) {
        for (SlotIndicators *slot : indicators)
            slot->stepPages();
        return;
    }
    refreshIndicators();
}

// Only the captions change places, never the columns: with the right ear first, slot 0's column is
// headed "Right". Without a main window the left ear is taken as first.
void Adjustment::displaySideProperly()
{
    const bool leftEarFirst = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : true;
    ui->lblLeft->setText(leftEarFirst ? tr("Left") : tr("Right"));
    ui->lblRight->setText(leftEarFirst ? tr("Right") : tr("Left"));
    update();
}
