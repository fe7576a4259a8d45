/*
 * Builds the two-sided tuning screen and keeps each half in step with the instrument in its slot,
 * 0 for the left half and 1 for the right. The constructor creates and connects the parts once;
 * what depends on the instruments is set again in showHandling, on a show and on a language change
 * of the current page. There the tuning arrays are loaded first, showSide then shows or hides each
 * half, and the program boxes are filled late. Both sides share their state through glb_data, and
 * glb_mainWindow may be null while the screen is built.
 */
#include "ui/tuning/tuning.h"

#include <QHideEvent>
#include <QRegExp>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTreeView>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "instrument/slotedit.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/standardtreecombobox.h"
#include "ui/tuning/trimmerknobs.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/binauralselection.h"
#include "ui/widgets/slotindicators.h"
#include "ui_tuning.h"

namespace
{

// An amp type of -1 marks an empty slot, so this must hold before a slot's programs or arrays are
// used.
bool isPresent(int side)
{
    return glb_data.slot(side).ampType() != -1;
}

// A simulated instrument is present but not live: it has programs and curves, but nothing to read
// from, write to or mute.
bool isLive(int side)
{
    return isPresent(side) && !glb_data.slot(side).noLiveInstrument;
}

// The screens act on their show and hide only while the user sees the window.
bool mainWindowInUse()
{
    return glb_mainWindow && !glb_mainWindow->windowMinimized && !glb_mainWindow->isMinimized()
        && glb_mainWindow->isActiveWindow();
}

} // namespace

