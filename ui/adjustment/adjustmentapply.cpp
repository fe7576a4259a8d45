// Applying the chosen solution of the fitting adviser: each adjustment the
// advice file lists for it changes one parameter of the chosen program, on
// one side or on both as one undo step.
#include "ui/adjustment/adjustment.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparamvalidate.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"
#include "ui_adjustment.h"

namespace
{

// "increase" and "decrease" move the parameter by the amount, any other
// action sets it; a value text that is no whole number counts as 0.
int adjustedValue(const QString &action, const QString &valueText, int current, QString &verb)
{
    const int amount = valueText.toInt();
    if (action == QLatin1String("increase")) {
        verb = "increase ";
        return current + amount;
    }
    if (action == QLatin1String("decrease")) {
        verb = "decrease ";
        return current - amount;
    }
    verb = "set ";
    return amount;
}

} // namespace

// Names the program does not hold are passed over: they would plant a
// parameter of another family in the instrument's map. A program the side
// does not have is left alone as well.
void Adjustment::applySolution(int side)
{
    GenericAmp &amp = glb_data.slot(side);
    Log("adjustment.log", 4) << "Adjustment::applySolution(): side " << side;
    const int program = ui->comboChooseProgram->currentIndex();
    if (program < 0 || program >= amp.getProgramCount()) {
        Log("adjustment.log", 4) << "Adjustment::applySolution(): no program " << program;
        return;
    }
    amp.selectProgram(program, false);
    const QString type = QString::number(amp.ampType());
    const QString solution = ui->treeSuggestion->currentItem()->text(0);
    const QStringList names = adjustmentNamesBySolution.value(adviceKey(type, solution));
    for (const QString &name : names) {
        if (!amp.programMaps[program].value(amp.ampType()).contains(name)) {
            Log("adjustment.log", 4) << "Adjustment::applySolution(): no parameter " << name;
            continue;
        }
        const QString key = adviceKey(type, solution, name);
        QString verb;
        const int value = adjustedValue(adjustmentActions.value(key), adjustmentValues.value(key),
            amp.get_current_param(name), verb);
        Log("adjustment.log", 4) << "Adjustment::applySolution(): " << verb << name << " to value "
                                 << value;
        amp.set_current_param(name, ampParamValidate(amp.ampType(), name, value));
    }
}

void Adjustment::on_butLeft_clicked()
{
    applyToSide(0);
}

void Adjustment::on_butRight_clicked()
{
    applyToSide(1);
}

void Adjustment::applyToSide(int slot)
{
    GenericAmp &amp = glb_data.slot(slot);
    if (!ui->treeSuggestion->currentItem() || amp.ampType() == -1)
        return;
    // Not looked at: the mute icons follow the flag, and the driver result is
    // logged.
    if (glb_data.autoLoad)
        static_cast<void>(amp.Mute(false));
    applySolution(slot);
    if (!ui->butBoth->isChecked())
        afterApply();
    Tuning::loadTuningArrays(slot);
    (slot == 0 ? graphLeft : graphRight)->update();
    if (glb_data.autoLoad)
        amp.restoreMuteState();
}

// Slot 1 first, then slot 0, under one undo step.
void Adjustment::on_butBoth_clicked()
{
    if (!ui->treeSuggestion->currentItem())
        return;
    ui->butRight->click();
    ui->butLeft->click();
    afterApply();
    ui->butBoth->setChecked(false);
}

void Adjustment::afterApply()
{
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(true);
    if (glb_data.autoLoad)
        synchronizedNotification(true);
}
