#include "ui/widgets/printdialogscript.h"

#include <QDialog>
#include <QList>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace
{

struct Reply {
    bool print = false;
    QString pdfPath;
    QPageSize pageSize;
};

struct Script {
    bool installed = false;
    QList<Reply> replies;
    QStringList shown;
    std::function<void(QDialog &)> observer;
};

Script &script()
{
    static Script instance;
    return instance;
}

// The user's choices in the dialog: the PDF output under the reply's name, on
// the reply's paper.
void choosePdfOutput(QPrinter &printer, const Reply &reply)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(reply.pdfPath);
    printer.setPageSize(reply.pageSize);
}

} // namespace

void PrintDialogScript::install()
{
    uninstall();
    script().installed = true;
}

void PrintDialogScript::uninstall()
{
    script() = Script();
}

bool PrintDialogScript::isInstalled()
{
    return script().installed;
}

void PrintDialogScript::queuePrint(const QString &pdfPath, const QPageSize &pageSize)
{
    script().replies.append({ true, pdfPath, pageSize });
}

void PrintDialogScript::queueCancel()
{
    script().replies.append({ false, QString(), QPageSize() });
}

int PrintDialogScript::pendingReplies()
{
    return script().replies.size();
}

QStringList PrintDialogScript::shown()
{
    return script().shown;
}

void PrintDialogScript::setObserver(std::function<void(QDialog &)> observer)
{
    script().observer = std::move(observer);
}

int PrintDialogScript::answer(QDialog &dialog, QPrinter &printer)
{
    const Reply reply = script().replies.isEmpty() ? Reply() : script().replies.takeFirst();
    if (reply.print)
        choosePdfOutput(printer, reply);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    script().shown << dialog.metaObject()->className();
    if (script().observer)
        script().observer(dialog);
    if (!reply.print) {
        dialog.reject();
        return dialog.result();
    }
    // From a preview: its print button, then its print dialog accepted.
    auto *preview = dialog.findChild<QPrintPreviewWidget *>();
    if (preview)
        preview->print();
    dialog.accept();
    // A print dialog writes its own fields back into the printer on accepting.
    if (!preview)
        choosePdfOutput(printer, reply);
    return dialog.result();
}
