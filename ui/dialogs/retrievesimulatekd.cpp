/*
 * Takes a typed serial number through a chain of checks and, once they pass, stores it in the
 * simulated instrument and starts the main window's retrieval. setSide has to be called with 0 or
 * 1 beforehand, because the instrument that is checked and changed follows from it. A failed check
 * ends in refuse, which reports the reason and shows the dialog again with the text still in the
 * field.
 */
#include "ui/dialogs/retrievesimulatekd.h"

#include <QRegularExpression>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui_retrievesimulatekd.h"

namespace
{

// Anchored whole: "$" alone also matches before a final line feed.
bool matchesWhole(const QString &pattern, const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

RetrieveSimulateKD::RetrieveSimulateKD(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_RetrieveSimulateKD)
{
    ui->setupUi(this);
    // The dialog closes before the number is checked: a refused number shows
    // it again.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Qt runs slots in the order they were connected. Were this one first, accept would hide the
    // dialog that refuse had just shown again.
    connect(
        ui->buttonBox, &QDialogButtonBox::accepted, this, &RetrieveSimulateKD::takeSerialNumber);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Centres the dialog on the main window: a frame at (100, 50), 1000 by 700 inside, and a
    // dialog of 400 by 300 give (400, 250).
    if (glb_mainWindow)
        move(glb_mainWindow->frameGeometry().topLeft() + glb_mainWindow->rect().center()
            - rect().center());
}

RetrieveSimulateKD::~RetrieveSimulateKD()
{
    delete ui;
}

void RetrieveSimulateKD::setSide(short side)
{
    requestedSide = side;
    setUIside();
}

void RetrieveSimulateKD::setUIside()
{
    // Any other side leaves uiSide alone; while it is still -1, takeSerialNumber refuses the
    // number.
    if (requestedSide != 0 && requestedSide != 1)
        return;
    // True when the wanted ear is the one in slot 0: left wanted and left first, or right wanted
    // and right first.
    const bool slot0 = glb_data.isLeftEarFirst() == (requestedSide == 0);
    uiSide = slot0 ? 1 : 2;
}

void RetrieveSimulateKD::showEvent(QShowEvent *)
{
    ui->lineSN->setFocus(Qt::OtherFocusReason);
}

void RetrieveSimulateKD::on_lineSN_textEdited(const QString &text)
{
    QPalette palette = ui->lineSN->palette();
    // Green tells only that the length is right; the form is checked on Ok.
    palette.setColor(QPalette::Text, text.size() == 10 ? Qt::green : Qt::black);
    ui->lineSN->setPalette(palette);
}

bool RetrieveSimulateKD::validatedSN_Format(const QString &serial)
{
    // The length check makes the three pieces full, so "12AB345678" splits into "12", "AB" and
    // "345678", and nine characters fail at once.
    return serial.size() == 10 && matchesWhole("^[0-9]{1,2}$", serial.mid(0, 2))
        && matchesWhole("^[A-Z]{1,2}$", serial.mid(2, 2))
        && matchesWhole("^[0-9]{1,6}$", serial.mid(4, 6));
}

// The number is taken only once every check passed; the slot is known before
// any instrument is looked at.
void RetrieveSimulateKD::takeSerialNumber()
{
    const QString serial = ui->lineSN->text();
    if (serial.isEmpty()) {
        refuse(tr("The Serial Number field is empty.\n\nPlease enter a serial number of the "
                  "required format: "
                  "'##AA######'."));
        return;
    }
    if (uiSide != 1 && uiSide != 2) {
        refuse(tr("Serial Number %1 is not valid.").arg(serial));
        return;
    }
    GenericAmp &amp = glb_data.slot(uiSide - 1);
    // Used only after the format check, so that a malformed number gets the format message and not
    // the one about the model.
    const bool ofModel = amp.isSerialNumberOfModel(serial);
    if (!validatedSN_Format(serial)) {
        refuse(tr("Please enter a valid serial number format.\n\nSerial Number %1 doesn't match "
                  "the required format "
                  "of \"##AA######\".  Capital letters are required for the \"A\" positions, and a "
                  "number required "
                  "for \"#\" positions.")
                   .arg(serial));
        return;
    }
    const QString letterModel = GenericAmp::modelNameFromSerialLetter(serial.mid(2, 1));
    if (letterModel == QLatin1String("Unknown Model") || !ofModel) {
        refuse(tr("Please enter the correct serial number or simulate the correct model.\n\nThe "
                  "first letter in "
                  "serial number %1 indicates \"%2\" but you are simulating \"%3\".")
                   .arg(serial, letterModel, amp.getModelName()));
        return;
    }
    amp.clearSimulatedSerialNumber();
    amp.setSimulatedSerialNumber(serial);
    // The retrieval takes the ear, not the slot number.
    if (glb_mainWindow)
        glb_mainWindow->retrieveDataSimulateKD(serial, requestedSide);
}

void RetrieveSimulateKD::refuse(const QString &text)
{
    glb_data.screens().information("SNValidation", tr("SN Validation Error!"), text, false);
    show();
}