Tuning::Tuning(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Tuning)
{
    // Must come first, because everything below takes its widgets from the form.
    loadForm("tuning.ui");
    m_graphLeft = new TuningGraph(ui->frameTuning1, "Tuning", 0);
    m_graphRight = new TuningGraph(ui->frameTuning2, "Tuning", 1);
    m_graphLeft->setTuningScreen(this);
    m_graphRight->setTuningScreen(this);
    for (QLabel *label : { ui->labelNotifyDb1Left, ui->labelNotifyDb1Right, ui->labelNotifyDb2Left,
             ui->labelNotifyDb2Right })
        label->hide();
    applyStyleSheet(this, "tuning.css");
    // Parses the widget's own style sheet, so it has to follow applyStyleSheet.
    readShadingColours();
    graphTypeRight = 0;
    graphTypeLeft = 0;

    connect(&updateTimer, &platform::ClockTimer::timeout, this, &Tuning::dataUpdate);
    for (int slot : { 0, 1 }) {
        connect(&glb_data.slotEdit(slot), &SlotEdit::changed, this, &Tuning::slotChanged);
        // Values the driver held to its own rules are shown as it holds them.
        connect(&glb_data.slot(slot), &GenericAmp::valuesTakenFromDriver, this,
            &Tuning::refreshAfterLoad);
    }
    // Each use of the main window here is guarded, so that the screen can be built without one; it
    // then lacks these connections.
    if (glb_mainWindow) {
        connect(glb_mainWindow, &MainWindow::instrumentChanged, m_graphLeft,
            qOverload<>(&QWidget::update));
        connect(glb_mainWindow, &MainWindow::instrumentChanged, m_graphRight,
            qOverload<>(&QWidget::update));
    }
    connect(this, &Tuning::updateFrGraph1, m_graphLeft, qOverload<>(&QWidget::update));
    connect(this, &Tuning::updateFrGraph2, m_graphRight, qOverload<>(&QWidget::update));
    if (glb_mainWindow) {
        connect(
            glb_mainWindow, &MainWindow::refreshScreenNeeded, this, &Tuning::displaySideProperly);
        connect(
            &glb_mainWindow->undo, &Undo::displayNewValues, this, &Tuning::eventuallyUpdateGraphs);
    }
    indicators[0] = new SlotIndicators(glb_data.ha1, this,
        { ui->stackedWidgetStatusDb1, ui->stackedWidgetStatusHa1, ui->stackedWidgetMuting1,
            ui->pageMute1, ui->pageUnMute1 });
    indicators[1] = new SlotIndicators(glb_data.ha2, this,
        { ui->stackedWidgetStatusDb2, ui->stackedWidgetStatusHa2, ui->stackedWidgetMuting2,
            ui->pageMute2, ui->pageUnMute2 });
    if (glb_mainWindow)
        connect(
            glb_mainWindow, &MainWindow::autoLockToggled, this, &Tuning::toggleDisableWriteButtons);
    connect(ui->butTrimmerMapping, &QAbstractButton::clicked, this, &Tuning::showTrimmerMapping);
    connect(ui->butTrimmerKnobs, &QAbstractButton::clicked, this, &Tuning::toggleTrimmerKnobs);
    if (glb_mainWindow)
        connect(
            glb_mainWindow, &MainWindow::instrumentChanged, this, &Tuning::deleteTrimmerControlMap);
    // The lambda passes the index alone, so the handler's second argument keeps its default of
    // true.
    connect(ui->cmbProgramHa1, qOverload<int>(&QComboBox::activated), this,
        [this](int index) { on_comboChooseProgram_activated1(index); });
    connect(ui->cmbProgramHa2, qOverload<int>(&QComboBox::activated), this,
        [this](int index) { on_comboChooseProgram_activated2(index); });

    // The trimmer controls start hidden; updateTrimmerButtons looks at them again on each full
    // show.
    for (QWidget *trimmerWidget : { static_cast<QWidget *>(ui->lineTrm1),
             static_cast<QWidget *>(ui->lineTrm2), static_cast<QWidget *>(ui->butTrimmerMapping),
             static_cast<QWidget *>(ui->butTrimmerKnobs) })
        trimmerWidget->hide();

    // Created without a parent; adding them to the layouts below gives them one, and with it an
    // owner.
    tableLeft = new freqTable(0, nullptr);
    tableRight = new freqTable(1, nullptr);
    tableLeft->setOtherTable(tableRight);
    tableRight->setOtherTable(tableLeft);
    // Both tables filter both buttons, so each sees the events of + and - whichever side is
    // active.
    for (freqTable *table : { tableLeft, tableRight }) {
        ui->adjButtPlus->installEventFilter(table);
        ui->adjButtMinus->installEventFilter(table);
    }
    vcIndicatorLeft = new VCPositionIndicator(ui->layoutDataEntryLeft_2, 0);
    vcIndicatorRight = new VCPositionIndicator(ui->layoutDataEntryRight_2, 1);
    ui->layoutDataEntryLeft->addWidget(vcIndicatorLeft, 1);
    ui->layoutDataEntryLeft->addWidget(tableLeft, 6);
    ui->layoutDataEntryRight->addWidget(tableRight, 6);
    ui->layoutDataEntryRight->addWidget(vcIndicatorRight, 1);
    disableAdjustButtons();

    fillGraphTypeCombos();
    setupInputLevelCombos();
    configEditor = nullptr;
    linked = false;
    glb_data.buildFrequencyLabels();
    ui->sliderPos1->setText("Max");
    ui->sliderPos2->setText("Max");
    resetGraphTypes();
    for (QSlider *slider : { ui->vcSlider1, ui->vcSlider2 }) {
        // Without tracking, a drag emits valueChanged only when the slider is released, while
        // sliderMoved still follows the drag.
        slider->setTracking(false);
        slider->setFocusPolicy(Qt::NoFocus);
    }
    // Nothing can be read or written until showHandling has looked at the slots and the auto lock.
    for (QPushButton *button :
        { ui->butReadLeft, ui->butReadRight, ui->butWriteLeft, ui->butWriteRight })
        button->setEnabled(false);
    updateTimer.stop();
    ui->stackedWidgetStatusDb1->installEventFilter(this);
    ui->stackedWidgetStatusDb2->installEventFilter(this);
}

Tuning::~Tuning()
{
    // The editor goes first, while the form's pointers are still valid. Deleting ui frees only the
    // structure that holds the pointers; the widgets are children of this screen and go with it.
    deleteConfigEditor();
    delete ui;
}

