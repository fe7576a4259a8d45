/*
 * Builds the page that shows the two instrument slots as columns and decides which panel is asked
 * to refresh what, and when. The panels and indicators do the showing; instrument state is read
 * afresh from glb_data, where an ampType() of -1 marks an empty slot. A showing checks the
 * selection state before it lays out the columns, and the column of an empty slot is hidden.
 * Signals crossed between the panels bring one up to date after a copy made on the other. The main
 * window may be absent, so every use of glb_mainWindow stands behind a null test.
 */
#include "ui/prefitting/prefittingscreen.h"

#include <QEvent>
#include <QTimer>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefitting.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/msgbox.h"
#include "ui_prefittingscreen.h"

PreFittingScreen::PreFittingScreen(QWidget *parent)
    : QWidget(parent)
    , form(new Ui_PreFittingScreen())
{
    // setupUi() comes first because the panels and indicators are created inside the form's
    // frames; connectSignals() comes last because it needs both panels.
    form->setupUi(this);
    applyStyleSheet(this, "prefitting.css");
    panel1 = new PreFitting(form->frameSide1, 0);
    panel2 = new PreFitting(form->frameSide2, 1);
    indicator1 = new VCPositionIndicator(form->frameVC1, 0);
    indicator2 = new VCPositionIndicator(form->frameVC2, 1);
    connectSignals();
}

PreFittingScreen::~PreFittingScreen()
{
    // Deleting a child by hand takes it out of its parent, so the frames do not delete it again.
    // The form only holds pointers; its widgets go with the base class destructor.
    delete indicator1;
    delete indicator2;
    delete panel1;
    delete panel2;
    delete form;
}

// A copy on one panel refreshes the other; each instrument's state reaches its
// own panel.
void PreFittingScreen::connectSignals()
{
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::instrumentChanged, this,
            &PreFittingScreen::resetProgramsEnvironmentalAdjustments);
    // copyProgram() emits refresh_other_after_copy before this signal, so the other panel runs
    // updateGraph() first and refresh_programs_after_copy() second.
    connect(panel1, &PreFitting::refresh_other_program_frame, panel2,
        &PreFitting::refresh_programs_after_copy);
    connect(panel2, &PreFitting::refresh_other_program_frame, panel1,
        &PreFitting::refresh_programs_after_copy);
    connect(panel1, &PreFitting::refresh_other_after_copy, panel2, &PreFitting::updateGraph);
    connect(panel2, &PreFitting::refresh_other_after_copy, panel1, &PreFitting::updateGraph);
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::refreshScreenNeeded, this,
            &PreFittingScreen::displaySideProperly);
}

PreFitting *PreFittingScreen::panel(int side) const
{
    return side == 0 ? panel1 : panel2;
}

VCPositionIndicator *PreFittingScreen::volumeIndicator(int side) const
{
    return side == 0 ? indicator1 : indicator2;
}

void PreFittingScreen::updateGraphs()
{
    panel1->updateGraph();
    panel2->updateGraph();
}

void PreFittingScreen::showCouplerChange()
{
    // These two calls skip a hidden panel, while updateGraphs() reaches both.
    showOrHideComboReceivers();
    showOrHideTipTypeControls();
    updateGraphs();
}

void PreFittingScreen::showTipChange(bool device1)
{
    updateDataAfterLoadKD(device1);
}

void PreFittingScreen::updateDataAfterLoadKD(bool device1)
{
    // Only one panel is refreshed, whether hidden or not: slot 0 when device1 is true, otherwise
    // slot 1.
    PreFitting *loaded = device1 ? panel1 : panel2;
    loaded->showOrHideComboReceiver();
    loaded->showOrHideTipTypeControl();
    loaded->updateGraph();
    loaded->populate_programs();
}

// A column's label names the ear its slot drives.
void PreFittingScreen::displaySideProperly()
{
    // The main window's flag decides when there is a window; glb_data answers only without one.
    const bool leftEarFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    form->labelLeft->setText(leftEarFirst ? tr("Left") : tr("Right"));
    form->labelRight->setText(leftEarFirst ? tr("Right") : tr("Left"));
    update();
}

void PreFittingScreen::updatePrescriptionIndicator()
{
    Log("debug.log", 4)
        << "PreFittingScreen::updatePrescriptionIndicator(): glb_data.NL2fitCapable = "
        << glb_data.NL2fitCapable << ",  glb_data.autofitType = (" << glb_data.autofitType << ")  "
        << (glb_data.autofitType == 1 ? "PrescriptionNALNL2" : "UQXAutoFit");
    // Title and name appear together or not at all. The name is set only while shown: autofitType
    // 1 gives "NAL-NL2", any other value "NAL Lin + FIG6".
    form->label_PrescriptionTitle->setVisible(glb_data.NL2fitCapable);
    form->label_Prescription->setVisible(glb_data.NL2fitCapable);
    if (glb_data.NL2fitCapable)
        form->label_Prescription->setText(glb_data.autofitType == 1 ? "NAL-NL2" : "NAL Lin + FIG6");
}

