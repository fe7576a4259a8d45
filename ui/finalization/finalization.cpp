// One slot's finalization page: its form, the status icons, the mute control,
// the demo tone or prompts and the program list.
#include "ui/finalization/finalization.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "catalogue/ampparamlookups.h"
#include "fitting/fittingfamily.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/runtimeform.h"
#include "ui/widgets/slotindicators.h"
#include "ui_finalization.h"

namespace
{

// The demo plays the family's voice prompts rather than its tone.
bool demosPrompts(GenericAmp *amp)
{
    return familyValues(amp->ampType()).voicePrompts;
}

} // namespace

// Builds the page in a fixed order: the form first, since the layouts, the hidden labels and the
// indicators all take widgets that the form provides. The slot's instrument comes last, because
// populate_config_features, connected at the end, reads it through amp.
Finalization::Finalization(QWidget *parent, int side)
    : QWidget(parent)
    , side(side)
    , ui(new Ui_Finalization())
{
    loadForm("finalization.ui");
    applyStyleSheet(this, "finalization.css");
    programGrid = new QGridLayout(ui->scrollAreaContentsPrograms);
    featureGrid = new QGridLayout(ui->scrollAreaContentsConfigFeatures);
    // Many rows scroll rather than squeeze.
    featureGrid->setSizeConstraint(QLayout::SetMinimumSize);
    ui->labelNotifyDb1->hide();
    ui->labelNotifyDb2->hide();
    // The page keeps the address of the slot's instrument without owning it; the destructor
    // deletes only ui.
    amp = &glb_data.slot(side);
    indicators = new SlotIndicators(*amp, this,
        { ui->stackedWidgetStatusDb, ui->stackedWidgetStatusHa, ui->stackedWidgetMuting,
            ui->pageMute, ui->pageUnMute });
    // Values read from the driver rebuild only the configuration rows; the program list and the
    // prompt flags wait for the next refreshPage.
    connect(amp, &GenericAmp::valuesTakenFromDriver, this, &Finalization::populate_config_features);
}

Finalization::~Finalization()
{
    // Ui_Finalization only holds pointers. The widgets themselves are children of the page and go
    // with the QWidget base.
    delete ui;
}

void Finalization::loadForm(const QString &fileName)
{
    // The result is kept because changeEvent must know later whether retranslateUi may run on this
    // form.
    formFromFile = bindLoadedForm(fileName);
    if (!formFromFile)
        ui->setupUi(this);
}

// A form file of the style folder must hold every widget the page uses; its
// buttons reach the page's slots by their names.
bool Finalization::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    // Returning false at any point here makes loadForm build the compiled form instead.
    if (!form.isLoaded())
        return false;
    form.bind(ui->stackedWidgetStatusDb, "stackedWidgetStatusDb");
    form.bind(ui->labelNotifyDb1, "labelNotifyDb1");
    form.bind(ui->labelNotifyDb2, "labelNotifyDb2");
    form.bind(ui->stackedWidgetStatusHa, "stackedWidgetStatusHa");
    form.bind(ui->stackedWidgetMuting, "stackedWidgetMuting");
    form.bind(ui->pageUnMute, "pageUnMute");
    form.bind(ui->pageMute, "pageMute");
    form.bind(ui->btnPlayDemoTone, "btnPlayDemoTone");
    form.bind(ui->scrollAreaContentsPrograms, "scrollAreaContentsPrograms");
    form.bind(ui->scrollAreaContentsConfigFeatures, "scrollAreaContentsConfigFeatures");
    if (!form.finish())
        return false;
    // The setupUi generated by uic makes this same call, so it is needed only for a form from a
    // file. Coming after the last failure exit, it cannot connect the demo button a second time
    // when loadForm falls back to setupUi.
    QMetaObject::connectSlotsByName(this);
    return true;
}

GenericAmp &Finalization::otherAmp() const
{
    // The sides are 0 and 1, so side 0 gives slot 1 and side 1 gives slot 0.
    return glb_data.slot(1 - side);
}

int Finalization::cfg(const char *key) const
{
    return amp->get_a_config(key);
}

// The page refreshes only while the main window is shown and active.
bool Finalization::mainWindowShowsPages() const
{
    return glb_mainWindow && !glb_mainWindow->windowMinimized && !glb_mainWindow->isMinimized()
        && glb_mainWindow->isActiveWindow();
}

void Finalization::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mainWindowShowsPages())
        refreshPage();
}

void Finalization::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The constructor's new Ui_Finalization() zeroes the pointers, so a language change that
    // arrives before the form is loaded ends here instead of reaching null widgets.
    if (event->type() != QEvent::LanguageChange || ui->stackedWidgetStatusDb == nullptr)
        return;
    // A form from a file keeps its own texts.
    if (!formFromFile)
        ui->retranslateUi(this);
    // The configuration rows and program labels get their translated text when they are created,
    // which retranslateUi does not reach; only a rebuild brings them into the new language.
    if (mainWindowShowsPages())
        refreshPage();
}

