// The pre-fitting panel itself: construction, show and language handling, the
// state indicators, mute, read, permanent write and the cloud retrieval.
#include "ui/prefitting/prefitting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "ui/dialogs/retrievesimulatekd.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/elidingcombobox.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/runtimeform.h"
#include "ui/widgets/slotindicators.h"
#include "ui_prefitting.h"

bool PreFitting::populatingControls = false;

PreFitting::PreFitting(QWidget *parent, int side)
    : QWidget(parent)
    , pHaMySide(&glb_data.slot(side))
    , pHaOtherSide(&glb_data.slot(1 - side))
    , side(side)
    , form(new Ui_PreFitting())
{
    loadForm("prefitting.ui");
    applyStyleSheet(this, "prefitting.css");
    indicators = new SlotIndicators(*pHaMySide, this,
        { form->stackedWidgetStatusDb, form->stackedWidgetStatusHa, form->stackedWidgetMuting,
            form->pageMute, form->pageUnMute });
    form->frameGraphTarget->setToolTip(side == 0
            ? tr("Solid red Line is the 50 dB target\n\nDashed red Line is the 80 dB target")
            : tr("Solid blue Line is the 50 dB target\n\nDashed blue Line is the 80 dB target"));
    form->labelNotifyDb1->hide();
    form->labelNotifyDb2->hide();
    programsGrid = new QGridLayout(form->scrollAreaContentsPrograms);
    graph = new TuningGraph(form->frameGraphTarget, "Prefitting", side);
    // The graph fills its frame whenever the frame changes, also when the
    // program list above it takes room for another row.
    form->frameGraphTarget->installEventFilter(this);
    form->cmbReceiverModel->hide();
    if (glb_data.manufacturerId() != 39) {
        form->butReset->hide();
        form->butRetrieve->hide();
    }
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::autoLockToggled, this,
            &PreFitting::toggleDisableWriteButtons);
}

PreFitting::~PreFitting()
{
    delete form;
}

// A form file in the style folder replaces the built-in form when it holds
// every widget the panel works with; otherwise the built-in form is built.
void PreFitting::loadForm(const QString &fileName)
{
    formFromFile = bindLoadedForm(fileName);
    if (!formFromFile)
        form->setupUi(this);
}

bool PreFitting::bindLoadedForm(const QString &fileName)
{
    RuntimeForm loaded(
        this, fileName, { RuntimeForm::ownClass<ElidingComboBox>("ElidingComboBox") });
    if (!loaded.isLoaded())
        return false;
    loaded.bind(form->comboProgramSelect, "comboProgramSelect");
    loaded.bind(form->stackedWidgetStatusDb, "stackedWidgetStatusDb");
    loaded.bind(form->labelNotifyDb1, "labelNotifyDb1");
    loaded.bind(form->labelNotifyDb2, "labelNotifyDb2");
    loaded.bind(form->stackedWidgetStatusHa, "stackedWidgetStatusHa");
    loaded.bind(form->butReset, "butReset");
    loaded.bind(form->butRetrieve, "butRetrieve");
    loaded.bind(form->stackedWidgetMuting, "stackedWidgetMuting");
    loaded.bind(form->pageUnMute, "pageUnMute");
    loaded.bind(form->btnUnMute, "btnUnMute");
    loaded.bind(form->pageMute, "pageMute");
    loaded.bind(form->btnMute, "btnMute");
    loaded.bind(form->butRead, "butRead");
    loaded.bind(form->butWrite, "butWrite");
    loaded.bind(form->scrollAreaContentsPrograms, "scrollAreaContentsPrograms");
    loaded.bind(form->cmbReceiverModel, "cmbReceiverModel");
    loaded.bind(form->cmbTipVentType, "cmbTipVentType");
    loaded.bind(form->cmbNoPrograms, "cmbNoPrograms");
    loaded.bind(form->cBoxAutoTelecoil, "cBoxAutoTelecoil");
    loaded.bind(form->comboZiderAziAll, "comboZiderAziAll");
    loaded.bind(form->frameGraphTarget, "frameGraphTarget");
    return loaded.finish();
}

