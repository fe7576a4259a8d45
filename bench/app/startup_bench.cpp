// What a user waits for at start: from the start of main's work to the first
// shown main window, beside a bare QMainWindow made and shown the same way, on
// an empty database and on a clinic's of 20,000 and 100,000 clients; the check
// of every page of the database that follows the show, beside SQLite's own;
// and, on the same databases, the client list, a keystroke of its search and
// the read of a client's newest session.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWindow>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "database/databasecheck.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/pagecheck.h"
#include "database/sessionreader.h"
#include "instrument/genericamp.h"
#include "tests/support/qttestsupport.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"

namespace
{

// Velion4, the family of every stored session.
const int sessionFamily = 21;
const QString withClients
    = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
      "session(s) AS (VALUES (0), (1), (2)), ear(e) AS (VALUES (0), (1)), "
      "program(p) AS (VALUES (0), (1), (2), (3), (4)) ";

// Every parameter column of the table, each given the same value.
std::pair<QString, QString> filledColumns(const QVector<FamilyColumn> &columns)
{
    QStringList names;
    QStringList values;
    for (const FamilyColumn &column : columns) {
        if (column.route == ColumnRoute::Unfilled)
            continue;
        names << column.column;
        values << "i % 3";
    }
    return { names.join(", "), values.join(", ") };
}

// A clinic's database, made by the program's schema script and filled by
// SQLite itself: per client a client row and an audiogram, and three sessions
// on both ears, each ear's with an instrument row, a Velion4 configuration and
// five programs.
void fillClinic(const QSqlDatabase &database, int clients)
{
    const FamilyTables &family = *familyTablesOf(sessionFamily);
    const auto config = filledColumns(family.config);
    const auto fitting = filledColumns(family.fitting);
    const QString time = "1600000000 + i * 10 + s";
    const QString audiogram = QString("10,20,30,40,50,60,-15,").repeated(3) + "70,75,80,85,90";
    const QString statements[] = {
        "INSERT INTO tblPatientInfo (Id, FirstName, LastName, SocialNumber, Gender) SELECT i, "
        "'Client' || (i % 97), 'Family' || ((i * 7919) % "
            + QString::number(clients) + "), 'P-' || i, '1' FROM n",
        "INSERT INTO tblAudiograms (Client_ID, audiogram_date, ACValues, BCValues, UCValues) "
        "SELECT i, 1600000000 + i, '"
            + audiogram + "', '" + audiogram + "', '' FROM n",
        "INSERT INTO tblPatientInstruments (ClientNumber, StorageTime, WhichEar, AmpType, "
        "ModellID, AmpModelName) SELECT i, "
            + time + ", e, " + QString::number(sessionFamily)
            + ", '1', 'Velion4' FROM n, session, ear",
        QString("INSERT INTO %1 (ClientNumber, StorageTime, WhichEar, %2) SELECT i, %3, e, %4 "
                "FROM n, session, ear")
            .arg(family.configTable, config.first, time, config.second),
        QString("INSERT INTO %1 (ClientNumber, StorageTime, WhichEar, ProgramNumber, %2) SELECT "
                "i, %3, e, p, %4 FROM n, session, ear, program")
            .arg(family.fittingTable, fitting.first, time, fitting.second),
    };
    QSqlQuery query(database);
    query.exec("BEGIN");
    for (const QString &statement : statements)
        if (!query.exec(withClients.arg(clients) + statement))
            std::abort();
    query.exec("COMMIT");
}

// The data folder of each size, with its database made once: a file kept from
// an earlier run is used again. The database's path.
QString useDatabaseOf(int clients)
{
    ensureApplication();
    glb_data.companyName = confSetting("company-name");
    glb_data.appTitle = confSetting("app-title");
    useConfigurationHome(QDir::current().filePath(QString("startup-%1").arg(clients)));
    const QString path = glb_data.dataFolder() + "KrtDb.db";
    const QString name = QString("fill%1").arg(clients);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(path);
        database.open();
        QSqlQuery count(database);
        if (!count.exec("SELECT count(*) FROM tblPatientInfo") || !count.next()
            || count.value(0).toInt() != clients) {
            count.finish();
            database.close();
            QFile::remove(path);
            database.open();
            if (!DatabaseFunctions(database).createTables())
                std::abort();
            if (clients > 0)
                fillClinic(database, clients);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

void waitUntilShown(QWidget &window)
{
    window.show();
    processEventsUntil(
        [&window] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

MainWindow *startWindow()
{
    auto *window = new MainWindow;
    waitUntilShown(*window);
    return window;
}

void endWindow(MainWindow *window)
{
    delete window;
    glb_data.closeDatabase();
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void BM_KrtFirstShownWindow(benchmark::State &state)
{
    const QString path = useDatabaseOf(int(state.range(0)));
    // What the process's first window alone pays (fonts, styles, help) is not
    // the database's.
    endWindow(startWindow());
    for (auto _ : state) {
        MainWindow *window = startWindow();
        state.PauseTiming();
        endWindow(window);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
}
BENCHMARK(BM_KrtFirstShownWindow)->Apply(sizes);

// The baseline: a bare main window of the same size, made and shown.
void BM_BareMainWindowShown(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        auto *window = new QMainWindow;
        window->resize(1024, 768);
        waitUntilShown(*window);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindowShown)->Unit(benchmark::kMillisecond);

// What the start reads of the database: its header, schema and the first row
// of each table.
void BM_StartCheck(benchmark::State &state)
{
    useDatabaseOf(int(state.range(0)));
    glb_data.openDatabase();
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseCheck::startFinding());
    glb_data.closeDatabase();
}
BENCHMARK(BM_StartCheck)->Apply(sizes);

// The check of every page that runs beside the work after the show.
void BM_PageCheck(benchmark::State &state)
{
    const QString path = useDatabaseOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PageCheck(path).run());
}
BENCHMARK(BM_PageCheck)->Apply(sizes);

// The limit: SQLite's quick check on a plain connection of its own.
void BM_PageCheckBareSqlite(benchmark::State &state)
{
    const QString path = useDatabaseOf(int(state.range(0)));
    sqlite3 *connection = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &connection, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state)
        sqlite3_exec(connection, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}
BENCHMARK(BM_PageCheckBareSqlite)->Apply(sizes);

// The client page shown, for the work on it.
MainWindow *clientPageOf(int clients)
{
    useDatabaseOf(clients);
    MainWindow *window = startWindow();
    window->when_butDemographicInfo_clicked();
    QCoreApplication::processEvents();
    return window;
}

// The client list read again, as a save or a restore has it read.
void BM_ClientList(benchmark::State &state)
{
    MainWindow *window = clientPageOf(int(state.range(0)));
    for (auto _ : state) {
        window->patientScreen()->refreshTable();
        QCoreApplication::processEvents();
    }
    endWindow(window);
}
BENCHMARK(BM_ClientList)->Apply(sizes);

// One keystroke in the last-name box, typing or taking back the last digit of
// a name that one client in some thousands has, and the list drawn.
void BM_SearchKeystroke(benchmark::State &state)
{
    MainWindow *window = clientPageOf(int(state.range(0)));
    auto *box = window->findChild<QLineEdit *>("txtSearchLastName");
    int typed = 0;
    for (auto _ : state) {
        box->setText(++typed % 2 ? "Family4711" : "Family471");
        QCoreApplication::processEvents();
    }
    endWindow(window);
}
BENCHMARK(BM_SearchKeystroke)->Apply(sizes);

// A client's newest session, both ears, as opening the client reads it.
void BM_ReadNewestSession(benchmark::State &state)
{
    const int clients = int(state.range(0));
    useDatabaseOf(clients);
    glb_data.openDatabase();
    const int client = std::max(1, clients / 2);
    GenericAmp amps[2];
    {
        SessionReader reader;
        for (auto _ : state) {
            for (int ear = 0; ear < 2; ++ear) {
                int ampType = -1;
                int modelId = 0;
                QString receiver;
                QString microphone;
                const qint64 time = reader.findSessionRecord(
                    client, ear, 0, ampType, receiver, microphone, modelId);
                amps[ear].currentAmpType = ampType;
                benchmark::DoNotOptimize(
                    reader.readDbConfig(amps[ear], ampType, client, time, ear));
                benchmark::DoNotOptimize(
                    reader.readDbFitting(amps[ear], ampType, client, time, ear));
            }
        }
    }
    state.counters["programs"] = amps[0].getProgramCount() + amps[1].getProgramCount();
    glb_data.closeDatabase();
}
BENCHMARK(BM_ReadNewestSession)->Apply(sizes);

} // namespace
