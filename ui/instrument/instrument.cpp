// The instrument screen itself: construction, show, resize and language
// handling, the side labels, the fitting-range legend and the unselect button.
#include "ui/instrument/instrument.h"

#include <utility>

#include <QDir>
#include <QGridLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/runtimeform.h"
#include "ui/widgets/slotindicators.h"
#include "ui_instrument.h"
#include "ui_instrumentselector.h"

Instrument::Instrument(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Instrument())
    , library(glb_data.modelLibrary)
{
    // The file form is tried first. If it is rejected, setupUi assigns the pointers of ui again,
    // including those already bound, so the code below can use ui without knowing where the form
    // came from.
    formFromFile = bindLoadedForm();
    if (!formFromFile)
        ui->setupUi(this);
    applyStyleSheet(this, "instrument.css");
    // Must come before the legend, signal and graph steps, which all use the two panel forms
    // created here.
    buildPanels();
    showOrHideSyncIconsOnstart(false);
    for (QLabel *label : { ui->labelNotifyDb1Left, ui->labelNotifyDb2Left, ui->labelNotifyDb1Right,
             ui->labelNotifyDb2Right })
        label->hide();
    showFittingRangeLegend(false, 3);
    connectSignals();
    loadModelLibrary();
    // The graphs and the pop-up frame must exist before the first show or resize event, because
    // those handlers use them without a null check.
    coverRangeGraphLeft = new TuningGraph(m_uiLeft->graphCoverRange, "Instrument", 0);
    coverRangeGraphRight = new TuningGraph(m_uiRight->graphCoverRange, "Instrument", 1);
    buildSpecificationView();
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::refreshScreenNeeded, this,
            &Instrument::displaySideProperly);
    initialProductModelNameLeft = m_uiLeft->labelProductModelName->text();
    initialProductModelNameRight = m_uiRight->labelProductModelName->text();
    if (glb_data.manufacturerId() == 39)
        ui->butProgFromDb->hide();
}

Instrument::~Instrument()
{
    // The frame takes its text browser with it and leaves this widget's child list, so it is not
    // deleted twice. The three form objects are plain pointer holders; their widgets belong to the
    // widget tree.
    delete frameSpecs;
    delete m_uiLeft;
    delete m_uiRight;
    delete ui;
}

// A form file "instrument.ui" in the style folder replaces the built-in form
// when it holds every widget the screen uses.
bool Instrument::bindLoadedForm()
{
    RuntimeForm form(this, "instrument.ui");
    if (!form.isLoaded())
        return false;
    form.bind(ui->frameLeft, "frameLeft");
    form.bind(ui->frameRight, "frameRight");
    form.bind(ui->stackedWidgetStatusDbLeft, "stackedWidgetStatusDbLeft");
    form.bind(ui->stackedWidgetStatusDbRight, "stackedWidgetStatusDbRight");
    form.bind(ui->stackedWidgetStatusHaLeft, "stackedWidgetStatusHaLeft");
    form.bind(ui->stackedWidgetStatusHaRight, "stackedWidgetStatusHaRight");
    form.bind(ui->stackedWidgetMuting1, "stackedWidgetMuting1");
    form.bind(ui->stackedWidgetMuting2, "stackedWidgetMuting2");
    form.bind(ui->pageMute1, "pageMute1");
    form.bind(ui->pageMute2, "pageMute2");
    form.bind(ui->pageUnMute1, "pageUnMute1");
    form.bind(ui->pageUnMute2, "pageUnMute2");
    form.bind(ui->labelNotifyHa1Left, "labelNotifyHa1Left");
    form.bind(ui->labelNotifyHa2Left, "labelNotifyHa2Left");
    form.bind(ui->labelNotifyHa1Right, "labelNotifyHa1Right");
    form.bind(ui->labelNotifyHa2Right, "labelNotifyHa2Right");
    form.bind(ui->labelNotifyDb1Left, "labelNotifyDb1Left");
    form.bind(ui->labelNotifyDb2Left, "labelNotifyDb2Left");
    form.bind(ui->labelNotifyDb1Right, "labelNotifyDb1Right");
    form.bind(ui->labelNotifyDb2Right, "labelNotifyDb2Right");
    form.bind(ui->butSimulate, "butSimulate");
    form.bind(ui->butDetectHA, "butDetectHA");
    form.bind(ui->butProgFromDb, "butProgFromDb");
    form.bind(ui->butMute1, "butMute1");
    form.bind(ui->butMute2, "butMute2");
    form.bind(ui->butUnMute1, "butUnMute1");
    form.bind(ui->butUnMute2, "butUnMute2");
    // A loaded form has no spacer the screen could shrink.
    ui->horizontalSpacerProgFromDb = nullptr;
    // The answer comes after all the binds. On false the constructor falls back to the built-in
    // form, which also sets the spacer pointer again.
    return form.finish();
}