bool PreFitting::windowLetsShow() const
{
    return glb_mainWindow && !glb_mainWindow->windowMinimized && !glb_mainWindow->isMinimized()
        && glb_mainWindow->isActiveWindow();
}

void PreFitting::showEvent(QShowEvent *)
{
    if (windowLetsShow() && glb_data.anyInstrumentPresent() && pHaMySide->ampType() != -1)
        fillPanel();
}

void PreFitting::fillPanel()
{
    if (pHaMySide->supportsATC()) {
        form->cBoxAutoTelecoil->setVisible(true);
        form->cBoxAutoTelecoil->setChecked(pHaMySide->isATCenabled());
    } else {
        form->cBoxAutoTelecoil->hide();
    }
    if (!pHaMySide->hasATCcapability()) {
        form->cBoxAutoTelecoil->hide();
        pHaMySide->enableATC(false);
    }
    showTubeAndTip();
    populate_programs();
    indicators->showMuteState();
    indicators->showStates();
    refreshProgramSelector(pHaMySide->getActiveProgram());
    showInstrumentControls();
    graph->resize(form->frameGraphTarget->size());
    toggleDisableWriteButtons();
    form->butWrite->setText(QString());
    form->butRead->setText(QString());
    glb_mainWindow->setOpenActionText(PagePreFitting);
    glb_mainWindow->setSaveActionText(PagePreFitting);
}

// Without a live instrument on either slot there is nothing to write, read or
// mute.
void PreFitting::showInstrumentControls()
{
    const bool bothSimulated = glb_data.ha1.noLiveInstrument && glb_data.ha2.noLiveInstrument;
    form->butWrite->setEnabled(!bothSimulated);
    form->butRead->setEnabled(!bothSimulated);
    for (QWidget *control : { static_cast<QWidget *>(form->butWrite),
             static_cast<QWidget *>(form->butRead), static_cast<QWidget *>(form->btnMute),
             static_cast<QWidget *>(form->stackedWidgetMuting),
             static_cast<QWidget *>(form->stackedWidgetStatusHa) })
        control->setVisible(!bothSimulated);
    if (glb_data.manufacturerId() == 39)
        form->butRetrieve->show();
}

void PreFitting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Log("debug.log", 4) << "PreFitting::changeEvent(): case QEvent::LanguageChange";
    lastCouplerType = form->cmbReceiverModel->currentIndex();
    const short tipVentType = short(pHaMySide->getTipVentTypeKrtSide());
    // The form renames the tube chooser's items in place, so its choice and the
    // slot's tubing type stay: resetting it to "Thintube" would turn an ear-hook
    // fitting into a thin-tube one. A form from a file keeps its own texts.
    if (!formFromFile)
        form->retranslateUi(this);
    pHaMySide->buildEnvironmentMap();
    setLastCouplerType();
    pHaMySide->setTipVentTypeKrtSide(tipVentType, false);
    select_tipVentType(tipVentType);
    if (pHaMySide->ampType() == -1)
        return;
    // The choosers take the new names whether or not the window may show the
    // page now: a name the map no longer holds would be picked from them.
    if (glb_mainWindow && glb_mainWindow->currentPage() == PagePreFitting && windowLetsShow()) {
        fillPanel();
        return;
    }
    populate_programs();
    refreshProgramSelector(pHaMySide->getActiveProgram());
}

QStringList PreFitting::graphInputLevels()
{
    return QString("50 65 80").split(' ');
}

void PreFitting::updateGraph()
{
    if (pHaMySide->ampType() != -1)
        graph->updateGraph(pHaMySide->getActiveProgram(), graphInputLevels(), false);
}

void PreFitting::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (graph)
        graph->resize(form->frameGraphTarget->size());
}