// The style sheet's rule "frameTuning1:shading" or "frameTuning2:shading"
// names the colours with which the graphs shade their frequency regions.
void Tuning::readShadingColours()
{
    // Group 2 is the shading colour and group 4 the background, so color has to stand before
    // background-color. From a sheet holding just "frameTuning1:shading { color: red;
    // background-color: blue; }" group 2 is "red" and group 4 "blue".
    QRegExp rule(".*frameTuning[12]*:shading\\s*\\{.*(color)\\s*:\\s*([^;]+).*(background-color)"
                 "\\s*:\\s*([^;]+)+.*");
    // Without a usable rule the colours already in glb_data stay as they are.
    if (rule.indexIn(styleSheet(), 0) == -1 || rule.cap(4).isEmpty())
        return;
    QColor background(rule.cap(4).trimmed());
    QColor shading(rule.cap(2).trimmed());
    // A rule whose last declaration lacks its ';' captures more than a colour.
    if (!background.isValid() || !shading.isValid())
        return;
    // Set after parsing, so both colours are three quarters opaque whatever alpha the sheet gives.
    background.setAlphaF(0.75);
    shading.setAlphaF(0.75);
    glb_data.shadingBackgroundColor = background;
    glb_data.shadingColor = shading;
}

void Tuning::fillGraphTypeCombos()
{
    for (QComboBox *combo : { ui->comboGraph_Right, ui->comboGraph_Left }) {
        // Clearing loses the selection, so callers must set the index again afterwards: the
        // constructor through resetGraphTypes, showHandling from the indexes it saved.
        combo->clear();
        combo->addItems({ tr("Gain 2CC"), tr("Output 2CC"), tr("I/O Level All") });
    }
}

void Tuning::resetGraphTypes()
{
    ui->comboGraph_Right->setCurrentIndex(glb_data.tuningDefaultView);
    ui->comboGraph_Left->setCurrentIndex(glb_data.tuningDefaultView);
    // Read back from the selectors rather than from the preference, so that the stored types match
    // what the selectors really show.
    graphTypeRight = ui->comboGraph_Right->currentIndex();
    graphTypeLeft = ui->comboGraph_Left->currentIndex();
}

// The input levels 40 to 90 dB under one parent; 50 and 80 cannot be unticked.
void Tuning::setupInputLevelCombos()
{
    for (StandardTreeComboBox *combo : { ui->comboInputLevelLeft, ui->comboInputLevelRight }) {
        auto *root = new QStandardItem;
        QString running;
        // Steps of 5 give eleven items, 40, 45 and so on to 90. Each level's number also forms the
        // name of its icon file.
        for (int level = 40; level <= 90; level += 5) {
            auto *item = new QStandardItem(
                QIcon("images/graphLineColor_" + QString::number(level) + "_dB.png"),
                QString::number(level));
            root->appendRow(item);
            item->setCheckable(level != 50 && level != 80);
            running += " " + QString::number(level) + " ";
        }
        // The parent's text lists all the levels, each with a space on both sides: " 40  45 " and
        // so on to " 90 ".
        root->setText(running);
        root->setCheckable(true);
        // The parent starts unticked, and the text set below names the levels the selector starts
        // with.
        root->setCheckState(Qt::Unchecked);
        combo->itemModel()->appendRow(root);
        combo->treeView()->expandAll();
        combo->updateCompleter(QCompleter::PopupCompletion);
        connect(combo, &TreeComboBox::textChanged, this, &Tuning::when_textChanged);
        combo->setEditText("50 65 80");
        combo->setFocusPolicy(Qt::NoFocus);
    }
}

void Tuning::fillProgramCombos()
{
    // Both boxes are cleared before the slots are checked, so the box of an empty slot stays empty
    // instead of keeping the programs of an instrument that is gone.
    ui->cmbProgramHa1->clear();
    ui->cmbProgramHa2->clear();
    for (int side = 0; side < 2; ++side) {
        if (!isPresent(side))
            continue;
        GenericAmp &amp = glb_data.slot(side);
        QComboBox *combo = side == 0 ? ui->cmbProgramHa1 : ui->cmbProgramHa2;
        // The names are built anew before they are fetched for the box.
        amp.buildProgramNames();
        combo->addItems(amp.getProgramNames(amp.getProgramCount()));
        if (side == 0)
            updateGraph1OnShow(amp.getActiveProgram());
        else
            updateGraph2OnShow(amp.getActiveProgram());
        // Setting the index in code does not emit activated, so filling the box does not run the
        // program choice connected in the constructor.
        combo->setCurrentIndex(amp.getActiveProgram());
    }
}