void Instrument::buildPanels()
{
    // The same form is built twice, once in each frame, and the objects keep the two sets of
    // widgets apart. Code for one side should go through formOf.
    m_uiLeft = new Ui_InstrumentSelector;
    m_uiLeft->setupUi(ui->frameLeft);
    m_uiRight = new Ui_InstrumentSelector;
    m_uiRight->setupUi(ui->frameRight);
    // The label stays hidden here, but its text is still kept: refreshModelLabels writes it and
    // showEvent reads it back.
    m_uiLeft->labelProductModelName->hide();
    m_uiRight->labelProductModelName->hide();
    infoItemLeft = nullptr;
    infoItemRight = nullptr;
}

void Instrument::connectSignals()
{
    for (int slot : { 0, 1 })
        indicators[slot]
            = new SlotIndicators(glb_data.slot(slot), this, SlotIndicators::sideStacks(*ui, slot));
    // Here a slot's mute stack also comes up once its instrument is live.
    const std::pair<GenericAmp *, QStackedWidget *> mutings[]
        = { { &glb_data.ha1, ui->stackedWidgetMuting1 },
              { &glb_data.ha2, ui->stackedWidgetMuting2 } };
    // The init captures are there because C++17 lambdas cannot capture structured bindings
    // directly. The stack is the context object, so the connection ends with it. The handler only
    // shows the stack; hiding it is left to showEvent and the unselect button.
    for (const auto &[amp, muting] : mutings) {
        connect(amp, &GenericAmp::checkMuteIcons, muting, [amp = amp, muting = muting] {
            if (amp->ampType() != -1 && !amp->noLiveInstrument)
                muting->show();
        });
    }
    // Both buttons share one slot, which works out the side from the sender's place in the widget
    // tree.
    connect(m_uiLeft->butUnSelectInstrument, &QPushButton::clicked, this,
        &Instrument::when_butUnSelectInstrument_clicked);
    connect(m_uiRight->butUnSelectInstrument, &QPushButton::clicked, this,
        &Instrument::when_butUnSelectInstrument_clicked);
    QTreeWidget *leftTree = m_uiLeft->treeWidgetInstrumentModelChoices;
    QTreeWidget *rightTree = m_uiRight->treeWidgetInstrumentModelChoices;
    connect(leftTree, &QTreeWidget::itemSelectionChanged, this,
        &Instrument::whenLeft_on_treeWidgetInstrumentModelChoices_itemSelectionChanged);
    connect(leftTree, &QTreeWidget::itemActivated, this,
        &Instrument::whenLeft_on_treeWidgetInstrumentModelChoices_itemActivated);
    connect(rightTree, &QTreeWidget::itemSelectionChanged, this,
        &Instrument::whenRight_on_treeWidgetInstrumentModelChoices_itemSelectionChanged);
    connect(rightTree, &QTreeWidget::itemActivated, this,
        &Instrument::whenRight_on_treeWidgetInstrumentModelChoices_itemActivated);
    connect(rightTree, &QTreeWidget::itemDoubleClicked, this,
        &Instrument::whenRight_treeWidgetInstrumentModelChoices_itemDoubleClicked);
    connect(leftTree, &QTreeWidget::itemDoubleClicked, this,
        &Instrument::whenLeft_treeWidgetInstrumentModelChoices_itemDoubleClicked);
    // Only for this manufacturer do the columns follow their contents whenever a branch is opened.
    if (glb_data.manufacturerId() == 39) {
        connect(leftTree, &QTreeWidget::expanded, this, &Instrument::resizeTreeWidgetLeftTQM);
        connect(rightTree, &QTreeWidget::expanded, this, &Instrument::resizeTreeWidgetRightTQM);
    }
}

