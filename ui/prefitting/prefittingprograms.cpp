// The program rows of a pre-fitting panel with their input choosers, the
// program selector, the program count and the automatic telecoil program.
#include "ui/prefitting/prefitting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "fitting/fittingfamily.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/elidingcombobox.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/refusedswitch.h"
#include "ui_prefitting.h"

namespace
{

// The list's least height in the form: four rows.
constexpr int listLeastHeight = 100;

QString inputParameter(const GenericAmp &amp)
{
    return amp.fittingFamily().inputSelectionKey;
}

// The selector, alone in its row, grows to hold its longest program and
// environment whole ("Prog. 5 (BTA)  [Adaptation automatique]"); it does not
// shrink again.
void widenToChoices(QComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect field = combo.style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    int widest = 0;
    for (int item = 0; item < combo.count(); ++item)
        widest = std::max(widest, combo.fontMetrics().horizontalAdvance(combo.itemText(item)));
    combo.setMinimumWidth(std::max(combo.minimumWidth(), widest + combo.width() - field.width()));
}

QString gainParameter(const GenericAmp &amp)
{
    return amp.fittingFamily().matrixGainKey;
}

// A program takes only keys of its own family's catalogue: Calder's, which
// names none, keeps its input as "Input_Mode" and has no "input_mux" or
// "matrix_gain" to be given.
void setFamilyParam(GenericAmp &amp, int program, const QString &key, int value)
{
    if (findAmpParameter(amp.ampType(), key))
        amp.set_a_param(short(program), key, value);
}

} // namespace

void PreFitting::populate_programs()
{
    pHaMySide->buildProgramNames();
    clearRows();
    form->cmbNoPrograms->clear();
    for (int count = 1; count <= pHaMySide->getMaxProgramCountNonATC(); ++count)
        form->cmbNoPrograms->addItem(QString::number(count));
    form->cmbNoPrograms->setCurrentIndex(pHaMySide->getProgramCountNonATC() - 1);
    const QStringList inputs = inputList();
    for (int program = 0; program < pHaMySide->getProgramCount(); ++program)
        addProgramRow(program, inputs);
    renewInputResponse(pHaMySide->getActiveProgram());
    // Tight rows, not the style's gaps of 6 and margins of 9: with those the
    // fourth program is reached only by scrolling at 1024 x 768, and the
    // German rows scroll sideways. The input takes the larger share of the
    // row, 4 to the environment's 3, not half: at 1024 x 768 "Mikrofon hinten"
    // needs 109 pixels, where an even share leaves 99, and the environment
    // still holds "Ziderazi...", "Bruit modéré" and "High Noise" whole.
    programsGrid->setContentsMargins(3, 2, 3, 2);
    programsGrid->setSpacing(2);
    programsGrid->setColumnStretch(1, 4);
    programsGrid->setColumnStretch(2, 3);
    for (int row = 0; row < programLabels.size(); ++row) {
        programsGrid->addWidget(programLabels[row], row, 0);
        programsGrid->addWidget(programInputCombos[row], row, 1);
        programsGrid->addWidget(ziderAziCombos[row], row, 2);
        programsGrid->addWidget(copyButtons[row], row, 3);
    }
    // Every row in view, the automatic telecoil's fifth included: the list
    // asks for the rows' height and the graph below gives way, where a fixed
    // least height hid the fifth row behind a scroll bar at 1024 x 768.
    const int frame = 2 * form->scrollAreaPrograms->frameWidth();
    form->scrollAreaPrograms->setMinimumHeight(std::max(listLeastHeight, rowsHeight() + frame));
    fillZiderAziAllCombo();
}

// The height the program rows take in their grid. The rows are not shown yet
// (they show once control is back in the event loop), so the grid's own size
// hint leaves them out.
int PreFitting::rowsHeight() const
{
    const QMargins margins = programsGrid->contentsMargins();
    int height = margins.top() + margins.bottom();
    for (int row = 0; row < programLabels.size(); ++row) {
        const QWidget *const cells[] = { programLabels[row], programInputCombos[row],
            ziderAziCombos[row], copyButtons[row] };
        int rowHeight = 0;
        for (const QWidget *cell : cells)
            rowHeight = std::max(rowHeight, cell->sizeHint().height());
        height += rowHeight + (row > 0 ? programsGrid->verticalSpacing() : 0);
    }
    return height;
}

// The rows go with a fresh grid. A row's own copy button may be the sender of
// the signal being handled, so the widgets are deleted once control is back in
// the event loop.
void PreFitting::clearRows()
{
    QList<QWidget *> rows;
    for (QLabel *label : programLabels)
        rows << label;
    for (QComboBox *combo : programInputCombos + ziderAziCombos)
        rows << combo;
    for (QPushButton *button : copyButtons)
        rows << button;
    for (QWidget *widget : rows) {
        widget->hide();
        widget->disconnect(this);
        widget->deleteLater();
    }
    programLabels.clear();
    programInputCombos.clear();
    copyButtons.clear();
    ziderAziCombos.clear();
    form->comboZiderAziAll->clear();
    delete programsGrid;
    programsGrid = new QGridLayout(form->scrollAreaContentsPrograms);
}

