/*
 * Keeps the script's state in file-wide variables: answers are used up in the order queued, while
 * requests pile up until cleared.
 */
#include "ui/widgets/filechooserscript.h"

#include <QStringList>

namespace
{

bool installed = false;
QStringList answers;
QList<FileChoice> requests;

} // namespace

void FileChooserScript::install()
{
    installed = true;
    // Installing starts empty, so answers must be queued after it.
    clear();
}

void FileChooserScript::uninstall()
{
    installed = false;
    clear();
}

bool FileChooserScript::isInstalled()
{
    return installed;
}

void FileChooserScript::queue(const QString &fileName)
{
    answers << fileName;
}

QList<FileChoice> FileChooserScript::shown()
{
    return requests;
}

void FileChooserScript::clear()
{
    answers.clear();
    requests.clear();
}

QString FileChooserScript::answer(const FileChoice &request)
{
    requests << request;
    // takeFirst() needs a non-empty list, hence the check.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
