// What a user waits for on the client page among 1,000 to 100,000 clients,
// through the real widgets of the main window (offscreen), beside the same
// SQL on the bare SQLite connection: the page shown, a keystroke in each
// search box for a common and a rare term, the save of the client that sorts
// last, and a delete.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "tests/support/qttestsupport.h"
#include "tests/ui/clientscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// A view shows what the model fetched first.
constexpr int firstFetch = 256;

// The client list's statement, sorted by last name as the page sorts it.
const QString listStatement = "SELECT * FROM tblPatientInfo%1 ORDER BY LastName ASC";

// The main window over that many clients: first names that a two-letter term
// finds in about one client of nine, first and last names of which one in a
// few thousand holds a given run of four digits, and "Zoe Zimmer", who sorts
// last.
class ClientPage : public ClientScreenFixture
{
public:
    explicit ClientPage(int clients)
    {
        start();
        clientdatabase::execute(QString(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, Gender) "
            "SELECT 'Client' || (i % 97) || '-' || (i % 9973), 'Family' || ((i * 7919) % %1), "
            "'P-' || i, '1' "
            "FROM n")
                                    .arg(clients));
        clientdatabase::execute("INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, "
                                "Gender) VALUES ('Zoe', 'Zimmer', 'Z-1', '2')");
        lastSorting = QString::number(clients + 1);
        showStoredClients();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qFatal("the main window does not become active");
        window->when_butDemographicInfo_clicked();
        QApplication::processEvents();
    }
    ~ClientPage() { stop(); }

    // Typed into a box; the list is then drawn.
    void type(const char *box, const QString &text)
    {
        QTest::keyClicks(edit(box), text);
        QApplication::processEvents();
    }

    QString lastSorting;
};

// The first rows of the statement, read as a view reads them.
int readFirstRows(QSqlQuery &query)
{
    int read = 0;
    while (read < firstFetch && query.next()) {
        benchmark::DoNotOptimize(query.record());
        ++read;
    }
    return read;
}

// Every row of the statement, as the look-up of the last-sorting client reads
// them.
int readEveryRow(QSqlQuery &query)
{
    int read = 0;
    while (query.next()) {
        benchmark::DoNotOptimize(query.record());
        ++read;
    }
    return read;
}

void BM_PageShown(benchmark::State &state)
{
    ClientPage page(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        page.window->gotoBlankScreen();
        QApplication::processEvents();
        state.ResumeTiming();
        page.window->when_butDemographicInfo_clicked();
        QApplication::processEvents();
    }
}

void BM_PageShownBareQuery(benchmark::State &state)
{
    ClientPage page(int(state.range(0)));
    for (auto _ : state) {
        QSqlQuery query(*glb_data.dbConnection);
        query.exec(listStatement.arg(QString()));
        readFirstRows(query);
    }
}

// What the user typed into a search box: all but its last letter was there.
struct Term {
    const char *box;
    const char *column;
    const char *text;
};
const Term commonFirstName { "txtSearchFirstName", "FirstName", "t1" };
const Term rareFirstName { "txtSearchFirstName", "FirstName", "-1234" };
const Term commonLastName { "txtSearchLastName", "LastName", "y1" };
const Term rareLastName { "txtSearchLastName", "LastName", "y1234" };

void BM_SearchKeystroke(benchmark::State &state, Term term)
{
    ClientPage page(int(state.range(0)));
    const QString text = term.text;
    for (auto _ : state) {
        state.PauseTiming();
        page.edit(term.box)->setText(text.chopped(1));
        QApplication::processEvents();
        state.ResumeTiming();
        page.type(term.box, text.right(1));
    }
    state.counters["listed"] = page.table->model()->rowCount();
}

void BM_SearchKeystrokeBareQuery(benchmark::State &state, Term term)
{
    ClientPage page(int(state.range(0)));
    const QString statement
        = listStatement.arg(QString(" WHERE IFNULL(%1,'') LIKE ? ESCAPE '\\'").arg(term.column));
    int listed = 0;
    for (auto _ : state) {
        QSqlQuery query(*glb_data.dbConnection);
        query.prepare(statement);
        query.addBindValue(QString("%%1%").arg(term.text));
        query.exec();
        listed = readFirstRows(query);
    }
    state.counters["listed"] = listed;
}

