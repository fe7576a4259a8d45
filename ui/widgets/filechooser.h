#ifndef UI_WIDGETS_FILECHOOSER_H
#define UI_WIDGETS_FILECHOOSER_H

#include <QString>

class QWidget;

// The standard file dialogs of the program. Each returns the chosen file name,
// empty when the user cancelled. While a FileChooserScript is installed the
// script answers instead of a dialog.
class FileChooser
{
public:
    static QString openFile(
        QWidget *parent, const QString &caption, const QString &name, const QString &filter);
    static QString saveFile(
        QWidget *parent, const QString &caption, const QString &name, const QString &filter);
    // A save dialog for a file that is made only under a name no file has:
    // it does not offer to replace a file it names.
    static QString newFile(
        QWidget *parent, const QString &caption, const QString &name, const QString &filter);
};

#endif
