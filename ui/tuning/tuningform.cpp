// The tuning screen's run-time form: "tuning.ui" of the style folder in place
// of the built-in form, its widgets bound to the form record by object name.
#include "ui/tuning/tuning.h"

#include "ui/tuning/standardtreecombobox.h"
#include "ui/widgets/runtimeform.h"
#include "ui_tuning.h"

// Fills the form record of the tuning screen either from a form file read at run time or from the
// built-in form, so the code that uses the record need not know which one it got. loadForm tries
// the file first and falls back when bindLoadedForm answers false. The macro passes each member
// together with its own name as text: btnLink is bound to the object called "btnLink". Renaming a
// member therefore means renaming the object in the form files too.
#define KRT_BIND(member) form.bind(ui->member, #member)

void Tuning::loadForm(const QString &fileName)
{
    if (!bindLoadedForm(fileName))
        ui->setupUi(this);
}

// Every widget that the screen or the form's texts use must be there; a form
// file that lacks one is dropped for the built-in form.
bool Tuning::bindLoadedForm(const QString &fileName)
{
    // The form file may name this class, which is not one of Qt's own, so the loader is told how
    // to make it.
    RuntimeForm form(
        this, fileName, { RuntimeForm::ownClass<StandardTreeComboBox>("StandardTreeComboBox") });
    // Leaves before the first bind, with the built-in form to follow.
    if (!form.isLoaded())
        return false;
    KRT_BIND(tabPrograms);
    KRT_BIND(widgetTopGraphs);
    KRT_BIND(frameTuning1);
    KRT_BIND(frameTuning2);
    KRT_BIND(horizontalLayoutViewSelectionLeft_2);
    KRT_BIND(horizontalLayoutViewSelectionRight_2);
    KRT_BIND(comboGraph_Left);
    KRT_BIND(comboGraph_Right);
    KRT_BIND(comboInputLevelLeft);
    KRT_BIND(comboInputLevelRight);
    KRT_BIND(cmbProgramHa1);
    KRT_BIND(cmbProgramHa2);
    KRT_BIND(vcSlider1);
    KRT_BIND(vcSlider2);
    KRT_BIND(sliderPos1);
    KRT_BIND(sliderPos2);
    KRT_BIND(lblOverallLeft);
    KRT_BIND(lblGainLeft);
    KRT_BIND(lblOverallRight);
    KRT_BIND(lblGainRight);
    KRT_BIND(lblLeft);
    KRT_BIND(lblRight);
    KRT_BIND(lineLeftSeparator);
    KRT_BIND(lineRightSeparator);
    KRT_BIND(layoutDataEntryLeft_2);
    KRT_BIND(layoutDataEntryRight_2);
    KRT_BIND(layoutDataEntryLeft);
    KRT_BIND(layoutDataEntryRight);
    KRT_BIND(stackedWidgetStatusHa1);
    KRT_BIND(stackedWidgetStatusHa2);
    KRT_BIND(stackedWidgetStatusDb1);
    KRT_BIND(stackedWidgetStatusDb2);
    KRT_BIND(labelNotifyDb1Left);
    KRT_BIND(labelNotifyDb2Left);
    KRT_BIND(labelNotifyDb1Right);
    KRT_BIND(labelNotifyDb2Right);
    KRT_BIND(labelNotifyHa1Left);
    KRT_BIND(labelNotifyHa2Left);
    KRT_BIND(labelNotifyHa3Left);
    KRT_BIND(labelNotifyHa1Right);
    KRT_BIND(labelNotifyHa2Right);
    KRT_BIND(labelNotifyHa3Right);
    KRT_BIND(stackedWidgetMuting1);
    KRT_BIND(stackedWidgetMuting2);
    KRT_BIND(pageMute1);
    KRT_BIND(pageUnMute1);
    KRT_BIND(pageMute2);
    KRT_BIND(pageUnMute2);
    KRT_BIND(butMute1);
    KRT_BIND(butUnMute1);
    KRT_BIND(butMute2);
    KRT_BIND(butUnMute2);
    KRT_BIND(groupBoxReadWriteLeft);
    KRT_BIND(groupBoxReadWriteRight);
    KRT_BIND(butReadLeft);
    KRT_BIND(butWriteLeft);
    KRT_BIND(butReadRight);
    KRT_BIND(butWriteRight);
    KRT_BIND(stackedWidgetLinkButton);
    KRT_BIND(btnLink);
    KRT_BIND(btnUnLink);
    KRT_BIND(butTrimmerMapping);
    KRT_BIND(butTrimmerKnobs);
    KRT_BIND(lineTrm1);
    KRT_BIND(lineTrm2);
    KRT_BIND(adjButtPlus);
    KRT_BIND(adjButtMinus);
    KRT_BIND(butUndo);
    // The binds above are not checked one by one; this single answer decides whether the loaded
    // form stays.
    return form.finish();
}
