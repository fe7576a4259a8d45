// Environments, the quick fit of one program or of all programs, and the copy
// of a program to another program of either instrument.
#include "ui/prefitting/prefitting.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QStandardItemModel>

#include <algorithm>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/elidingcombobox.h"
#include "ui/widgets/progressbar.h"
#include "ui_prefitting.h"

namespace
{

// The chooser's first item is its title and cannot be picked.
void addTitleItem(QComboBox *combo, const QString &title)
{
    combo->addItem(title);
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model()))
        model->item(0)->setFlags(model->item(0)->flags() & ~Qt::ItemIsSelectable);
}

// Each environment's item carries its code: the fit reads the code, so a
// name shown in another language than the map's never becomes another
// environment.
void addEnvironments(QComboBox *combo, const GenericAmp &amp)
{
    for (auto it = amp.environmentMap.cbegin(); it != amp.environmentMap.cend(); ++it) {
        if (it.key() != "None")
            combo->addItem(it.key(), it.value());
    }
}

// The index of the environment's item; 0, the title, when the chooser has none.
int indexOfEnvironment(const QComboBox *combo, int code)
{
    return std::max(combo->findData(code), 0);
}

} // namespace

QComboBox *PreFitting::environmentChooser(int program)
{
    auto *combo = new ElidingComboBox();
    combo->setObjectName("comboZiderAziProgram_" + QString::number(program));
    combo->setFocusPolicy(Qt::NoFocus);
    combo->installEventFilter(this);
    addTitleItem(combo, tr("Ziderazi..."));
    addEnvironments(combo, *pHaMySide);
    showStoredEnvironment(combo, program);
    connect(combo, &QComboBox::textActivated, this, &PreFitting::when_comboZiderAziProgram_clicked);
    return combo;
}

void PreFitting::fillZiderAziAllCombo()
{
    QComboBox *combo = form->comboZiderAziAll;
    combo->installEventFilter(this);
    combo->setFocusPolicy(Qt::NoFocus);
    addTitleItem(combo, tr("Ziderazi All..."));
    combo->setToolTip(tr("Applies the same \nQuick-Fit to all \nprograms"));
    addEnvironments(combo, *pHaMySide);
    const int index = indexOfEnvironment(combo, pHaMySide->get_a_param(0, "EnvMod"));
    if (index > 0)
        combo->setCurrentIndex(index);
}

void PreFitting::when_comboZiderAziProgram_clicked(const QString &)
{
    const QString name = sender() ? sender()->objectName() : QString();
    const int program = name.mid(name.lastIndexOf('_') + 1).toInt();
    if (!ziderAziProgram(program)) {
        showStoredEnvironment(ziderAziCombos.value(program), program);
        return;
    }
    graph->updateGraph(program, graphInputLevels(), false);
    recordChange(false);
    setChangedStatusTip();
}

// The environment's correction follows the fit; nothing is written to the
// instrument until the delayed write after it. Without an audiogram to fit to
// nothing changes.
bool PreFitting::ziderAziProgram(int program)
{
    if (!pHaMySide->canQuickFit(glb_data.audiogramAC[side]))
        return false;
    pHaMySide->bulkUpdate = true;
    pHaMySide->clearFRArrayCache();
    {
        ProgressBar progress(tr("Quick Fitting..."), nullptr, 0, pHaMySide->getProgramCount() + 2);
        progress.next();
        pHaMySide->selectProgram(program, false);
        // Not looked at: the fit tells a missing or refused audiogram itself, and
        // what it left is corrected for the environment.
        static_cast<void>(pHaMySide->ziderAzi(glb_data.audiogramAC[side], program));
        QComboBox *chooser = ziderAziCombos.value(program);
        const QString environment = chooser ? chooser->currentText() : QString();
        const int code = chooser ? chooser->currentData().toInt() : 0;
        pHaMySide->Apply_Enviromental_Correction(program, code);
        pHaMySide->set_a_param(short(program), "EnvMod", code);
        pHaMySide->environmentAdjustments[size_t(program)] = environment;
        progress.next();
        refreshProgramSelector(program);
    }
    pHaMySide->bulkUpdate = false;
    pHaMySide->restartWriteTimer();
    return true;
}

void PreFitting::on_comboZiderAziAll_activated(int)
{
    const int active = pHaMySide->getActiveProgram();
    if (!ziderAziAllPrograms()) {
        showStoredEnvironment(form->comboZiderAziAll, 0);
        return;
    }
    graph->updateGraph(active, graphInputLevels(), false);
    recordChange(false);
    setChangedStatusTip();
}