void Instrument::loadModelLibrary()
{
    // The member is a reference to glb_data.modelLibrary, so this load fills the library shared
    // through the global data, not a copy owned by the screen.
    library.load("krt-conf.xml", glb_data);
}

// The specification pop-up: a window of its own whose view shows the page and
// hands every clicked link to linkClickedSlot instead of following it.
void Instrument::buildSpecificationView()
{
    frameSpecs = new QFrame(this);
    frameSpecs->setObjectName("frameSpecs");
    // A dialog-type window, so that a window manager keeps the modal page above
    // the main window it blocks.
    frameSpecs->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    frameSpecs->setFrameShape(QFrame::WinPanel);
    frameSpecs->setFrameShadow(QFrame::Raised);
    frameSpecs->setLineWidth(3);
    frameSpecs->hide();
    webViewProductSpecs = new QTextBrowser(frameSpecs);
    webViewProductSpecs->setObjectName("webViewProductSpecs");
    webViewProductSpecs->setOpenLinks(false);
    webViewProductSpecs->setOpenExternalLinks(false);
    connect(webViewProductSpecs, &QTextBrowser::anchorClicked, this, &Instrument::linkClickedSlot);
    auto *layout = new QGridLayout(frameSpecs);
    layout->addWidget(webViewProductSpecs, 1, 0, 1, 2);
}

// Without a main window the screen counts as active. With one, it must be neither minimized nor
// behind another window.
bool Instrument::windowIsActive() const
{
    return !glb_mainWindow
        || (!glb_mainWindow->windowMinimized && glb_mainWindow->isActiveWindow());
}

// Side 0 is the left panel and any other value the right one; the accessors below follow the same
// rule.
Ui_InstrumentSelector *Instrument::formOf(int side) const
{
    return side == 0 ? m_uiLeft : m_uiRight;
}

bool Instrument::drivesLeftEar(int side) const
{
    const bool leftEarFirst = !glb_mainWindow || glb_mainWindow->isLeftEarFirst;
    // Slot 0 drives the left ear exactly when the left ear comes first. With leftEarFirst false,
    // side 0 gives (true == false), so false, and side 1 gives (false == false), so true.
    return (side == 0) == leftEarFirst;
}

// Returns a reference so that callers can change the member itself, as the unselect button does
// when it clears the names.
QString &Instrument::familyOf(int side)
{
    return side == 0 ? familyLeft : familyRight;
}

QString &Instrument::modelOf(int side)
{
    return side == 0 ? modelLeft : modelRight;
}

// A reference to the pointer, so that an assignment through it changes the member and not a copy.
QTreeWidgetItem *&Instrument::infoItemOf(int side)
{
    return side == 0 ? infoItemLeft : infoItemRight;
}

QTreeWidget *Instrument::treeOf(int side) const
{
    return formOf(side)->treeWidgetInstrumentModelChoices;
}

