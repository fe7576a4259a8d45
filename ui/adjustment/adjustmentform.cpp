// The fitting adviser's form: a form file "adjustment.ui" in the style folder
// that holds every widget the screen uses replaces the built-in form; it keeps
// its own texts on a language change.
#include "ui/adjustment/adjustment.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "ui/widgets/runtimeform.h"
#include "ui_adjustment.h"

namespace
{

// The spacer that stands before the write button in its row.
QSpacerItem *spacerBefore(QHBoxLayout *row, QWidget *button)
{
    // The caller runs this before finish() has judged the form, so a null row or button must be
    // tolerated here and simply gives no spacer.
    if (!row || !button)
        return nullptr;
    // indexOf() gives -1 for a button that is not directly in this row, and 0 means nothing stands
    // before it; both end in null. With the button at 3, item 2 is asked, and spacerItem() gives
    // null if that is a widget or a layout.
    const int at = row->indexOf(button);
    return at > 0 ? row->itemAt(at - 1)->spacerItem() : nullptr;
}

} // namespace

void Adjustment::setupForm()
{
    formFromFile = bindLoadedForm();
    if (!formFromFile)
        ui->setupUi(this);
}

// False stands for a file that did not load as well as for one that finish() refuses, and
// setupForm() then builds the built-in form. A widget newly used by the screen needs its own line
// here, or its pointer is not set from a form file.
bool Adjustment::bindLoadedForm()
{
    RuntimeForm form(this, "adjustment.ui");
    if (!form.isLoaded())
        return false;
    form.bind(ui->frameAdjustmentLeft, "frameAdjustmentLeft");
    form.bind(ui->frameAdjustmentRight, "frameAdjustmentRight");
    form.bind(ui->gridWidgetMiddleLeft, "gridWidgetMiddleLeft");
    form.bind(ui->gridWidgetMiddleRight, "gridWidgetMiddleRight");
    form.bind(ui->lblLeft, "lblLeft");
    form.bind(ui->lblRight, "lblRight");
    form.bind(ui->stackedWidgetStatusHaLeft, "stackedWidgetStatusHaLeft");
    form.bind(ui->stackedWidgetStatusHaRight, "stackedWidgetStatusHaRight");
    form.bind(ui->stackedWidgetStatusDbLeft, "stackedWidgetStatusDbLeft");
    form.bind(ui->stackedWidgetStatusDbRight, "stackedWidgetStatusDbRight");
    form.bind(ui->stackedWidgetMuting1, "stackedWidgetMuting1");
    form.bind(ui->stackedWidgetMuting2, "stackedWidgetMuting2");
    form.bind(ui->pageMute1, "pageMute1");
    form.bind(ui->pageMute2, "pageMute2");
    form.bind(ui->pageUnMute1, "pageUnMute1");
    form.bind(ui->pageUnMute2, "pageUnMute2");
    form.bind(ui->butMute1, "butMute1");
    form.bind(ui->butMute2, "butMute2");
    form.bind(ui->butLeft, "butLeft");
    form.bind(ui->butRight, "butRight");
    form.bind(ui->butBoth, "butBoth");
    form.bind(ui->butUndo, "butUndo");
    form.bind(ui->labelNotifyDb1Left, "labelNotifyDb1Left");
    form.bind(ui->labelNotifyDb1Right, "labelNotifyDb1Right");
    form.bind(ui->labelNotifyDb2Left, "labelNotifyDb2Left");
    form.bind(ui->labelNotifyDb2Right, "labelNotifyDb2Right");
    form.bind(ui->comboChooseProgram, "comboChooseProgram");
    form.bind(ui->btnWriteToDevice, "btnWriteToDevice");
    form.bind(ui->horizontalLayoutTopMiddle, "horizontalLayoutTopMiddle");
    form.bind(ui->treeSituation, "treeSituation");
    form.bind(ui->treeObservations, "treeObservations");
    form.bind(ui->treeSuggestion, "treeSuggestion");
    form.bind(ui->labelModificationDescription, "labelModificationDescription");
    form.bind(ui->tabPrograms, "tabPrograms");
    // A spacer item is no QObject and has no object name to bind by, so it is found by its place,
    // after the row and the button are bound.
    ui->spacerBeforeWrite = spacerBefore(ui->horizontalLayoutTopMiddle, ui->btnWriteToDevice);
    return form.finish();
}
