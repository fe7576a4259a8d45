#ifndef UI_WIDGETS_FILECHOOSERSCRIPT_H
#define UI_WIDGETS_FILECHOOSERSCRIPT_H

#include <QList>
#include <QString>

// One file dialog as it was asked for.
struct FileChoice {
    bool save = false;
    QString caption;
    QString name;
    QString filter;
};

// The test seam of FileChooser. While a script is installed no dialog is shown:
// each request is recorded and answered with the next queued file name, as the
// user would choose it; an empty name, or an empty queue, is a cancel.
class FileChooserScript
{
public:
    static void install();
    static void uninstall();
    static bool isInstalled();

    static void queue(const QString &fileName);
    static QList<FileChoice> shown();
    // Forgets the recorded requests and the answers not used.
    static void clear();

    // FileChooser: records the request and gives the answer.
    static QString answer(const FileChoice &request);
};

#endif