void PreFittingScreen::resetProgramsEnvironmentalAdjustments()
{
    // Only the environment names are emptied. The EnvMod parameter, from which
    // PreFitting::showStoredEnvironment() picks the chooser's item, stays as it is.
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        for (QString &text : amp->environmentAdjustments)
            text.clear();
    }
}

void PreFittingScreen::disableUndoButton(bool isDisabled)
{
    form->butUndoAll->setEnabled(!isDisabled);
}

void PreFittingScreen::installEventFilters(QObject *qMain)
{
    panel1->installEventFilters(qMain);
    panel2->installEventFilters(qMain);
}

void PreFittingScreen::synchronizedNotification(bool forceNewCheck)
{
    panel1->synchronizedNotification(forceNewCheck);
    panel2->synchronizedNotification(forceNewCheck);
}

void PreFittingScreen::updateAfterRead()
{
    updateGraphs();
    indicator1->updateVisibility();
    indicator2->updateVisibility();
}

// An undo may give a slot back another tube or tip: the choosers show it.
void PreFittingScreen::displayNewValues()
{
    // An empty slot skips the tube and tip choosers, but its programs are still populated and its
    // graph updated.
    for (PreFitting *panel : { panel1, panel2 }) {
        if (glb_data.slot(panel == panel1 ? 0 : 1).ampType() != -1)
            panel->showTubeAndTip();
        panel->populate_programs();
    }
    updateGraphs();
}

void PreFittingScreen::showOrHideComboReceivers()
{
    // isHidden() looks at the panel's own flag; hiding only the frame around it, as
    // layOutColumns() does, does not set that flag.
    for (PreFitting *shown : { panel1, panel2 }) {
        if (!shown->isHidden())
            shown->showOrHideComboReceiver();
    }
}

void PreFittingScreen::showOrHideTipTypeControls()
{
    for (PreFitting *shown : { panel1, panel2 }) {
        if (!shown->isHidden())
            shown->showOrHideTipTypeControl();
    }
}

void PreFittingScreen::refreshAfterLoad()
{
    panel1->refreshAfterSessionLoad();
    panel2->refreshAfterSessionLoad();
    updateGraphs();
}

void PreFittingScreen::on_butUndoAll_clicked()
{
    if (glb_mainWindow)
        glb_mainWindow->undoAll();
}

void PreFittingScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panels follow the size of their frames by hand at each resize of the page.
    panel1->resize(form->frameSide1->size());
    panel2->resize(form->frameSide2->size());
}

// A pair of one simulated and one live instrument cannot be fitted together;
// without any instrument or model there is nothing to show. Either way the
// instrument page comes back once this show is over.
void PreFittingScreen::showEvent(QShowEvent *)
{
    if (!glb_mainWindow || glb_mainWindow->windowMinimized)
        return;
    // State 2 warns and then leaves the page just as state 1 does; any other state goes on to the
    // columns.
    const int selection = glb_data.binauralSelectionState();
    if (selection == 2)
        MsgBox::warning("Instrument selection", glb_mainWindow, tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either simulated or live, "
               "but not mixed."),
            false);
    if (selection == 1 || selection == 2) {
        // The zero timer lets this event finish before the page changes. Returning here leaves the
        // columns and the prescription text untouched.
        QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butInstrumentSelection_clicked);
        return;
    }
    if (!glb_mainWindow->isMinimized() && glb_mainWindow->isActiveWindow()
        && glb_data.anyInstrumentPresent())
        layOutColumns();
    updatePrescriptionIndicator();
}

void PreFittingScreen::layOutColumns()
{
    // With slot 0 filled and slot 1 empty, the left frame, label and volume widget show, their
    // right counterparts hide, and only indicator1 is updated.
    const bool first = glb_data.ha1.ampType() != -1;
    const bool second = glb_data.ha2.ampType() != -1;
    form->frameSide1->setVisible(first);
    form->labelLeft->setVisible(first);
    form->widgetTrmVC1->setVisible(first);
    if (first)
        indicator1->updateVisibility();
    form->frameSide2->setVisible(second);
    form->labelRight->setVisible(second);
    form->widgetTrmVC2->setVisible(second);
    if (second)
        indicator2->updateVisibility();
    displaySideProperly();
    // The size is held to the page's minimum; updateGeometry() then tells a parent layout to work
    // out the space again for the columns now shown.
    resize(1, 1);
    updateGeometry();
}

void PreFittingScreen::hideEvent(QHideEvent *) { }

void PreFittingScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The form's texts are set again in place, so a change of language needs no new widgets.
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
}