QStringList PreFitting::catalogueInputLabels() const
{
    const int type = pHaMySide->ampType();
    const QString key = inputParameter(*pHaMySide);
    QStringList labels;
    for (int value = 0; value <= ampParamMax(type, key, 0); ++value)
        labels << ampParamValueLabel(type, key, value);
    return labels;
}

// The model's inputs that the catalogue knows, in the model's order; the whole
// catalogue when the model names none.
QStringList PreFitting::inputList()
{
    const QStringList catalogue = catalogueInputLabels();
    const QStringList model = pHaMySide->getInputMuxList();
    QStringList inputs;
    if (model.isEmpty()) {
        for (const QString &label : catalogue)
            inputs << switch_TC_DAI_Special(label);
        return inputs;
    }
    for (const QString &item : model) {
        if (catalogue.contains(switch_TC_DAI_Special(item)))
            inputs << item;
        else
            Log("InputMux.log", 4) << "Input Mux: " << item << " from XML not found";
    }
    return inputs;
}

void PreFitting::addProgramRow(int program, const QStringList &inputs)
{
    const int type = pHaMySide->ampType();
    const QString key = inputParameter(*pHaMySide);
    auto *label
        = new QLabel(pHaMySide->getProgramNames(pHaMySide->getMaxProgramCount()).value(program));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *input = new ElidingComboBox();
    input->setObjectName("comboProgram" + QString::number(program));
    input->addItems(inputs);
    const QString stored = switch_TC_DAI_Special(
        ampParamValueLabel(type, key, pHaMySide->get_a_param(program, key)));
    const int index = inputs.indexOf(stored);
    input->setCurrentIndex(index < 0 ? 0 : index);
    // A stored input the chooser does not offer becomes the first one offered,
    // so that the program holds the input the row shows.
    if (index < 0 && type != -1 && !inputs.isEmpty())
        setFamilyParam(*pHaMySide, program, key,
            ampParamTrLabelIndex(type, key, switch_TC_DAI_Special(inputs.first())));
    input->installEventFilter(this);
    input->setFocusPolicy(Qt::NoFocus);
    connect(input, &QComboBox::textActivated, this, &PreFitting::when_comboProgramInput_activated);

    auto *copy = new QPushButton(tr("Copy..."));
    copy->setObjectName("butCopyProgram" + QString::number(program));
    // Room for "Kopie...".
    copy->setMaximumWidth(54);
    copy->setFocusPolicy(Qt::NoFocus);
    copy->setToolTip(tr("Copy program..."));
    connect(copy, &QPushButton::clicked, this, &PreFitting::when_butCopyProgram_clicked);

    programLabels << label;
    programInputCombos << input;
    copyButtons << copy;
    ziderAziCombos << environmentChooser(program);
}

// The microphone or telecoil response of the program's input goes to the driver.
void PreFitting::renewInputResponse(int program)
{
    // Not looked at: a response the driver refused is logged, and the driver
    // keeps the one it has.
    if (pHaMySide->isTelecoilProgram(program))
        static_cast<void>(pHaMySide->Set_Mic_Response(
            glb_data.modelLibrary.telecoilResponse(pHaMySide->telecoilName)));
    else
        static_cast<void>(pHaMySide->Set_Mic_Response(
            glb_data.modelLibrary.microphoneResponse(pHaMySide->microphoneName)));
}

int PreFitting::senderRowNumber() const
{
    const QString name = sender() ? sender()->objectName() : QString();
    return QRegularExpression("[^\\d]*(\\d+)").match(name).captured(1).toInt();
}

void PreFitting::when_comboProgramInput_activated(const QString &input)
{
    const int program = senderRowNumber();
    const int type = pHaMySide->ampType();
    const QString key = inputParameter(*pHaMySide);
    setFamilyParam(
        *pHaMySide, program, key, ampParamTrLabelIndex(type, key, switch_TC_DAI_Special(input)));
    pHaMySide->setPreampGainsForInput(short(program));
    const QString gain = gainParameter(*pHaMySide);
    setFamilyParam(*pHaMySide, program, gain, pHaMySide->get_a_param(program, gain));
    renewInputResponse(program);
    updateGraph();
    recordChange(false);
}

// Combined inputs of a model whose telecoil and direct audio input are wired
// the other way round show the other name; single inputs keep theirs.
QString PreFitting::switch_TC_DAI_Special(const QString &input)
{
    const QString tc = QCoreApplication::translate("AmpParameter", "Telecoil");
    const QString dai = QCoreApplication::translate("AmpParameter", "DAI");
    if (!pHaMySide->isTcDaiSwapActive() || !input.contains('+')
        || !(input.contains(dai) || input.contains(tc)))
        return input;
    QString swapped = input;
    if (input.contains(tc))
        return swapped.replace(tc, dai);
    return swapped.replace(dai, tc);
}

