#ifndef UI_WIDGETS_PRINTDIALOGSCRIPT_H
#define UI_WIDGETS_PRINTDIALOGSCRIPT_H

#include <functional>

#include <QPageSize>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;

// The test seam of the print and print-preview dialogs. While a script is
// installed a dialog is shown without its modal loop, recorded, and answered at
// once with the next queued reply, as the user would: printing chooses the PDF
// output with the file name and page size of the reply and accepts (from a
// preview: the preview's print button, then its print dialog accepted);
// cancelling, or an empty queue, closes the dialog.
class PrintDialogScript
{
public:
    static void install();
    static void uninstall();
    static bool isInstalled();

    static void queuePrint(
        const QString &pdfPath, const QPageSize &pageSize = QPageSize(QPageSize::A4));
    static void queueCancel();
    static int pendingReplies();
    // The class names of the dialogs shown, in order.
    static QStringList shown();
    // Called with every dialog after it is shown and before it is answered.
    static void setObserver(std::function<void(QDialog &)> observer);

    // Printing: records and answers a dialog whose modal run would start now;
    // returns the dialog's result.
    static int answer(QDialog &dialog, QPrinter &printer);
};

#endif