// Every program is fitted first; then each gets the chosen environment.
// Without an audiogram to fit to nothing changes.
bool PreFitting::ziderAziAllPrograms()
{
    QComboBox *all = form->comboZiderAziAll;
    if (all->currentIndex() <= 0)
        return true;
    if (!pHaMySide->canQuickFit(glb_data.audiogramAC[side]))
        return false;
    pHaMySide->bulkUpdate = true;
    pHaMySide->clearFRArrayCache();
    const int active = pHaMySide->getActiveProgram();
    {
        ProgressBar progress(tr("Quick Fitting..."), nullptr, 0, pHaMySide->getProgramCount() + 2);
        progress.next();
        for (int program = 0; program < pHaMySide->getProgramCount(); ++program) {
            progress.next();
            pHaMySide->selectProgram(program, false);
            // Not looked at: the fit tells a missing or refused audiogram itself, and
            // what it left is corrected for the environment.
            static_cast<void>(pHaMySide->ziderAzi(glb_data.audiogramAC[side], program));
        }
        for (int program = 0; program < pHaMySide->getProgramCount(); ++program) {
            const QString environment = all->currentText();
            const int code = all->currentData().toInt();
            pHaMySide->Apply_Enviromental_Correction(program, code);
            pHaMySide->set_a_param(short(program), "EnvMod", code);
            pHaMySide->environmentAdjustments[size_t(program)] = environment;
            if (QComboBox *row = ziderAziCombos.value(program))
                row->setCurrentIndex(all->currentIndex());
        }
        refreshProgramSelector(active);
    }
    pHaMySide->bulkUpdate = false;
    pHaMySide->restartWriteTimer();
    return true;
}

// A chooser whose quick fit was refused shows the program's environment again.
void PreFitting::showStoredEnvironment(QComboBox *combo, int program)
{
    if (!combo)
        return;
    combo->setCurrentIndex(indexOfEnvironment(combo, pHaMySide->get_a_param(program, "EnvMod")));
}

QMap<QString, int> PreFitting::copyDestinations(int sourceProgram) const
{
    QMap<QString, int> destinations;
    destinations.insert(tr("Cancel"), 0);
    const bool otherPresent = pHaOtherSide->ampType() != -1;
    if (pHaMySide->getProgramCount() < pHaMySide->getMaxProgramCount())
        destinations.insert(tr("Append new program on this side"), 10);
    if (otherPresent && pHaOtherSide->getProgramCount() < pHaOtherSide->getMaxProgramCount())
        destinations.insert(tr("Append new program on the other side"), 1010);
    for (int program = 0; program < pHaMySide->getProgramCount(); ++program) {
        if (program != sourceProgram)
            destinations.insert(
                tr("Overwrite %1 on this side").arg(pHaMySide->getProgramName(program)),
                100 + program);
    }
    if (otherPresent) {
        for (int program = 0; program < pHaOtherSide->getProgramCount(); ++program)
            destinations.insert(
                tr("Overwrite %1 on the other side").arg(pHaOtherSide->getProgramName(program)),
                1100 + program);
    }
    return destinations;
}

void PreFitting::when_butCopyProgram_clicked()
{
    copyProgram(senderRowNumber());
    recordChange(true);
}

// A copy replaces the destination's whole program map, environment and input
// included. The source's map is taken before an append can move programs.
void PreFitting::copyProgram(int sourceProgram)
{
    pHaOtherSide->buildProgramNames();
    QMenu menu(tr("Select Program Destination"));
    const QMap<QString, int> destinations = copyDestinations(sourceProgram);
    for (auto it = destinations.cbegin(); it != destinations.cend(); ++it) {
        QAction *action = menu.addAction(it.key());
        action->setObjectName(it.key());
        action->setData(it.value());
    }
    QAction *chosen = menu.exec(QCursor::pos());
    const int code = chosen ? chosen->data().toInt() : 0;
    menu.clear();
    const configMapVars source = pHaMySide->programMaps[size_t(sourceProgram)];
    bool mineChanged = false;
    bool otherChanged = false;
    if (code >= 100 && code < 105) {
        pHaMySide->programMaps[size_t(code - 100)] = source;
        mineChanged = true;
    } else if (code >= 1100 && code < 1105) {
        pHaOtherSide->programMaps[size_t(code - 1100)] = source;
        otherChanged = true;
    } else if (code == 10 || code == 1010) {
        GenericAmp &amp = code == 10 ? *pHaMySide : *pHaOtherSide;
        const int before = amp.getProgramCountNonATC();
        addProgram(code == 10 ? 0 : 1000, sourceProgram);
        if (amp.getProgramCountNonATC() > before) {
            amp.programMaps[size_t(amp.getProgramCountNonATC() - 1)] = source;
            (code == 10 ? mineChanged : otherChanged) = true;
        }
    }
    if (mineChanged) {
        refresh_programs_after_copy();
        pHaMySide->restartWriteTimer();
    }
    if (otherChanged) {
        emit refresh_other_after_copy();
        emit refresh_other_program_frame();
        pHaOtherSide->restartWriteTimer();
    }
}
