// The instrument screen's status icons, mute buttons, program-from-database
// button and the reprogramming of an instrument with a linked model.
#include "ui/instrument/instrument.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QFrame>
#include <QStackedWidget>

#include "app/log.h"
#include "app/quilldata.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui_instrument.h"
#include "ui_instrumentselector.h"

void Instrument::mousePressEvent(QMouseEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier)
        synchronizedNotification(false);
    QWidget::mousePressEvent(event);
}

void Instrument::synchronizedNotification(bool forceCheck)
{
    if (!isVisible())
        return;
    AmpSynchNotification1(forceCheck);
    AmpSynchNotification2(forceCheck);
    DB_synchNotification();
}

namespace {

// Page 0 in step with the instrument, 1 out of step, 2 not connected.
void showInstrumentState(QStackedWidget *stack, GenericAmp &amp)
{
    int page = amp.isDeviceOutOfSync() ? 1 : 0;
    if (!amp.isConnected())
        page = 2;
    stack->setCurrentIndex(page);
}

} // namespace

void Instrument::AmpSynchNotification1(bool)
{
    if (isVisible())
        showInstrumentState(ui->stackedWidgetStatusHaLeft, glb_data.ha1);
}

void Instrument::AmpSynchNotification2(bool)
{
    if (isVisible())
        showInstrumentState(ui->stackedWidgetStatusHaRight, glb_data.ha2);
}

void Instrument::DB_synchNotification()
{
    if (!isVisible())
        return;
    ui->stackedWidgetStatusDbLeft->setCurrentIndex(glb_data.ha1.isDatabaseOutOfSync() ? 1 : 0);
    ui->stackedWidgetStatusDbRight->setCurrentIndex(glb_data.ha2.isDatabaseOutOfSync() ? 1 : 0);
}

void Instrument::synchronizeMuteIcons()
{
    for (int s = 0; s < 2; ++s) {
        GenericAmp &amp = ampOf(s);
        if (amp.ampType() == -1 || amp.noLiveInstrument)
            continue;
        QStackedWidget *stack = s == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2;
        stack->show();
        stack->setCurrentWidget(amp.isMuted() ? (s == 0 ? ui->pageUnMute1 : ui->pageUnMute2)
                                              : (s == 0 ? ui->pageMute1 : ui->pageMute2));
    }
}

void Instrument::on_butProgFromDb_clicked()
{
    if (glb_mainWindow)
        glb_mainWindow->on_actionOpen_triggered();
}

void Instrument::on_butMute1_clicked()
{
    toggleMute(0);
}

void Instrument::on_butUnMute1_clicked()
{
    toggleMute(0);
}

void Instrument::on_butMute2_clicked()
{
    toggleMute(1);
}

void Instrument::on_butUnMute2_clicked()
{
    toggleMute(1);
}

// The mute page means the instrument is audible: its button mutes.
void Instrument::toggleMute(int side)
{
    QStackedWidget *stack = side == 0 ? ui->stackedWidgetMuting1 : ui->stackedWidgetMuting2;
    QWidget *mutePage = side == 0 ? ui->pageMute1 : ui->pageMute2;
    QWidget *unMutePage = side == 0 ? ui->pageUnMute1 : ui->pageUnMute2;
    if (stack->currentWidget() == mutePage) {
        ampOf(side).Mute(true);
        stack->setCurrentWidget(unMutePage);
    } else {
        ampOf(side).Audio_On();
        stack->setCurrentWidget(mutePage);
    }
}

// Writing another model id changes the instrument for good: only an explicit
// Yes writes; a closed or silenced question writes nothing.
void Instrument::changeModelId(const QString &modelFamilyName)
{
    auto *box = qobject_cast<QComboBox *>(sender());
    const int newId = library.modelIdByKey.value(modelFamilyName);
    if (!box || box->currentIndex() == 0)
        return;
    const int answer = MsgBox::question(
        "Instrument reprogram", glb_mainWindow, tr("Reprogram the instrument"),
        tr("This will reprogram the instrument with a new model.  After that you will need to press detect "
           "to use it.\n\nAre you sure you want to reprogram the instrument? "),
        false, true, tr("Yes"), tr("No"));
    if (answer == MsgBox::No) {
        box->setCurrentIndex(0);
        return;
    }
    if (answer != MsgBox::Yes)
        return;
    const int s = box->objectName().contains("0") ? 0 : 1;
    GenericAmp &amp = ampOf(s);
    Log("instrument.log", 4) << "changeModelId(): model id " << amp.getModelId() << " becomes " << newId;
    amp.writeModelId(short(newId));
    formOf(s)->butUnSelectInstrument->click();
    formOf(s)->butUnSelectInstrument->setToolTip(tr("No Instrument"));
    if (glb_mainWindow)
        glb_mainWindow->setStatusTip(tr("Reprogramming instrument finished"));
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

void Instrument::restoreModelSettings(int side)
{
    const int s = side == 0 ? 0 : 1;
    const QString key = familyModelText(s);
    ampOf(s).preampGain = library.preampGainByKey.value(key).trimmed().toInt();
    ampOf(s).telecoilPreampGain = library.telecoilPreampGainByKey.value(key).trimmed().toInt();
}

void Instrument::refreshAfterSessionLoad()
{
    sessionAmpType[0] = glb_data.ha1.ampType();
    sessionAmpType[1] = glb_data.ha2.ampType();
    fillModelTree(0, treeOf(0));
    fillModelTree(1, treeOf(1));
    const bool bothMuted = glb_data.ha1.isMuted() && glb_data.ha2.isMuted();
    ui->stackedWidgetMuting1->setCurrentWidget(bothMuted ? ui->pageUnMute1 : ui->pageMute1);
    ui->stackedWidgetMuting2->setCurrentWidget(bothMuted ? ui->pageUnMute2 : ui->pageMute2);
    synchronizedNotification(false);
    refreshModelLabels();
    frameSpecs->hide();
    frameSpecs->resize(ui->frameLeft->size());
    displaySideProperly();
}

void Instrument::installEventFilters(QObject *filter)
{
    for (QWidget *stack : {ui->stackedWidgetStatusDbLeft, ui->stackedWidgetStatusDbRight,
                           ui->stackedWidgetStatusHaLeft, ui->stackedWidgetStatusHaRight})
        stack->installEventFilter(filter);
}
