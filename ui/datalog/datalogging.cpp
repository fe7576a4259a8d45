// The data-logging page: its form, the show and language handling, the read
// flow, the reset and the event filters.
#include "ui/datalog/datalogging.h"

#include <QTimer>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "ui/datalog/datalogpages.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/runtimeform.h"
#include "ui_datalogging.h"

namespace
{

// The page of the main window's stack that this screen is.
constexpr int dataLoggingPage = 7;
constexpr int compactPointSize = 8;

// The settings keys of the four event filters, in the order they are stored.
const char *const filterKeys[] = { "DataLogging/cbFilterLowBattery", "DataLogging/cbFilterPowerOn",
    "DataLogging/cbFilterPushButtons", "DataLogging/cbFilterVolumeControl" };

} // namespace

// The order of the steps matters: the form comes first because the charts go into its
// placeholders, and the filters are restored before the "all" box is applied. The last call ends
// in updateData(), so the page is filled once from the still unread log.
DataLogging::DataLogging(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DataLogging())
{
    loadForm("datalogging.ui");
    applyStyleSheet(this, "datalogging.css");
    useCompactFont(*this, compactPointSize);
    placeChart(pieProgramUsage, ui->widgetProgramUsage);
    placeChart(wearTimesGraph, ui->widgetFrequencyWearingTimes);
    placeChart(vcPositionsGraph, ui->widgetVolumeControlHistogram);
    // on_cbFilterAll_clicked() below stores the four boxes' states before it checks them.
    // Restoring first makes it store the user's own choice again instead of the states the form
    // starts with.
    restoreEventFilterState();
    ui->cbFilterAll->setChecked(true);
    // setChecked() emits no clicked signal, so the handler is called by hand.
    on_cbFilterAll_clicked();
}

// The charts are members: they leave their placeholders before the form's
// widgets go, so no widget deletes them.
DataLogging::~DataLogging()
{
    for (QWidget *chart :
        std::initializer_list<QWidget *> { &pieProgramUsage, &wearTimesGraph, &vcPositionsGraph })
        chart->setParent(nullptr);
    delete ui;
}

void DataLogging::loadForm(const QString &fileName)
{
    // Either the page binds a form file or setupUi() builds the compiled form. changeEvent() needs
    // to know which, as retranslateUi() belongs to the compiled form alone.
    builtInForm = !bindLoadedForm(fileName);
    if (builtInForm)
        ui->setupUi(this);
}

// A form file of the style folder must hold every widget the page uses.
bool DataLogging::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    if (!form.isLoaded())
        return false;
    form.bind(ui->widgetProgramUsage, "widgetProgramUsage");
    form.bind(ui->widgetFrequencyWearingTimes, "widgetFrequencyWearingTimes");
    form.bind(ui->widgetVolumeControlHistogram, "widgetVolumeControlHistogram");
    form.bind(ui->comboBoxLeftOrRight, "comboBoxLeftOrRight");
    form.bind(ui->cbFilterAll, "cbFilterAll");
    form.bind(ui->cbFilterPushButtons, "cbFilterPushButtons");
    form.bind(ui->cbFilterPowerOn, "cbFilterPowerOn");
    form.bind(ui->cbFilterVolumeControl, "cbFilterVolumeControl");
    form.bind(ui->cbFilterLowBattery, "cbFilterLowBattery");
    form.bind(ui->scrollerRawData, "scrollerRawData");
    form.bind(ui->lblvalTotalEvents, "lblvalTotalEvents");
    form.bind(ui->lblvalONTime, "lblvalONTime");
    form.bind(ui->lblvalVolumeControlEvents, "lblvalVolumeControlEvents");
    form.bind(ui->lblvalTotalHours, "lblvalTotalHours");
    form.bind(ui->lblvalPushButtonEvents, "lblvalPushButtonEvents");
    form.bind(ui->lblvalPgmChanges, "lblvalPgmChanges");
    form.bind(ui->lblvalPowerOnEvents, "lblvalPowerOnEvents");
    form.bind(ui->lblvalVCPosChanges, "lblvalVCPosChanges");
    form.bind(ui->lblvalLowBatteryEvents, "lblvalLowBatteryEvents");
    form.bind(ui->resetAllPB, "resetAllPB");
    // A false result sends loadForm() to setupUi(), which sets the ui pointers anew, so none bound
    // above stays in use.
    return form.finish();
}

void DataLogging::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    handleShow();
}

void DataLogging::handleShow()
{
    // showGuard goes by reference: it is up while the lambda runs, so the index changes that
    // refilling the combo box emits start no reads of their own. The one read is the explicit
    // call.
    if (!fillShownPage(tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either simulated or live, "
               "but not mixed."),
            showGuard, [this] {
                // The sides are listed first because retrieveDataLog() finds its slot by the combo
                // box's text.
                fillSideCombo();
                retrieveDataLog();
            }))
        return;
    if (glb_mainWindow) {
        glb_mainWindow->setOpenActionText(dataLoggingPage);
        glb_mainWindow->setSaveActionText(dataLoggingPage);
    }
}

