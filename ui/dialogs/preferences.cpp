/*
 * Fills the form from the stored settings and the running program's values, and on Ok carries the
 * choices the other way: from the widgets to glb_data and GenericAmp, from there to the settings
 * store, and last to the screens. Nothing the user changes in a box or button group leaves the
 * form before Ok, so Cancel has only to close. The handlers named on_... are connected by setupUi
 * through the widgets' object names, so renaming a widget or a handler cuts the link without a
 * compile error.
 */
#include "ui/dialogs/preferences.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "ui/adjustment/adjustment.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/onscreen.h"
#include "ui/widgets/stylebackground.h"
#include "ui_preferences.h"

namespace
{

bool isNoahMode()
{
    return glb_data.dbType() == 999;
}

// Flags are kept as 0 or 1 in glb_data and in the settings, and read back as "not 0".
int checkedAsInt(const QAbstractButton *button)
{
    return button->isChecked() ? 1 : 0;
}

void updateIfShown(VCPositionIndicator *indicator)
{
    if (indicator && !indicator->isHidden())
        indicator->updateDisplay();
}

} // namespace

// A dialog of the main window rather than a plain top-level window, so that a
// window manager keeps it above the window it blocks.
Preferences::Preferences(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui_Preferences)
{
    // This creates the widgets and connects the handlers, so it comes first; the setChecked calls
    // in readSettings already run the toggled handlers.
    ui->setupUi(this);
    // Has to follow setupUi, which sets the form's captions and would overwrite these.
    setOwnTexts();
    applyStyleSheet(this, "dialogs.css");
    readSettings();
    adaptToMode();
    setWindowModality(Qt::WindowModal);
    // The toggled signal comes only when a box changes. If the form already has this box checked,
    // readSettings changes nothing and the handler does not run, so the button is enabled here as
    // well.
    if (ui->cBoxHelpingMessages->isChecked() && MsgBox::disabledMessageCount() > 0)
        ui->btnShowAllMessages->setEnabled(true);
}

Preferences::~Preferences()
{
    delete ui;
}

// The stored values, except the prescription and the reserve gain, which are
// taken as the program uses them now.
void Preferences::readSettings()
{
    const auto settings = openUserSettings();
    // One box stands for both settings: AutoLoad 0 with AutoLock 1 still shows it checked, and Ok
    // then stores 1 for both.
    const bool autoWrite = settings->value("Preferences/AutoLoad", 0).toInt() != 0
        || settings->value("Preferences/AutoLock", 0).toInt() != 0;
    ui->cBoxAutoLoad->setChecked(autoWrite);
    // Kept out of sight because the lock follows the load box; Ok copies autoLoad into autoLock
    // and does not read this box.
    ui->cBoxAutoLock->hide();
    ui->cBoxForcePatientID->setChecked(
        settings->value("Preferences/ForcePatientID", 0).toInt() != 0);
    ui->cBoxHelpingMessages->setChecked(
        settings->value("Preferences/ShowHelpingMessages", 1).toInt() != 0);
    ui->sBoxReserveGain->setValue(GenericAmp::autoReserveGain());
    if (glb_data.autofitType == 1)
        ui->radBtnNALNL2->setChecked(true);
    else
        ui->radBtnVarnellStandard->setChecked(true);
    if (settings->value("Preferences/TuningDefaultView", 0).toInt() != 0)
        ui->radOutputDefaultView->setChecked(true);
    else
        ui->radGainDefaultView->setChecked(true);
    ui->cBoxAutoMute->setChecked(settings->value("Preferences/AutoMute", 0).toInt() != 0);
    if (isNoahMode())
        ui->cBoxAutoDetect->setChecked(settings->value("Preferences/AutoDetect", 0).toInt() != 0);
}

// The texts that replace the form's: the buttons' and the caption of the
// program's own prescription, which is not translated.
void Preferences::setOwnTexts()
{
    ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    ui->buttonBoxOkCancel->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    ui->radBtnVarnellStandard->setText("NAL Linear + FIG6");
}

void Preferences::adaptToMode()
{
    ui->groupBoxAutoFitType->setVisible(glb_data.NL2fitCapable);
    ui->cBoxAutoDetect->setVisible(isNoahMode());
    if (isNoahMode())
        ui->groupBoxClientPage->hide();
    // Must stay after the setVisible call above: with NL2fitCapable set, that call would show the
    // prescription group again for this manufacturer.
    if (glb_data.manufacturerId() == 39) {
        ui->groupBoxClientPage->hide();
        ui->groupBoxAutoFitType->hide();
    }
}

void Preferences::on_buttonBoxOkCancel_accepted()
{
    // A hidden button still knows whether it is checked, so the groups hidden by adaptToMode are
    // written back as readSettings left them.
    glb_data.autofitType = checkedAsInt(ui->radBtnNALNL2);
    glb_data.tuningDefaultView = ui->radGainDefaultView->isChecked() ? 0 : 1;
    glb_data.autoLoad = checkedAsInt(ui->cBoxAutoLoad);
    glb_data.autoLock = glb_data.autoLoad;
    glb_data.forcePatientID = checkedAsInt(ui->cBoxForcePatientID);
    glb_data.showHelpingMessages = checkedAsInt(ui->cBoxHelpingMessages);
    glb_data.autoDetect = checkedAsInt(ui->cBoxAutoDetect);
    glb_data.autoMute = checkedAsInt(ui->cBoxAutoMute);
    // Before storeSettings, which reads the gain back from GenericAmp and not from the spin box.
    GenericAmp::setAutoReserveGain(ui->sBoxReserveGain->value());
    storeSettings();
    // The refreshes run last because they work from the values just set; they touch glb_data and
    // the main window but no widget of this form.
    close();
    refreshScreens();
    refreshTargetsAndGraphs();
}

