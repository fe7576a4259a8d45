/*
 * Puts the choice between instrument and session settings to the user and hands the answers to the
 * NOAH binding. The enabled state of the two group boxes is the only record of which slots were
 * replaced: the description, the OK button and the handing over all read it. So setEarLabels(),
 * which turns both groups off, has to come before setInfo1() and setInfo2(), and
 * setDifferenceMessages() after them.
 */
#include "ui/dialogs/instrumentreplacement.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "noah/noah.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui_instrumentreplacement.h"

InstrumentReplacement::InstrumentReplacement(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_InstrumentReplacement)
{
    // setupUi() also connects the on_..._clicked slots by name, so a widget or slot renamed on one
    // side only loses its connection without a build error.
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With the customize hint the window gets only what is listed, a title and no close button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

InstrumentReplacement::~InstrumentReplacement()
{
    delete ui;
}

void InstrumentReplacement::setEarLabels()
{
    ui->groupBox1->setTitle(glb_data.ha1.sideName() + " " + tr("Ear"));
    ui->groupBox2->setTitle(glb_data.ha2.sideName() + " " + tr("Ear"));
    ui->groupBox1->setEnabled(false);
    ui->groupBox2->setEnabled(false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    ui->label_warning_R->setVisible(glb_data.autoLoad != 0);
    ui->label_warning_L->setVisible(glb_data.autoLoad != 0);
    centerOnScreen(true);
}

void InstrumentReplacement::setInfo1(const QString &sessionSerialNumber)
{
    ui->groupBox1->setEnabled(true);
    ui->ha1SN->setText(glb_data.ha1.getFullSerialNumber());
    ui->session1SN->setText(sessionSerialNumber);
}

void InstrumentReplacement::setInfo2(const QString &sessionSerialNumber)
{
    ui->groupBox2->setEnabled(true);
    ui->ha2SN->setText(glb_data.ha2.getFullSerialNumber());
    ui->session2SN->setText(sessionSerialNumber);
}

void InstrumentReplacement::setDifferenceMessages()
{
    // A group that is off points to the other slot as the replaced one. With both groups on
    // neither test holds, and the form's own description stays.
    const QString single = tr(
        "The %1 Ear instrument is different than the instrument in the session you have opened.");
    if (!ui->groupBox1->isEnabled())
        ui->labelDescription->setText(single.arg(glb_data.ha2.sideName()));
    if (!ui->groupBox2->isEnabled())
        ui->labelDescription->setText(single.arg(glb_data.ha1.sideName()));
}

void InstrumentReplacement::centerOnScreen(bool onDesktop)
{
    // Without an active window there is nothing to centre on, and the dialog stays where it is.
    const QWidget *area = onDesktop ? QApplication::desktop() : QApplication::activeWindow();
    if (!area)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(area->geometry().center());
    move(frame.topLeft());
}

// With both slots replaced each group needs its answer; with one, any.
void InstrumentReplacement::enableOrDisableApplyButton()
{
    if (!ui->groupBox1->isEnabled() || !ui->groupBox2->isEnabled()) {
        ui->buttonBox->setEnabled(true);
        return;
    }
    // Two checked buttons mean one answer per group only as long as the buttons within a group
    // exclude each other.
    int checked = 0;
    for (QGroupBox *group : findChildren<QGroupBox *>()) {
        for (QRadioButton *radio : group->findChildren<QRadioButton *>())
            checked += radio->isChecked() ? 1 : 0;
    }
    ui->buttonBox->setEnabled(checked == 2);
}

void InstrumentReplacement::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape and close without passing on an answer.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void InstrumentReplacement::on_buttonBox_clicked(QAbstractButton *)
{
    // Slot 0 answers through the Right setter and slot 1 through the Left one; true keeps the
    // instrument's data. Without a main window or binding the dialog just closes.
    Noah *noah = glb_mainWindow ? glb_mainWindow->noahBinding() : nullptr;
    if (noah && ui->groupBox1->isEnabled())
        noah->setUseInstrumentDataRight(ui->radioButHA1->isChecked());
    if (noah && ui->groupBox2->isEnabled())
        noah->setUseInstrumentDataLeft(ui->radioButHA2->isChecked());
    close();
}

void InstrumentReplacement::on_radioButHA1_clicked()
{
    enableOrDisableApplyButton();
}

void InstrumentReplacement::on_radioButSession1_clicked()
{
    enableOrDisableApplyButton();
}

void InstrumentReplacement::on_radioButHA2_clicked()
{
    enableOrDisableApplyButton();
}

void InstrumentReplacement::on_radioButSession2_clicked()
{
    enableOrDisableApplyButton();
}