// Brings the whole page in line with the instrument. Callers check mainWindowShowsPages first,
// which also guarantees the non-null glb_mainWindow used at the end.
void Finalization::refreshPage()
{
    const bool live = !amp->noLiveInstrument;
    ui->stackedWidgetStatusHa->setVisible(live);
    ui->stackedWidgetMuting->setVisible(live);
    if (live)
        showMuteState();
    synchronizedNotification(false);
    clearFeatureRows();
    // Without a live instrument or test tone support the button is hidden and the prompt flags
    // keep their former values.
    const bool demo = amp->supportsTestTone() && live;
    ui->btnPlayDemoTone->setVisible(demo);
    if (demo)
        updatePromptStates();
    ui->btnPlayDemoTone->setToolTip(demosPrompts(amp)
            ? tr("Demo the prompts used for things like program change and low battery "
                 "warning.\nNote that voice "
                 "prompts will be relative in level to the demo tone.")
            : tr("Demo the level and frequency of the tone used for things like program change and "
                 "low battery "
                 "warning."));
    populate_config_features();
    populateProgramList();
    rememberVolumeControl();
    glb_mainWindow->setOpenActionText(PageFinalization);
    glb_mainWindow->setSaveActionText(PageFinalization);
}

// The main window's volume-control warnings compare with what this page saw.
void Finalization::rememberVolumeControl()
{
    glb_data.lastVcRangeDb[side] = short(amp->getVCRangeDb());
    glb_data.lastVcEnabled[side] = amp->hasVC();
}

// A slot without a live instrument always counts as connected.
void Finalization::synchronizedNotification(bool)
{
    indicators->showStates();
}

void Finalization::installStatusEventFilters(QObject *filter)
{
    ui->stackedWidgetStatusDb->installEventFilter(filter);
    ui->stackedWidgetStatusHa->installEventFilter(filter);
}

void Finalization::showMuteState()
{
    indicators->showMuteState();
}

// Control alone cycles the three stacks; any other press refreshes them.
void Finalization::mousePressEvent(QMouseEvent *event)
{
    // This compares for equality and does not test a flag, so Control with Shift counts as any
    // other press and refreshes.
    if (event->modifiers() == Qt::ControlModifier) {
        indicators->stepPages();
        return;
    }
    showMuteState();
    synchronizedNotification(false);
}

void Finalization::populateProgramList()
{
    for (int index = 0; index < 5; ++index) {
        for (QList<QLabel *> *column :
            { &programNameLabels, &programInputLabels, &programEnvironmentLabels }) {
            if (index < column->size()) {
                programGrid->removeWidget(column->at(index));
                delete column->at(index);
            }
        }
    }
    programNameLabels.clear();
    programInputLabels.clear();
    programEnvironmentLabels.clear();
    // A widget holds one layout at a time, and a new one is not installed while the old exists.
    // The grid must therefore go before its successor is created.
    delete programGrid;
    programGrid = new QGridLayout(ui->scrollAreaContentsPrograms);
    programGrid->setSizeConstraint(QLayout::SetMinimumSize);
    // Must come before the loop, which reads the names through getProgramName.
    amp->buildProgramNames();
    for (int program = 0; program < amp->getProgramCount(); ++program) {
        programNameLabels << new QLabel(amp->getProgramName(program));
        auto *input = new QLabel(inputText(program));
        input->setObjectName("labelProgram" + QString::number(program));
        programInputLabels << input;
        // An empty environment name gives an empty label without a catalogue lookup; the label is
        // still made so that the three lists stay equally long.
        const QString environment = amp->getEnvironmentName(amp->get_a_param(program, "EnvMod"));
        programEnvironmentLabels << new QLabel(environment.isEmpty()
                ? QString()
                : QCoreApplication::translate("AmpParameter", environment.toUtf8().constData()));
    }
    for (int program = 0; program < programNameLabels.size(); ++program) {
        // The labels were created without a parent; adding them to the grid hands them to the
        // scroll area's contents. The row is the program index.
        programGrid->addWidget(programNameLabels.at(program), program, 0);
        programGrid->addWidget(programInputLabels.at(program), program, 1);
        programGrid->addWidget(programEnvironmentLabels.at(program), program, 2);
    }
}

// The family's own input parameter, as the pre-fitting page's rows read it. On
// models that swap telecoil and DAI the two input names trade places.
QString Finalization::inputText(int program) const
{
    const QString key = amp->fittingFamily().inputSelectionKey;
    QString text = ampParamValueLabel(amp->ampType(), key, amp->get_a_param(program, key));
    if (!amp->isTcDaiSwapActive())
        return text;
    // The two cases must exclude each other: replacing one after the other would turn "+ Telecoil"
    // into "+ DAI" and straight back. A text without the plus sign, such as "Telecoil" alone,
    // stays as it is.
    if (text.contains("+ Telecoil"))
        text.replace("Telecoil", "DAI");
    else if (text.contains("+ DAI"))
        text.replace("DAI", "Telecoil");
    return text;
}

