#ifndef UI_MAINWINDOW_DATABASEACTIONS_H
#define UI_MAINWINDOW_DATABASEACTIONS_H

#include <QCoreApplication>
#include <QString>

class MainWindow;
class QStackedWidget;

// The Tools menu's maintenance of the session database: backup and restore of
// the whole file, one client imported or exported, and the import of the older
// program's database. The database classes do the copying and tell the user of
// their own failures; here are the questions, the file dialogs and the page and
// title shown afterwards. The main window owns it; its texts are translated as
// the window's.
class DatabaseActions
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    DatabaseActions(MainWindow &window, QStackedWidget &pages);

    void backup();
    void restore();
    void importClient();
    void exportClient();
    void importPwlDatabase();

private:
    // Says in a message and on the status line that the step is done; the
    // detail goes in the message only.
    void tellDone(const QString &key, const QString &title, const QString &text,
        const QString &detail = QString());
    // True on Yes; with noByDefault, No is the default button.
    bool ask(
        const QString &key, const QString &title, const QString &text, bool noByDefault = false);
    void noFileForImport();
    void showDatabaseReplaced();

    MainWindow &window;
    QStackedWidget &pages;
};

#endif
