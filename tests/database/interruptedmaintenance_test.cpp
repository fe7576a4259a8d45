#include <QFile>

#include "database/clientexport.h"
#include "database/databasebackup.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/steppedprogram.h"

namespace
{

// The restoring or importing program on a database file.
class MaintenanceProgram
{
public:
    MaintenanceProgram(const QString &database, const QString &work, const QString &file)
        : program(MAINTENANCE_CHILD, { database, work, file })
    {
    }
    bool started() { return program.started(); }

    // Lets the work run to its end; every step it reported, "done ..." last.
    QList<QByteArray> runToTheEnd()
    {
        QList<QByteArray> steps;
        for (QByteArray step = program.nextStep(); !step.isEmpty(); step = program.nextStep()) {
            steps << step;
            if (step.startsWith("done"))
                break;
            program.goOn();
        }
        program.ended();
        return steps;
    }

    // Runs up to the step of that number, counted from 0, and kills the program
    // there; the step it was killed at.
    QByteArray killAtStep(int number)
    {
        QByteArray step = program.nextStep();
        for (int i = 0; i < number && !step.isEmpty(); ++i) {
            program.goOn();
            step = program.nextStep();
        }
        program.kill();
        return step;
    }
    bool crashed() const { return program.crashed(); }

private:
    SteppedProgram program;
};

// One restore or import, and the clients of the database once it ran whole.
struct Work {
    const char *name;
    const char *work;
    int clientsAfter;
};

void PrintTo(const Work &work, std::ostream *out)
{
    *out << work.name;
}

class InterruptedMaintenanceTest : public MaintenanceTest,
                                   public ::testing::WithParamInterface<Work>
{
protected:
    QString file(const char *name) { return folder.filePath(name); }

    // Where in the work's steps the program is killed: the first row, the row
    // in the middle, the commit of the last transaction (before it happens).
    static QList<int> killPoints(const QList<QByteArray> &steps)
    {
        QList<int> rows;
        int lastCommit = -1;
        for (int i = 0; i < steps.size(); ++i) {
            if (steps[i].startsWith("row "))
                rows << i;
            if (steps[i] == "commit")
                lastCommit = i;
        }
        if (rows.isEmpty() || lastCommit < 0)
            return {};
        return { rows.first(), rows[rows.size() / 2], lastCommit };
    }

    // Makes the file the work reads, and changes this database so that the
    // work has something to change; the file's path.
    QString prepare(const QString &work)
    {
        if (work == "restore")
            return prepareRestore();
        return work == "client" ? prepareClientFile() : prepareOlderTables();
    }

    QString prepareRestore()
    {
        const QString backup = file("Fit-backup.db");
        EXPECT_TRUE(DatabaseBackup::backupDatabaseFile(path, backup));
        run("DELETE FROM tblPatientInfo WHERE Id = 13");
        addClient(20, "Twenty", "1");
        addSession(20, 1800000000);
        addClient(21, "TwentyOne", "2");
        return backup;
    }

    QString prepareClientFile()
    {
        const QString clientFile = file("Client.db");
        EXPECT_EQ(ClientExport::exportClientData(14, clientFile), QString());
        return clientFile;
    }

    QString prepareOlderTables()
    {
        const QString older = file("pwl.db");
        OtherFile tables(older);
        tables.run("CREATE TABLE Client (ID INTEGER PRIMARY KEY, ClientNumber TEXT, FirstName "
                   "TEXT, LastName TEXT, "
                   "DOB TEXT, SSNumber TEXT, Sex TEXT)");
        tables.run("CREATE TABLE Audiogram (ID INTEGER PRIMARY KEY, ClientNumber TEXT, DateTime, "
                   "ACL0, ACLM0)");
        tables.run("INSERT INTO Client (ClientNumber, FirstName, LastName, DOB, SSNumber, Sex) "
                   "VALUES ('8', 'Eve', 'Older', '1995-05-20', '77', 0)");
        tables.run(
            "INSERT INTO Audiogram (ClientNumber, DateTime, ACL0, ACLM0) "
            "VALUES ('8', '5/20/2010 3:04:05 PM', 20, 1), ('8', '5/21/2010 3:04:05 PM', 25, 1)");
        return older;
    }
};

// Each restore or import runs whole once on a copy of the database, which
// gives its steps; then it is killed at its first row, a row in the middle and
// just before its last commit, each time on the database itself: the database
// stays as it was, whole and readable, and a last complete run still does the
// work.
TEST_P(InterruptedMaintenanceTest, KillingItLeavesTheDatabaseAsItWas)
{
    const Work &work = GetParam();
    const QString source = prepare(work.work);
    const QString before = dumpAll();
    closeConnection();

    const QString copy = file("copy.db");
    ASSERT_TRUE(QFile::copy(path, copy));
    MaintenanceProgram whole(copy, work.work, source);
    ASSERT_TRUE(whole.started());
    const QList<QByteArray> steps = whole.runToTheEnd();
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.last(), "done");
    {
        OtherFile done(copy);
        EXPECT_EQ(done.scalar("SELECT COUNT(*) FROM tblPatientInfo").toInt(), work.clientsAfter);
    }

    const QList<int> points = killPoints(steps);
    ASSERT_EQ(points.size(), 3) << "rows and a commit";
    for (int point : points) {
        SCOPED_TRACE(steps[point].toStdString());
        MaintenanceProgram killed(path, work.work, source);
        ASSERT_TRUE(killed.started());
        EXPECT_EQ(killed.killAtStep(point), steps[point]);
        EXPECT_TRUE(killed.crashed());
        openConnection();
        EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(dumpAll(), before);
        closeConnection();
    }

    MaintenanceProgram last(path, work.work, source);
    ASSERT_TRUE(last.started());
    EXPECT_EQ(last.runToTheEnd().last(), "done");
    openConnection();
    EXPECT_EQ(count("tblPatientInfo"), work.clientsAfter);
    EXPECT_NE(dumpAll(), before);
}

// The fixture's clients are 12, 13 and 14.
INSTANTIATE_TEST_SUITE_P(RestoresAndImports, InterruptedMaintenanceTest,
    ::testing::Values(Work { "Restore", "restore", 3 }, Work { "ClientFile", "client", 4 },
        Work { "OlderProgram", "older", 4 }),
    [](const ::testing::TestParamInfo<Work> &info) { return std::string(info.param.name); });

} // namespace