// The prompt modes decide whether there are prompts to demo; a tone needs its
// family's switch.
void Finalization::updatePromptStates()
{
    // These flags are stored as members because demoHelpingMessage later uses them to choose its
    // text.
    if (demosPrompts(amp)) {
        vcEnabled = cfg("VC_Enable") == 1;
        vcModeOn = cfg("VC_Mode") > 0;
        onlyVcPrompts = cfg("VC_Prompt_Mode") != 0 && cfg("Program_Prompt_Mode") == 0
            && cfg("Warning_Prompt_Mode") == 0;
        noPromptMode = cfg("Program_Prompt_Mode") == 0 && cfg("Warning_Prompt_Mode") == 0
            && cfg("VC_Prompt_Mode") == 0;
        // With VC_Prompt_Mode 2 and the other two modes 0, onlyVcPrompts is true, so the demo
        // needs VC_Enable 1 and VC_Mode above 0. With Program_Prompt_Mode 1 it can play whatever
        // the volume control is set to.
        demoEnabled = noPromptMode ? false : !onlyVcPrompts || (vcEnabled && vcModeOn);
        return;
    }
    const char *key = familyValues(amp->ampType()).demoToneKey;
    // An empty key means the family has no switch for the tone; the test comes first so that cfg
    // is not asked for an empty key.
    demoEnabled = *key != '\0' && cfg(key) == 1;
}

void Finalization::on_btnPlayDemoTone_clicked()
{
    // Uses the answer of the last updatePromptStates, whereas playDemoPrompts reads the
    // configuration anew.
    if (!demoEnabled) {
        if (glb_data.showHelpingMessages)
            demoHelpingMessage();
        return;
    }
    if (demosPrompts(amp)) {
        playDemoPrompts();
    } else {
        // Not looked at: the user hears whether it played; the result is logged.
        static_cast<void>(amp->TestTone(2));
        // Holds back restoreMuteState for 2000 ms after the tone is requested; the prompts branch
        // has no such wait here.
        delayMs(2000);
    }
    // Runs after either kind of demo, but not when the click was turned down above.
    amp->restoreMuteState();
}

// Beeps and voice prompts by the program, warning and volume-control prompt
// modes.
void Finalization::playDemoPrompts()
{
    const int programMode = cfg("Program_Prompt_Mode");
    const int warningMode = cfg("Warning_Prompt_Mode");
    // For the program and warning modes 1 means beeps and 2 means voice, so program mode 1 with
    // warning mode 2 plays both.
    bool beeps = programMode == 1 || warningMode == 1;
    bool voice = programMode == 2 || warningMode == 2;
    // The volume-control prompt mode counts only while the control is enabled and its mode is
    // above 0, the same condition updatePromptStates uses.
    if (cfg("VC_Enable") == 1 && cfg("VC_Mode") > 0) {
        const int vcMode = cfg("VC_Prompt_Mode");
        // This mode is numbered differently: 1 is beeps only, 2 and 3 are both, 4 is voice only.
        // The leading operand keeps what the program and warning modes have already asked for.
        beeps = beeps || vcMode == 1 || vcMode == 2 || vcMode == 3;
        voice = voice || vcMode == 2 || vcMode == 3 || vcMode == 4;
    }
    // Not looked at: the user hears whether they played; the results are logged.
    if (beeps)
        static_cast<void>(amp->TestPrompt(2, 0, 0));
    if (voice)
        static_cast<void>(amp->TestPrompt(-1, 10, 0));
}

void Finalization::demoHelpingMessage()
{
    QString key = "on_btnPlayDemoTone_clicked";
    QString text;
    // Relies on the flags of the last updatePromptStates. A disabled volume control is reported
    // first, then the lack of any prompt mode; in other cases the function returns without a
    // message.
    if (demosPrompts(amp)) {
        key = "on_btnPlayDemoTone_clicked_Velion8";
        if (!vcEnabled)
            text = tr(
                "Enable the VC to hear the demo prompts play.\n\nWhen finished testing the prompts "
                "configuration, Permanently Write the chosen settings to the instrument.\n");
        else if (!onlyVcPrompts && noPromptMode)
            text = tr("Enable any of the Prompt Modes to hear the demo prompts play.\n\nWhen "
                      "finished testing the "
                      "prompts configuration, Permanently Write the chosen settings to the "
                      "instrument.\n");
        else
            return;
    } else {
        // The name is filled in after translation, so the catalogue needs just one text with %1
        // for all families.
        const QString name = familyValues(amp->ampType()).screens.demoToneName;
        text
            = tr("Enable %1 and Load the settings to the instrument to hear the demo tones play.\n")
                  .arg(name);
    }
    MsgBox::information(key, glb_mainWindow, tr("Helping Message"), text, true);
}