void Instrument::showEvent(QShowEvent *)
{
    // Filling the trees and refreshing the icons wait until the window is active. The steps after
    // this block run on every show.
    if (windowIsActive()) {
        const int width = int(this->width() * 0.49);
        ui->frameLeft->setMaximumWidth(width);
        ui->frameRight->setMaximumWidth(width);
        if (glb_mainWindow)
            glb_mainWindow->confirmLeavePage(tr("Instrument Page", "Instrument Screen"));
        // The null event is allowed because the handler never looks at its argument. The call fits
        // the graphs even when the size has not changed and Qt sends no resize event.
        resizeEvent(nullptr);
        fillModelTree(0, m_uiLeft->treeWidgetInstrumentModelChoices);
        fillModelTree(1, m_uiRight->treeWidgetInstrumentModelChoices);
        for (int s = 0; s < 2; ++s) {
            QStackedWidget *muting = s == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2;
            const QString name = s == 0 ? "left" : "right";
            // Relies on an empty slot having noLiveInstrument set, as the unselect button leaves
            // it; the amplifier type is not tested here.
            const bool live = !glb_data.slot(s).noLiveInstrument;
            muting->setVisible(live);
            showOrHideSyncIconsOnstart(live, name);
            if (live)
                indicators[s]->showMuteState();
        }
        synchronizedNotification(false);
        refreshModelLabels();
        initialProductModelNameLeft = m_uiLeft->labelProductModelName->text();
        initialProductModelNameRight = m_uiRight->labelProductModelName->text();
        frameSpecs->hide();
        // The pop-up takes the size of the left frame, so this must follow the width limits set
        // above.
        frameSpecs->resize(ui->frameLeft->size());
        if (glb_mainWindow) {
            glb_mainWindow->setOpenActionText(PageInstrument);
            glb_mainWindow->setSaveActionText(PageInstrument);
        }
    }
    frameSpecs->hide();
    // Shown behind another window (the About box, say) the panels still name
    // their ears.
    displaySideProperly();
    if (glb_data.dbType() == 999) {
        ui->butProgFromDb->hide();
        // The pointer is null for a form loaded from a file. For the built-in form, a spacer
        // already in a layout changes visibly only once that layout is invalidated, so the two
        // calls belong together.
        if (ui->horizontalSpacerProgFromDb) {
            ui->horizontalSpacerProgFromDb->changeSize(
                0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            ui->horizontalLayout_2->invalidate();
        }
    }
}

void Instrument::resizeEvent(QResizeEvent *)
{
    // Each frame may take at most 49 percent of the width: at 1000 pixels that is 490 each, which
    // leaves 20 over. The int cast rounds down.
    const int width = int(this->width() * 0.49);
    ui->frameLeft->setMaximumWidth(width);
    ui->frameRight->setMaximumWidth(width);
    // Each graph then takes the size of its container.
    coverRangeGraphLeft->resize(0, 1);
    coverRangeGraphRight->resize(0, 1);
    // An open specification pop-up is closed by any resize, as its size was taken from the old
    // frame.
    frameSpecs->hide();
}

TuningGraph *Instrument::coverRangeGraph(int side) const
{
    return side == 0 ? coverRangeGraphLeft : coverRangeGraphRight;
}

void Instrument::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // A form from a file keeps its own texts.
    if (!formFromFile)
        ui->retranslateUi(this);
    m_uiLeft->retranslateUi(ui->frameLeft);
    m_uiRight->retranslateUi(ui->frameRight);
    // retranslateUi puts the form's own texts back into the labels, so the family and model names
    // must be set again after it.
    refreshModelLabels();
}

void Instrument::displaySideProperly()
{
    m_uiLeft->labelSide->setText(drivesLeftEar(0) ? tr("Left") : tr("Right"));
    m_uiRight->labelSide->setText(drivesLeftEar(1) ? tr("Left") : tr("Right"));
    update();
}

void Instrument::refreshModelLabels()
{
    m_uiLeft->labelProductModelName->setText(familyModelText(0));
    m_uiRight->labelProductModelName->setText(familyModelText(1));
}

void Instrument::setFittingRangeLegend(const QColor &earHook, const QColor &thinTube)
{
    const QString sheet = "QLabel { background-color : rgb(%1 , %2, %3); }";
    // Each arg() fills the lowest remaining marker, so the order red, green, blue matters. Pure
    // red gives "rgb(255 , 0, 0)".
    const QString earHookSheet = sheet.arg(earHook.red()).arg(earHook.green()).arg(earHook.blue());
    const QString thinTubeSheet
        = sheet.arg(thinTube.red()).arg(thinTube.green()).arg(thinTube.blue());
    for (Ui_InstrumentSelector *form : { m_uiLeft, m_uiRight }) {
        form->labelEarHookColor->setStyleSheet(earHookSheet);
        form->labelThinTubeColor->setStyleSheet(thinTubeSheet);
    }
}

void Instrument::showFittingRangeLegend(bool show, int which)
{
    // The value 3 passes both tests and reaches both panels, 0 and 1 reach one each, and any other
    // value changes nothing.
    if (which == 0 || which == 3)
        m_uiLeft->frameFittingRangeTubeType->setVisible(show);
    if (which == 1 || which == 3)
        m_uiRight->frameFittingRangeTubeType->setVisible(show);
}