// The selector's changes during the refill switch programs without sound.
void PreFitting::refreshProgramSelector(int program)
{
    form->comboProgramSelect->clear();
    const bool wasMuted = pHaMySide->isMuted();
    if (!wasMuted)
        pHaMySide->setMuted(true);
    const QStringList names = pHaMySide->getProgramNames(pHaMySide->getMaxProgramCount());
    for (int n = 0; n < pHaMySide->getProgramCount(); ++n) {
        QString text = names.value(n);
        const QString environment
            = pHaMySide->getEnvironmentName(pHaMySide->get_a_param(n, "EnvMod"));
        if (environment != "None")
            text += "  ["
                + QCoreApplication::translate("AmpParameter", environment.toUtf8().constData())
                + "]";
        Log("listInputs.log", 4) << text;
        form->comboProgramSelect->addItem(text, n);
    }
    widenToChoices(*form->comboProgramSelect);
    form->comboProgramSelect->setCurrentIndex(program);
    graph->updateGraph(program, graphInputLevels(), false);
    if (!wasMuted)
        pHaMySide->setMuted(false);
}

void PreFitting::on_comboProgramSelect_currentIndexChanged(int index)
{
    Log("GenericAmp.log", pHaMySide->getEarIndex())
        << "PreFitting::on_comboProgramSelect_currentIndexChanged(" << index << ")";
    if (index < 0 || graph->chooseProgram(index, graphInputLevels(), !pHaMySide->isMuted()))
        return;
    const QSignalBlocker blocker(form->comboProgramSelect);
    form->comboProgramSelect->setCurrentIndex(pHaMySide->getActiveProgram());
    RefusedSwitch::tellProgram(*pHaMySide);
}

void PreFitting::refresh_programs_after_copy()
{
    populate_programs();
    refreshProgramSelector(pHaMySide->getActiveProgram());
}

void PreFitting::refreshAfterSessionLoad()
{
    populate_programs();
    if (pHaMySide->isATCenabled())
        form->cBoxAutoTelecoil->setChecked(true);
}

// Each loop stops when a step leaves the count as it was (the instrument
// refused it), where it would otherwise run on for ever.
void PreFitting::on_cmbNoPrograms_activated(int index)
{
    const int wanted = index + 1;
    while (wanted > pHaMySide->getProgramCountNonATC()) {
        const int before = pHaMySide->getProgramCountNonATC();
        addProgram(0, 0);
        refreshProgramSelector(pHaMySide->getActiveProgram());
        if (pHaMySide->getProgramCountNonATC() <= before)
            break;
    }
    while (pHaMySide->getProgramCountNonATC() > wanted) {
        const int before = pHaMySide->getProgramCountNonATC();
        deleteLastProgram();
        if (pHaMySide->getProgramCountNonATC() >= before)
            break;
    }
}

// The automatic telecoil program is switched off around a change of the count
// and on again after it, so it stays the last program.
void PreFitting::addProgram(int whichSide, int sourceProgram)
{
    GenericAmp &amp = instrumentOf(whichSide);
    Log("qel.log", 4) << "programcount   totalPossiblePrograms => " << amp.getProgramCount() << " "
                      << amp.getMaxProgramCountNonATC();
    const bool atc = amp.isATCenabled();
    if (amp.getProgramCountNonATC() < amp.getMaxProgramCountNonATC()) {
        const int count = amp.getProgramCountNonATC() + 1;
        if (atc)
            amp.enableATC(false);
        amp.setProgramCount(count);
        const int added = amp.getProgramCountNonATC() - 1;
        setFamilyParam(amp, added, inputParameter(amp),
            pHaMySide->get_a_param(sourceProgram, inputParameter(*pHaMySide)));
        if (atc)
            amp.enableATC(true);
    } else {
        if (atc)
            amp.enableATC(false);
        amp.setProgramCount(amp.getMaxProgramCountNonATC());
        if (atc)
            amp.enableATC(true);
        MsgBox::information("No programs available", glb_mainWindow, tr("No programs available"),
            tr("No more programs available for this instrument."), false);
    }
    if (whichSide != 0)
        emit refresh_other_program_frame();
    else
        populate_programs();
    recordChange(true);
    setChangedStatusTip();
}

void PreFitting::deleteLastProgram()
{
    Log("GenericAmp.log", pHaMySide->getEarIndex())
        << "PreFitting::deleteLastProgram(): call isATCenabled()";
    const int count = pHaMySide->getProgramCountNonATC();
    if (count > 1) {
        const bool atc = pHaMySide->isATCenabled();
        if (atc)
            pHaMySide->enableATC(false);
        pHaMySide->setProgramCount(count - 1);
        if (atc)
            pHaMySide->enableATC(true);
    }
    populate_programs();
    refreshProgramSelector(0);
    recordChange(true);
}

void PreFitting::on_cBoxAutoTelecoil_clicked(bool checked)
{
    pHaMySide->enableATC(checked);
    populate_programs();
    refreshProgramSelector(pHaMySide->getActiveProgram());
    recordChange(true);
}
