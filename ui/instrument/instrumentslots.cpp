// The instrument screen's status icons, mute buttons, program-from-database
// button and the reprogramming of an instrument with a linked model.
#include "ui/instrument/instrument.h"

#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/slotindicators.h"
#include "ui_instrument.h"
#include "ui_instrumentselector.h"

void Instrument::mousePressEvent(QMouseEvent *event)
{
    // Only Ctrl held alone skips the refresh; Ctrl with Shift is a different value and still
    // refreshes. The base class gets the event in both cases.
    if (event->modifiers() != Qt::ControlModifier)
        synchronizedNotification(false);
    QWidget::mousePressEvent(event);
}

void Instrument::synchronizedNotification(bool)
{
    for (SlotIndicators *slot : indicators)
        slot->showStates();
}

void Instrument::on_butProgFromDb_clicked()
{
    if (glb_mainWindow)
        glb_mainWindow->on_actionOpen_triggered();
}

// Writing another model id changes the instrument for good: only an explicit
// Yes writes; a closed or silenced question writes nothing.
void Instrument::changeModelId(const QString &modelFamilyName)
{
    // sender() is set only while a signal is being delivered, so a direct call finds no box and
    // ends below without writing. Index 0 is the heading that fillModelTree puts in front of the
    // models.
    auto *box = qobject_cast<QComboBox *>(sender());
    const int newId = library.modelIdByKey.value(modelFamilyName);
    if (!box || box->currentIndex() == 0)
        return;
    const int answer
        = MsgBox::question("Instrument reprogram", glb_mainWindow, tr("Reprogram the instrument"),
            tr("This will reprogram the instrument with a new model.  After that you will need to "
               "press detect "
               "to use it.\n\nAre you sure you want to reprogram the instrument? "),
            false, true, tr("Yes"), tr("No"), true);
    if (answer == MsgBox::No) {
        // Puts the heading back. Setting the index in code does not emit textActivated, so the
        // question is not asked again.
        box->setCurrentIndex(0);
        return;
    }
    if (answer != MsgBox::Yes)
        return;
    // The name was given by addLinkedModelBox: "linkedComboBox0" means slot 0 and
    // "linkedComboBox1" slot 1.
    const int s = box->objectName().contains("0") ? 0 : 1;
    GenericAmp &amp = glb_data.slot(s);
    // Logged before the write, while the slot still reports the old id.
    Log("instrument.log", 4) << "changeModelId(): model id " << amp.getModelId() << " becomes "
                             << newId;
    // Zero is the one answer that counts as written. The id is passed as a short, so the library's
    // ids have to fit in 16 bits.
    const bool written = amp.writeModelId(short(newId)) == 0;
    // The side is unselected whether or not the write worked; the result is kept in a local value
    // beforehand, and the box is not touched after this click.
    formOf(s)->butUnSelectInstrument->click();
    formOf(s)->butUnSelectInstrument->setToolTip(tr("No Instrument"));
    // The instrument's answer decides what is told: a refused write is reported
    // as failed, not as finished, or the next detect would find a model nobody
    // expected.
    if (glb_mainWindow)
        glb_mainWindow->setStatusTip(written ? tr("Reprogramming instrument finished")
                                             : tr("Reprogramming instrument failed"));
    // Shown even without a main window, unlike the status tip, so a failed write is reported
    // either way.
    if (!written)
        MsgBox::warning("Instrument not reprogrammed", glb_mainWindow,
            tr("Reprogramming instrument failed"),
            tr("The instrument was not reprogrammed: the new model is not stored in it.\n\nCheck "
               "the instrument and the programmer, press detect, then reprogram again."),
            false);
}

QString Instrument::modelNameForId(int modelId) const
{
    return library.modelNameForId(modelId);
}

int Instrument::ampTypeForId(int modelId) const
{
    return library.ampTypeForId(modelId);
}

QString Instrument::microphoneNameForId(int modelId) const
{
    return library.microphoneNameForId(modelId);
}

QString Instrument::receiverNameForId(int modelId) const
{
    return library.receiverNameForId(modelId);
}

QStringList Instrument::microphoneResponse(const QString &name) const
{
    return library.microphoneResponse(name);
}

QStringList Instrument::receiverResponse(const QString &name) const
{
    return library.receiverResponse(name);
}

QStringList Instrument::telecoilResponse(const QString &name) const
{
    return library.telecoilResponse(name);
}

// Puts back just the two preamp gains of the side's chosen model, read as in copyModelValues;
// transducer names and serial-number style stay as they are. A side without a matching entry gets
// gains of 0.
void Instrument::restoreModelSettings(int side)
{
    const int s = side == 0 ? 0 : 1;
    const QString key = familyModelText(s);
    glb_data.slot(s).preampGain = library.preampGainByKey.value(key).trimmed().toInt();
    glb_data.slot(s).telecoilPreampGain
        = library.telecoilPreampGainByKey.value(key).trimmed().toInt();
}

void Instrument::refreshAfterSessionLoad()
{
    // Remembers the type each slot has right after the load, before the trees are rebuilt, because
    // selecting a row there can set a slot's type again.
    sessionAmpType[0] = glb_data.ha1.ampType();
    sessionAmpType[1] = glb_data.ha2.ampType();
    fillModelTree(0, treeOf(0));
    fillModelTree(1, treeOf(1));
    // Both stacks show the same page: unmute only when both slots are muted. With one muted and
    // one not, both still offer mute.
    const bool bothMuted = glb_data.ha1.isMuted() && glb_data.ha2.isMuted();
    ui->stackedWidgetMuting1->setCurrentWidget(bothMuted ? ui->pageUnMute1 : ui->pageMute1);
    ui->stackedWidgetMuting2->setCurrentWidget(bothMuted ? ui->pageUnMute2 : ui->pageMute2);
    synchronizedNotification(false);
    refreshModelLabels();
    // Comes after the trees are filled, so that a page left open from the earlier choice does not
    // stay over the loaded session.
    frameSpecs->hide();
    frameSpecs->resize(ui->frameLeft->size());
    displaySideProperly();
}

void Instrument::installEventFilters(QObject *filter)
{
    for (QWidget *stack : { ui->stackedWidgetStatusDbLeft, ui->stackedWidgetStatusDbRight,
             ui->stackedWidgetStatusHaLeft, ui->stackedWidgetStatusHaRight })
        stack->installEventFilter(filter);
}