// The save from the menu of the client that sorts last: the client stays
// current, so the list is read down to that client.
void BM_SaveLastSortingClient(benchmark::State &state)
{
    ClientPage page(int(state.range(0)));
    page.clickClient(page.lastSorting.toInt());
    QAction *save = page.window->findChild<QAction *>("actionSave");
    int town = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.edit("txtTown")->setText(QString("Town %1").arg(++town));
        state.ResumeTiming();
        save->trigger();
        QApplication::processEvents();
        if (glb_data.currentPatientID != page.lastSorting)
            state.SkipWithError("the saved client is no longer current");
    }
}

void BM_SaveLastSortingClientBareQuery(benchmark::State &state)
{
    ClientPage page(int(state.range(0)));
    int town = 0;
    for (auto _ : state) {
        QSqlQuery update(*glb_data.dbConnection);
        update.prepare("UPDATE tblPatientInfo SET Town = ? WHERE Id = ?");
        update.addBindValue(QString("Town %1").arg(++town));
        update.addBindValue(page.lastSorting);
        update.exec();
        QSqlQuery list(*glb_data.dbConnection);
        list.exec(listStatement.arg(QString()));
        readEveryRow(list);
    }
}

// The delete of a client chosen in the list, answered Yes.
void BM_DeleteClient(benchmark::State &state)
{
    ClientPage page(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        clientdatabase::execute("INSERT INTO tblPatientInfo (FirstName, LastName) VALUES "
                                "('Ada', 'Aaron')");
        page.showStoredClients();
        // "Aaron" sorts first: the list needs no further rows to show the client.
        const QModelIndex first = page.table->model()->index(0, 1);
        page.table->setCurrentIndex(first);
        emit page.table->clicked(first);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        state.ResumeTiming();
        page.button("butDelete")->click();
        QApplication::processEvents();
    }
}

// The client's rows of every table the program keeps by client go in one
// transaction, then the list's first rows are read anew.
void BM_DeleteClientBareQuery(benchmark::State &state)
{
    ClientPage page(int(state.range(0)));
    QSqlDatabase &database = *glb_data.dbConnection;
    for (auto _ : state) {
        state.PauseTiming();
        clientdatabase::execute("INSERT INTO tblPatientInfo (FirstName, LastName) VALUES "
                                "('Ada', 'Aaron')");
        const int client = clientdatabase::count("SELECT max(Id) FROM tblPatientInfo");
        state.ResumeTiming();
        database.transaction();
        for (const ClientTable &table : clientTables()) {
            QSqlQuery remove(database);
            remove.prepare(
                QString("DELETE FROM %1 WHERE %2 = ?").arg(table.table, table.clientColumn));
            remove.addBindValue(client);
            remove.exec();
        }
        database.commit();
        QSqlQuery list(database);
        list.exec(listStatement.arg(QString()));
        readFirstRows(list);
    }
}

void clientCounts(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PageShown)->Apply(clientCounts);
BENCHMARK(BM_PageShownBareQuery)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystroke, first_common, commonFirstName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystrokeBareQuery, first_common, commonFirstName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystroke, first_rare, rareFirstName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystrokeBareQuery, first_rare, rareFirstName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystroke, last_common, commonLastName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystrokeBareQuery, last_common, commonLastName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystroke, last_rare, rareLastName)->Apply(clientCounts);
BENCHMARK_CAPTURE(BM_SearchKeystrokeBareQuery, last_rare, rareLastName)->Apply(clientCounts);
BENCHMARK(BM_SaveLastSortingClient)->Apply(clientCounts);
BENCHMARK(BM_SaveLastSortingClientBareQuery)->Apply(clientCounts);
BENCHMARK(BM_DeleteClient)->Apply(clientCounts);
BENCHMARK(BM_DeleteClientBareQuery)->Apply(clientCounts);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