void Tuning::displaySideProperly()
{
    // Only the captions swap. The left half stays slot 0 even when it is labelled "Right", so code
    // must go by the slot and not by the caption.
    const bool leftFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    ui->lblLeft->setText(leftFirst ? tr("Left") : tr("Right"));
    ui->lblRight->setText(leftFirst ? tr("Right") : tr("Left"));
    update();
}

void Tuning::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showHandling();
}

void Tuning::showHandling()
{
    // A minimised window leaves the screen wholly untouched; one that is merely inactive still
    // gets its size below, but no data.
    if (glb_mainWindow && glb_mainWindow->windowMinimized)
        return;
    if (!mainWindowInUse()) {
        fitToParent();
        return;
    }
    // When the selection is refused, the page keeps its earlier contents, as nothing has been
    // changed up to here.
    if (!binauralSelectionAllowsPage(tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either simulated "
               "or live, but not mixed.")))
        return;
    // Saved before the refill, which clears the selectors. The refill gives the entries in the
    // language now in use.
    graphTypeRight = ui->comboGraph_Right->currentIndex();
    graphTypeLeft = ui->comboGraph_Left->currentIndex();
    fillGraphTypeCombos();
    ui->comboGraph_Right->setCurrentIndex(graphTypeRight);
    ui->comboGraph_Left->setCurrentIndex(graphTypeLeft);
    for (int side = 0; side < 2; ++side)
        if (isPresent(side))
            loadTuningArrays(side);
    displaySideProperly();
    setSliderProperties();
    // The distance between the two sliders, with its sign: positions 12 and 9 give 3, and 9 and 12
    // give -3. It is taken after setSliderProperties, so that it starts from the sliders as set
    // for this show.
    sliderOffset = ui->vcSlider1->sliderPosition() - ui->vcSlider2->sliderPosition();
    showSide(0);
    showSide(1);
    synchronizedNotification(false);
    vcIndicatorLeft->updateVisibility();
    vcIndicatorRight->updateVisibility();
    updateTrimmerButtons();
    // Writing depends on the auto lock alone here, reading on a live instrument; showSide has
    // already hidden both groups where there is no live one.
    ui->butWriteLeft->setEnabled(glb_data.autoLock == 0);
    ui->butWriteRight->setEnabled(glb_data.autoLock == 0);
    ui->butReadLeft->setEnabled(isLive(0));
    ui->butReadRight->setEnabled(isLive(1));
    // Linking needs two halves, so the button shows only when both slots are filled.
    ui->stackedWidgetLinkButton->setVisible(isPresent(0) && isPresent(1));
    resizeEvent(nullptr);
    m_graphLeft->resize(size());
    m_graphRight->resize(size());
    // The main window can be used without a check from here on, as mainWindowInUse is true only
    // when it exists.
    Log("undo.log", 4)
        << QString("[%1]  void Tuning::showEvent()").arg(glb_mainWindow->undo.undoCount());
    glb_mainWindow->setEnableUndoButtons();
    fillProgramCombos();
    glb_data.buildFrequencyLabels();
    // Cleared on every pass, since retranslateUi in changeEvent can bring the form's texts back.
    for (QPushButton *button :
        { ui->butWriteLeft, ui->butReadLeft, ui->butWriteRight, ui->butReadRight })
        button->setText(QString());
    fitToParent();
}