void DataLogging::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Refilling the combo box changes its index several times. Without this guard each change
    // would read an instrument just because the language changed.
    languageGuard = true;
    const int index = ui->comboBoxLeftOrRight->currentIndex();
    fillSideCombo();
    if (index != -1)
        ui->comboBoxLeftOrRight->setCurrentIndex(index);
    languageGuard = false;
    if (builtInForm)
        ui->retranslateUi(this);
    // List lines, captions and side names hold translated text, so a page on view is filled again.
    // A hidden page waits for its next show event.
    if (glb_data.screens().currentPage() == dataLoggingPage)
        handleShow();
}

void DataLogging::fillSideCombo()
{
    // The two names always complement each other: with the right ear first, slot 0 is "Right" and
    // slot 1 "Left". They are set before the list is filled because namesSlot0() compares the
    // combo box's text with them.
    slot0SideName = leftEarFirst() ? tr("Left") : tr("Right");
    slot1SideName = leftEarFirst() ? tr("Right") : tr("Left");
    listInstrumentSides(*ui->comboBoxLeftOrRight, slot0SideName, slot1SideName);
}

bool DataLogging::namesSlot0() const
{
    // An empty combo box holds no side name, so the answer is then slot 1.
    return ui->comboBoxLeftOrRight->currentText().contains(slot0SideName);
}

GenericAmp &DataLogging::shownAmp() const
{
    return namesSlot0() ? glb_data.ha1 : glb_data.ha2;
}

// A side without an instrument turns the combo box to the other side, whose
// own read runs through the index slot. A read that fails keeps the slot's
// last log; the status bar says so once the progress display is gone.
void DataLogging::retrieveDataLog()
{
    // Declared outside the block so that the message outlives the progress display, which closes
    // at the block's end.
    QString failure;
    {
        // The range of 5 matches the five next() calls below; a step added or removed must change
        // both.
        ProgressBar progress(tr("Retrieving data log..."), nullptr, 0, 5);
        progress.next();
        // The slot is noted before the combo box may turn, since the branch for an empty slot
        // needs the name of the side that was not asked for.
        const bool slot0 = namesSlot0();
        GenericAmp &amp = slot0 ? glb_data.ha1 : glb_data.ha2;
        const QString side = ui->comboBoxLeftOrRight->currentText();
        if (amp.ampType() != -1) {
            if (amp.readDataLog() == -1)
                failure = amp.noLiveInstrument
                    ? tr("A simulated instrument holds no data log: the %1 side shows its last "
                         "reading.")
                          .arg(side)
                    : tr("The data log of the %1 instrument could not be read: it shows its last "
                         "reading.")
                          .arg(side);
        } else {
            // findText() gives -1 when the other side is not listed either, which leaves the combo
            // box without a selection.
            ui->comboBoxLeftOrRight->setCurrentIndex(ui->comboBoxLeftOrRight->findText(
                slot0 ? slot1SideName : slot0SideName, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        progress.next();
        // The slot is looked up again instead of using amp, because the branch above may have
        // turned the combo box to the other side. Parsing and counting both come before
        // updateData(), which shows their results.
        log.parse(shownAmp(), ui->comboBoxLeftOrRight->currentText());
        progress.next();
        log.computeStatistics();
        progress.next();
        updateData();
        progress.next();
    }
    if (!failure.isEmpty())
        glb_data.screens().statusMessage(failure, 30000);
}

void DataLogging::on_comboBoxLeftOrRight_currentIndexChanged(int)
{
    if (!showGuard && !languageGuard)
        retrieveDataLog();
}

void DataLogging::on_resetAllPB_clicked()
{
    if (!confirmDataLogReset("Datalogging changes", tr("Datalogging: Are you sure?"),
            tr("All previous Datalogging info will be lost.\n\nAre you sure you want to "
               "continue?")))
        return;
    // A reset the instrument refused leaves its log as the page shows it.
    if (!resetDataLog(shownAmp()))
        return;
    // The log is read back from the instrument, so the page shows what it holds after the reset
    // and not an assumed empty log.
    retrieveDataLog();
    updateData();
}

QList<QCheckBox *> DataLogging::eventFilters() const
{
    // The order must be that of filterKeys: box and key are paired by index when states are saved
    // or restored.
    return { ui->cbFilterLowBattery, ui->cbFilterPowerOn, ui->cbFilterPushButtons,
        ui->cbFilterVolumeControl };
}

void DataLogging::on_cbFilterAll_clicked()
{
    applyAllFilter(*ui->cbFilterAll, filterKeys, eventFilters());
    updateData();
}

void DataLogging::on_cbFilterPushButtons_clicked()
{
    // While "all" is checked updateData() shows every type, so it must go off for a single filter
    // to count. As setChecked() emits no clicked signal, the kept states are not restored over
    // this click: with all four boxes checked, a click here hides the push-button events and
    // leaves the other three types listed.
    ui->cbFilterAll->setChecked(false);
    updateData();
}

void DataLogging::on_cbFilterPowerOn_clicked()
{
    ui->cbFilterAll->setChecked(false);
    updateData();
}

void DataLogging::on_cbFilterVolumeControl_clicked()
{
    ui->cbFilterAll->setChecked(false);
    updateData();
}

void DataLogging::on_cbFilterLowBattery_clicked()
{
    ui->cbFilterAll->setChecked(false);
    updateData();
}

void DataLogging::restoreEventFilterState()
{
    restoreCheckStates(filterKeys, eventFilters());
}
