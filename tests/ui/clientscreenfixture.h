#ifndef TESTS_UI_CLIENTSCREENFIXTURE_H
#define TESTS_UI_CLIENTSCREENFIXTURE_H

#include <QString>
#include <QVariantList>

#include "tests/ui/uiscratchfolder.h"

class MainWindow;
class QLineEdit;
class QPushButton;
class QTableView;
class patientPersonalInfo;

// A main window over empty client tables, with its client screen and list, and
// the message boxes answered by the test's script.
class ClientScreenFixture
{
public:
    void start();
    void stop();
    // Reads the list again after the test stored its clients.
    void showStoredClients();
    // Every row the list can show, as a user scrolling to its end reads them.
    int listedClients() const;
    // Clicks the client's row, scrolling the list down to it as a user does.
    void clickClient(int id);
    QLineEdit *edit(const char *name) const;
    QPushButton *button(const char *name) const;

    MainWindow *window = nullptr;
    patientPersonalInfo *screen = nullptr;
    QTableView *table = nullptr;

private:
    UiScratchFolder scratch;
};

// The client tables of the program's database as the screen tests see them.
// The settings' folder, and with it the database, is the same for every test
// case of a test program, so each case starts from empty client tables.
namespace clientdatabase
{

// Empties every client-keyed table and restarts the client numbers at 1.
bool emptyClientTables();
// Runs a statement with its values bound in order; false when it fails.
bool execute(const QString &statement, const QVariantList &values = {});
// The first column of the statement's first row; -1 when it fails.
int count(const QString &statement);

} // namespace clientdatabase

#endif