// The controls of one half follow its instrument: all hidden without one, and
// without a live one no mute, instrument status or read and write.
void Tuning::showSide(int side)
{
    const bool left = side == 0;
    GenericAmp &amp = glb_data.slot(side);
    const QList<QWidget *> controls = left
        ? QList<QWidget *> { ui->frameTuning1, ui->vcSlider1, ui->sliderPos1, ui->lineLeftSeparator,
              ui->lblGainLeft, ui->lblOverallLeft, ui->cmbProgramHa1,
              ui->horizontalLayoutViewSelectionLeft_2, ui->layoutDataEntryLeft_2, ui->lblLeft,
              ui->stackedWidgetStatusHa1, ui->stackedWidgetStatusDb1 }
        : QList<QWidget *> { ui->frameTuning2, ui->vcSlider2, ui->sliderPos2,
              ui->lineRightSeparator, ui->lblGainRight, ui->lblOverallRight, ui->cmbProgramHa2,
              ui->horizontalLayoutViewSelectionRight_2, ui->layoutDataEntryRight_2, ui->lblRight,
              ui->stackedWidgetStatusHa2, ui->stackedWidgetStatusDb2 };
    QStackedWidget *muting = left ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2;
    QStackedWidget *status = left ? ui->stackedWidgetStatusHa1 : ui->stackedWidgetStatusHa2;
    QGroupBox *readWrite = left ? ui->groupBoxReadWriteLeft : ui->groupBoxReadWriteRight;
    const bool present = isPresent(side);
    // This also shows the status stacks of a simulated instrument, so the branch for it below must
    // come afterwards to hide its instrument status again.
    for (QWidget *control : controls)
        control->setVisible(present);
    if (!present) {
        muting->hide();
        readWrite->hide();
        return;
    }
    QPushButton *write = left ? ui->butWriteLeft : ui->butWriteRight;
    write->setToolTip(tr("Permanent Write"));
    write->setStatusTip(tr("Permanent Write"));
    // Returns before the volume-control values are recorded, so a simulated instrument leaves the
    // last ones in glb_data unchanged.
    if (amp.noLiveInstrument) {
        muting->hide();
        status->hide();
        readWrite->hide();
        return;
    }
    muting->show();
    readWrite->show();
    // Truncated, as the main window's volume-control warning takes the range it
    // compares with this one: rounded, a 46.5 dB control would read as changed
    // at the next configuration change and the instrument be muted.
    glb_data.lastVcRangeDb[side] = short(amp.getVCRangeDb());
    glb_data.lastVcEnabled[side] = amp.hasVC();
    indicators[side]->showMuteState();
}

void Tuning::fitToParent()
{
    // The width comes from the program tab and the height from the parent; without a parent the
    // size stays as it is.
    if (parentWidget())
        resize(ui->tabPrograms->width(), parentWidget()->height());
}

void Tuning::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // When the window is minimised or loses the focus before the hide arrives, the editor and the
    // selections are kept.
    if (!mainWindowInUse())
        return;
    deleteConfigEditor();
    m_graphLeft->clearRegionSelection();
    m_graphRight->clearRegionSelection();
    tableLeft->clearMultiSelection();
    tableRight->clearMultiSelection();
}

void Tuning::resizeEvent(QResizeEvent *event)
{
    // showHandling calls this with null; there is no size to pass on then, and it sizes the graphs
    // itself.
    if (!event)
        return;
    QWidget::resizeEvent(event);
    m_graphLeft->resize(event->size());
    m_graphRight->resize(event->size());
    // Knobs not created yet are null, and hidden ones are placed by their own showEvent when they
    // appear.
    for (TrimmerKnobs *knobs : { trimmerKnobs1, trimmerKnobs2 }) {
        if (!knobs || knobs->isHidden())
            continue;
        // The knobs keep their size when the screen changes, so Qt sends them no resize event.
        // This one makes them move back to the corner, which they work out from their parent's
        // width and not from the sizes in the event. sendEvent delivers it at once, so it may live
        // on the stack.
        QResizeEvent knobsEvent(event->size(), event->oldSize());
        QCoreApplication::sendEvent(knobs, &knobsEvent);
    }
}

void Tuning::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This resets the captions to the form's own texts, so the side names, selectors and buttons
    // have to be set again. The current page does so at once, another page at its next show.
    ui->retranslateUi(this);
    if (glb_data.screens().currentPage() == PageTuning)
        showHandling();
}

// The database status stacks are filtered so that they are never drawn.
bool Tuning::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->stackedWidgetStatusDb1 || watched == ui->stackedWidgetStatusDb2) {
        if (event->type() == QEvent::MouseButtonPress) {
            Log("durpel.log", 4) << "BLA" << watched->objectName();
            // The press is only logged; false lets it go on to the stack.
            return false;
        }
        // True ends the event here, so the stack's own painting never runs, although showSide
        // makes it visible and it keeps its place in the layout.
        if (event->type() == QEvent::Paint)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