// Writes the program's copies, not the widgets, so the accepted handler has to update those copies
// first.
void Preferences::storeSettings()
{
    storeUserSettings({ { "Preferences/AutoLoad", glb_data.autoLoad },
        { "Preferences/AutoLock", glb_data.autoLock },
        { "Preferences/ForcePatientID", glb_data.forcePatientID },
        { "Preferences/ShowHelpingMessages", glb_data.showHelpingMessages },
        { "Preferences/AutofitType", glb_data.autofitType },
        { "Preferences/TuningDefaultView", glb_data.tuningDefaultView },
        { "Preferences/AutoReserveGain", GenericAmp::autoReserveGain() },
        { "Preferences/AutoDetect", glb_data.autoDetect },
        { "Preferences/AutoMute", glb_data.autoMute } });
}

// The write buttons, the tuning graphs' types and the volume-control
// indicators and prescription of the page shown.
void Preferences::refreshScreens()
{
    if (!glb_mainWindow)
        return;
    glb_mainWindow->emitAutoLockToggled();
    Tuning *tuning = glb_mainWindow->tuningScreen();
    if (tuning)
        tuning->resetGraphTypes();
    // Indicators are brought up to date on the page shown only, and there only if they are not
    // hidden.
    const int page = glb_mainWindow->currentPage();
    if (page == PageTuning && tuning) {
        updateIfShown(tuning->vcIndicatorLeft);
        updateIfShown(tuning->vcIndicatorRight);
    }
    PreFittingScreen *preFitting = glb_mainWindow->preFittingScreen();
    if (page == PagePreFitting && preFitting) {
        updateIfShown(preFitting->volumeIndicator(0));
        updateIfShown(preFitting->volumeIndicator(1));
        preFitting->showOrHideTipTypeControls();
        preFitting->updatePrescriptionIndicator();
    }
}

// Recalculates the targets first, so that the graphs of the page shown are drawn from the new
// ones. The targets are refreshed even without a main window, since that check comes after the
// loop.
void Preferences::refreshTargetsAndGraphs()
{
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        // A slot whose type is -1 is passed over.
        if (amp->ampType() != -1)
            amp->refreshTargets();
    }
    if (!glb_mainWindow)
        return;
    const int page = glb_mainWindow->currentPage();
    if (page == PageTuning && glb_mainWindow->tuningScreen())
        glb_mainWindow->tuningScreen()->eventuallyUpdateGraphs();
    else if (page == PageAdviser && glb_mainWindow->adviserScreen())
        glb_mainWindow->adviserScreen()->updateGraphs();
    else if (page == PagePreFitting && glb_mainWindow->preFittingScreen())
        glb_mainWindow->preFittingScreen()->updateGraphs();
}

void Preferences::on_buttonBoxOkCancel_rejected()
{
    close();
}

void Preferences::on_cBoxAutoLoad_toggled(bool checked)
{
    ui->cBoxAutoLock->setEnabled(checked);
    if (!checked)
        ui->cBoxAutoLock->setChecked(false);
}

// The button is offered only while helping messages are on and at least one of them has been
// disabled.
void Preferences::on_cBoxHelpingMessages_toggled(bool checked)
{
    ui->btnShowAllMessages->setEnabled(checked && MsgBox::disabledMessageCount() >= 1);
}

void Preferences::on_btnShowAllMessages_clicked()
{
    // Takes effect at once and does not wait for Ok; Cancel does not bring the disabled messages
    // back.
    MsgBox::clearDisabledMessages();
    ui->btnShowAllMessages->setEnabled(false);
}

QString Preferences::backgroundImagePath() const
{
    return styleSheetImageUrl(styleSheet(), "Preferences");
}

void Preferences::showEvent(QShowEvent *event)
{
    keepOnScreen(*this);
    QWidget::showEvent(event);
}

void Preferences::paintEvent(QPaintEvent *event)
{
    // Loaded once. A missing or unreadable picture is kept as a null pixmap, so later paints skip
    // the drawing and do not try the load again.
    if (!background)
        background = std::make_unique<QPixmap>(backgroundImagePath());
    // The block ends the painter before the base class's paint handler runs.
    if (!background->isNull()) {
        QPainter painter(this);
        painter.drawPixmap(
            0, 0, background->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QWidget::paintEvent(event);
}

// A press in the upper third of the window starts moving it.
void Preferences::mousePressEvent(QMouseEvent *event)
{
    // Each press ends an earlier drag before it may start a new one. With a frame 300 high, a left
    // press at y 99 starts a drag and one at y 100 does not.
    dragging = false;
    if (event->button() == Qt::LeftButton && event->pos().y() < frameGeometry().height() / 3) {
        // The distance from the frame's corner to the pointer, which stays fixed during the drag.
        // Frame at (400, 200) and press at (500, 220) give (100, 20); a pointer moved to (510,
        // 230) then puts the window at (410, 210).
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        dragging = true;
        event->accept();
    }
}

void Preferences::mouseMoveEvent(QMouseEvent *event)
{
    // There is no release handler: dragging stays set after the button goes up, and this check for
    // a held button is what stops the window from following.
    if (dragging && (event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void Preferences::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The own captions stay: the form's would bring back its old prescription name.
        setOwnTexts();
    }
}
