/*
 * Sends each file request either to the installed script or to the Qt dialog. Both save variants
 * go through saveName() and differ only in the options handed to the dialog.
 */
#include "ui/widgets/filechooser.h"

#include <QFileDialog>

#include "ui/widgets/filechooserscript.h"

namespace
{

QString saveName(QWidget *parent, const QString &caption, const QString &name,
    const QString &filter, QFileDialog::Options options)
{
    // The leading true marks a save request. The options are not recorded, so the script sees
    // saveFile() and newFile() alike.
    if (FileChooserScript::isInstalled())
        return FileChooserScript::answer({ true, caption, name, filter });
    return QFileDialog::getSaveFileName(parent, caption, name, filter, nullptr, options);
}

} // namespace

QString FileChooser::openFile(
    QWidget *parent, const QString &caption, const QString &name, const QString &filter)
{
    if (FileChooserScript::isInstalled())
        return FileChooserScript::answer({ false, caption, name, filter });
    return QFileDialog::getOpenFileName(parent, caption, name, filter);
}

QString FileChooser::saveFile(
    QWidget *parent, const QString &caption, const QString &name, const QString &filter)
{
    return saveName(parent, caption, name, filter, {});
}

QString FileChooser::newFile(
    QWidget *parent, const QString &caption, const QString &name, const QString &filter)
{
    // The dialog accepts an existing name without asking, so the caller has to deal with that
    // case.
    return saveName(parent, caption, name, filter, QFileDialog::DontConfirmOverwrite);
}