// The mouse wheel never changes the row choosers or the quick-fit chooser.
bool PreFitting::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form->frameGraphTarget && event->type() == QEvent::Resize && graph)
        graph->resize(form->frameGraphTarget->size());
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Ctrl alone cycles the indicator pages (to see them all); any other click puts
// them back to the instrument's state.
void PreFitting::mousePressEvent(QMouseEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        indicators->stepPages();
        return;
    }
    indicators->showMuteState();
    indicators->showStates();
}

void PreFitting::installEventFilters(QObject *qMain)
{
    form->stackedWidgetStatusDb->installEventFilter(qMain);
    form->stackedWidgetStatusHa->installEventFilter(qMain);
}

// A connection check answers the same whether forced or not.
void PreFitting::synchronizedNotification(bool)
{
    indicators->showStates();
}

void PreFitting::toggleDisableWriteButtons()
{
    form->butWrite->setEnabled(glb_data.autoLock == 0);
}

void PreFitting::on_butWrite_clicked()
{
    ProgressBar progress(tr("Writing to instrument..."), nullptr, 1, 9);
    if (glb_data.autoLock != 0)
        return;
    bool written = true;
    if (pHaMySide->ampType() != -1) {
        written = pHaMySide->permanentWrite(PermanentWriteOrder::ProgramsFirst, &progress);
        pHaMySide->restoreMuteState();
    }
    synchronizedNotification(true);
    // A write that failed is told by ear, not only logged by the instrument.
    if (glb_mainWindow)
        glb_mainWindow->reportUnwrittenInstruments(!written && side == 0, !written && side == 1);
}

void PreFitting::on_butRead_clicked()
{
    ProgressBar progress(tr("Reading from instrument..."), nullptr, 0, 10);
    bool read = true;
    if (pHaMySide->ampType() != -1) {
        progress.next();
        pHaMySide->clearFRArrayCache();
        progress.next();
        read = pHaMySide->Read(0) == 0;
        progress.next();
        // A family without the types answers -2; the read above tells an
        // instrument that does not answer.
        static_cast<void>(pHaMySide->Read_TubeTipTypes());
        progress.next();
        if (Instrument *instrument = glb_mainWindow ? glb_mainWindow->instrumentScreen() : nullptr)
            instrument->checkCouplerType(true);
        progress.next();
    }
    populate_programs();
    if (PreFittingScreen *screen = glb_mainWindow ? glb_mainWindow->preFittingScreen() : nullptr)
        screen->updateAfterRead();
    synchronizedNotification(true);
    // A read that failed is told by ear, not only logged by the instrument.
    if (glb_mainWindow)
        glb_mainWindow->reportUnreadInstruments(!read && side == 0, !read && side == 1);
}

void PreFitting::on_butRetrieve_clicked()
{
    const bool leftEarFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    const short ear = short(leftEarFirst ? side : 1 - side);
    if (glb_data.ha1.noLiveInstrument && glb_data.ha2.noLiveInstrument)
        retrieveSimulateModeKD(ear);
    else if (glb_mainWindow)
        glb_mainWindow->openCloudSession(ear);
}

void PreFitting::retrieveSimulateModeKD(short whichSide)
{
    if (Tuning *tuning = glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr) {
        if (tuning->linked)
            tuning->setUnlinked(true);
    }
    if (!retrieveDialog)
        retrieveDialog = new RetrieveSimulateKD(this);
    retrieveDialog->setSide(whichSide);
    retrieveDialog->show();
}

GenericAmp &PreFitting::instrumentOf(int whichSide) const
{
    return whichSide == 0 ? *pHaMySide : *pHaOtherSide;
}

void PreFitting::recordChange(bool refresh)
{
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(refresh);
    if (glb_data.autoLoad != 0)
        synchronizedNotification(true);
}

void PreFitting::setChangedStatusTip()
{
    if (glb_mainWindow)
        glb_mainWindow->showWriteNotice();
}