void Instrument::resizeTreeWidgetLeftTQM()
{
    // Opening a branch can bring wider texts into view, so columns 0 to 2 are all measured again.
    for (int column = 0; column < 3; ++column)
        m_uiLeft->treeWidgetInstrumentModelChoices->resizeColumnToContents(column);
}

void Instrument::resizeTreeWidgetRightTQM()
{
    for (int column = 0; column < 3; ++column)
        m_uiRight->treeWidgetInstrumentModelChoices->resizeColumnToContents(column);
}

// This overload switches all four icons at once; the one with a side name switches only that
// side's two.
void Instrument::showOrHideSyncIconsOnstart(bool show)
{
    for (QLabel *label : { ui->labelNotifyHa1Left, ui->labelNotifyHa2Left, ui->labelNotifyHa1Right,
             ui->labelNotifyHa2Right })
        label->setVisible(show);
}

void Instrument::showOrHideSyncIconsOnstart(bool show, const QString &side)
{
    // A name that is neither "left" nor "right" means different sides: with show true it picks the
    // left icons, with show false the right ones. Callers should pass one of the two exact
    // lower-case names.
    const bool leftIcons = show ? side != "right" : side == "left";
    QLabel *first = leftIcons ? ui->labelNotifyHa1Left : ui->labelNotifyHa1Right;
    QLabel *second = leftIcons ? ui->labelNotifyHa2Left : ui->labelNotifyHa2Right;
    first->setVisible(show);
    second->setVisible(show);
}

void Instrument::when_butUnSelectInstrument_clicked()
{
    // sender() is set only while a signal is being delivered. Called directly, the slot finds no
    // button and goes on with side 1.
    auto *button = qobject_cast<QWidget *>(sender());
    QWidget *panel
        = button && button->parentWidget() ? button->parentWidget()->parentWidget() : nullptr;
    // The side comes from the object name of the button's grandparent: "frameLeft" would give 0,
    // and a name without "left" gives 1. Another layout level around the button, or a renamed
    // frame, would change the side that is emptied.
    const int s = panel && panel->objectName().contains("left", Qt::CaseInsensitive) ? 0 : 1;
    // The names must be empty before fillModelTree runs below, because it restores the side's
    // choice and would otherwise bring the old model back.
    familyOf(s).clear();
    modelOf(s).clear();
    if (glb_data.manufacturerId() == 39) {
        // The cloud sessions are kept by ear, not by slot: with the right ear first, unselecting
        // slot 0 clears the second set.
        if (drivesLeftEar(s))
            glb_data.clearCloudSessions1();
        else
            glb_data.clearCloudSessions2();
    }
    // Dropped before the tree is rebuilt, so that the pointer does not outlive its row. The last
    // test of this method also reads it to see whether a side still has a choice.
    infoItemOf(s) = nullptr;
    showFittingRangeLegend(false, s);
    formOf(s)->graphCoverRange->update();
    coverRangeGraph(s)->update();
    (s == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2)->hide();
    showOrHideSyncIconsOnstart(false, s == 0 ? "left" : "right");
    QTreeWidget *tree = treeOf(s);
    tree->setCurrentItem(tree->topLevelItem(0));
    formOf(s)->labelProductModelName->setText(QString());
    GenericAmp &amp = glb_data.slot(s);
    // Both values are needed for an empty slot: -1 says that no instrument is there, and
    // noLiveInstrument keeps showEvent from showing the mute stack and icons again.
    amp.setAmpType(-1);
    amp.noLiveInstrument = true;
    amp.setDefaultTubeTipTypes();
    fillModelTree(s, tree);
    // Sent after the slot, the names and the tree are all emptied, so that receivers find the
    // finished state.
    emit instrumentChanged();
    if (!glb_mainWindow)
        return;
    enableDataLogButton();
    // The main buttons are disabled only when neither side has a choice left; unselecting one of
    // two keeps them as they are.
    if (!infoItemLeft && !infoItemRight)
        glb_mainWindow->disableMainButtonsAfterDetect();
}
