/*
 * Builds a main window in a scratch folder with emptied client tables, and lets tests work its
 * client page by widget name and client id. start() has to run first, since it sets the window,
 * screen and table that the other methods use. The clientdatabase helpers share the connection in
 * glb_data, which stop() closes.
 */
#include "tests/ui/clientscreenfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgboxscript.h"

void ClientScreenFixture::start()
{
    scratch.enter();
    QFile configuration("krt-conf.xml");
    if (configuration.open(QIODevice::WriteOnly))
        configuration.write("<config><leftear-position>left</leftear-position>"
                            "<leftside-graph-color>blue</leftside-graph-color>"
                            "<rightside-graph-color>red</rightside-graph-color></config>");
    configuration.close();
    window = new MainWindow;
    screen = window->patientScreen();
    table = screen->findChild<QTableView *>("tableView");
    if (!clientdatabase::emptyClientTables())
        qFatal("the client tables cannot be emptied");
    MsgBoxScript::install();
}

void ClientScreenFixture::showStoredClients()
{
    screen->refreshTable();
}

int ClientScreenFixture::listedClients() const
{
    QAbstractItemModel *shown = table->model();
    // The model may load its rows in portions, and rowCount() counts the loaded ones alone.
    while (shown->canFetchMore(QModelIndex()))
        shown->fetchMore(QModelIndex());
    return shown->rowCount();
}

void ClientScreenFixture::clickClient(int id)
{
    QAbstractItemModel *shown = table->model();
    const int rows = listedClients();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = shown->index(row, 1);
        if (index.siblingAtColumn(0).data().toInt() == id) {
            table->setCurrentIndex(index);
            // setCurrentIndex() does not emit clicked, so the signal is raised by hand.
            QMetaObject::invokeMethod(table, "clicked", Q_ARG(QModelIndex, index));
            return;
        }
    }
    QFAIL("client not listed");
}

QLineEdit *ClientScreenFixture::edit(const char *name) const
{
    // An unknown name gives a null pointer, which callers dereference unchecked.
    return screen->findChild<QLineEdit *>(name);
}

QPushButton *ClientScreenFixture::button(const char *name) const
{
    return screen->findChild<QPushButton *>(name);
}

void ClientScreenFixture::stop()
{
    MsgBoxScript::uninstall();
    delete window;
    window = nullptr;
    glb_data.closeDatabase();
    scratch.leave();
}

namespace clientdatabase
{

bool emptyClientTables()
{
    for (const ClientTable &table : clientTables()) {
        if (!execute("DELETE FROM " + table.table))
            return false;
    }
    // Resets the AUTOINCREMENT counters, so the next client inserted gets id 1 again.
    return execute("DELETE FROM sqlite_sequence");
}

bool execute(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare(statement);
    // Values fill the question marks in list order.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << statement << query.lastError().text();
    return false;
}

int count(const QString &statement)
{
    QSqlQuery query(*glb_data.dbConnection);
    // A failed query gives -1, which no expected count equals.
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace clientdatabase
