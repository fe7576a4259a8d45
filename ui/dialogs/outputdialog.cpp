#include "ui/dialogs/outputdialog.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QTextStream>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/onscreen.h"
#include "ui/widgets/runtimeform.h"
#include "ui_outputdialog.h"

namespace
{

QString chooseInDocuments(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(OutputDialog::tr("Text files (*.txt)"));
    dialog.setDirectory(glb_data.documentsFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

OutputDialog::FileChooser &fileChooser()
{
    static OutputDialog::FileChooser chooser = chooseInDocuments;
    return chooser;
}

} // namespace

OutputDialog::OutputDialog(QWidget *parent, const QString &fileName, const QString &title,
    int buttons, Qt::WindowModality modality)
    : OutputDialog(parent, title, buttons, modality)
{
    showFile(fileName);
}

OutputDialog::OutputDialog(
    QWidget *parent, const QString &title, int buttons, Qt::WindowModality modality)
    : QMainWindow(parent)
{
    loadForm("outputdialog.ui");
    applyStyleSheet(this, "outputdialog.css");
    setButtons(buttons);
    setWindowTitle(title);
    setWindowModality(modality);
    setAttribute(Qt::WA_DeleteOnClose);
}

OutputDialog::~OutputDialog()
{
    delete ui;
}

void OutputDialog::setFileChooser(FileChooser chooser)
{
    fileChooser() = chooser ? std::move(chooser) : FileChooser(chooseInDocuments);
}

// A form file in the style folder that holds the text box and the three
// buttons becomes the window's central area; otherwise the built-in form.
void OutputDialog::loadForm(const QString &formFile)
{
    auto *central = new QWidget;
    RuntimeForm form(central, formFile);
    form.bind(tbMessage, "tbMessage");
    form.bind(pbClear, "pbClear");
    form.bind(pbSave, "pbSave");
    form.bind(pbClose, "pbClose");
    if (form.finish()) {
        setCentralWidget(central);
        resize(central->size());
        QMetaObject::connectSlotsByName(this);
        return;
    }
    delete central;
    ui = new Ui_OutputDialog;
    ui->setupUi(this);
    tbMessage = ui->tbMessage;
    pbClear = ui->pbClear;
    pbSave = ui->pbSave;
    pbClose = ui->pbClose;
}

void OutputDialog::setButtons(int buttons)
{
    pbClear->hide();
    pbSave->hide();
    if (buttons & 2048)
        pbSave->show();
    if (buttons & 1024) {
        pbSave->show();
        remindToSave = true;
    }
    if (buttons & 4096)
        pbClear->show();
}

// Rich text such as HTML is shown formatted, anything else as plain text.
void OutputDialog::showFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MsgBox::warning("File opening problem", glb_mainWindow, tr("Error"),
            tr("Unable to open file: ") + fileName, false);
        return;
    }
    const QString text = QTextStream(&file).readAll();
    if (Qt::mightBeRichText(text))
        tbMessage->setHtml(text);
    else
        tbMessage->setPlainText(text);
}

int OutputDialog::appendText(const QString &text)
{
    tbMessage->append(text);
    return 0;
}

void OutputDialog::clearText()
{
    tbMessage->clear();
}

// The plain text, not the markup, goes to the file as named: no suffix is added.
// A file that cannot be written is told, so the user does not take the text for
// saved.
void OutputDialog::saveText()
{
    static_cast<void>(saveToChosenFile());
}

bool OutputDialog::saveToChosenFile()
{
    const QString path = fileChooser()(this);
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        MsgBox::warning("File saving problem", glb_mainWindow, tr("Error"),
            tr("Unable to save file: ") + path, false);
        return false;
    }
    QTextStream(&file) << tbMessage->toPlainText();
    textSaved = true;
    return true;
}

// The reminder is offered once, and the window closes whatever the answer,
// unless the save it led to could not write: then the window stays open with
// its text, so that another file can be tried, and its next close reminds
// again.
void OutputDialog::closeEvent(QCloseEvent *event)
{
    if (remindToSave && !textSaved) {
        textSaved = true;
        const int answer = MsgBox::question(tr("Question"), glb_mainWindow, tr("Don't forget..."),
            tr("You might need this information... Save a copy of the text before closing the "
               "window?"),
            false, true, QCoreApplication::translate("MsgBox", "Yes"),
            QCoreApplication::translate("MsgBox", "No"));
        if (answer == MsgBox::Yes && !saveToChosenFile()) {
            textSaved = false;
            event->ignore();
            return;
        }
    }
    event->accept();
}

void OutputDialog::showEvent(QShowEvent *event)
{
    keepOnScreen(*this);
    QMainWindow::showEvent(event);
}

void OutputDialog::on_pbSave_clicked()
{
    saveText();
}

void OutputDialog::on_pbClose_clicked()
{
    close();
}

void OutputDialog::on_pbClear_clicked()
{
    clearText();
}
