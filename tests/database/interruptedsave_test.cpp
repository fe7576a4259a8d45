#include <QSqlQuery>

#include "app/quilldata.h"
#include "tests/database/databasefixture.h"
#include "tests/database/steppedprogram.h"

namespace
{

// Where in the second session it saves the saving program is killed.
struct KillPoint {
    const char *name;
    // The row of the session to stop at, counted from 1 (0: the last row).
    int row;
    // After that row, at the commit.
    bool atCommit;
};

// The saving program on the test's file: it reports every step of its saves and
// waits for the test before it goes on, so the test kills it exactly there.
class SavingProgram
{
public:
    SavingProgram(const QString &path, int firstClient)
        : program(SAVE_CHILD, { path, QString::number(firstClient) })
    {
    }
    bool started() { return program.started(); }

    // Lets the first session be saved whole; its number of rows.
    int rowsOfTheFirstSession()
    {
        int rows = 0;
        for (QByteArray step = program.nextStep(); !step.startsWith("saved");
             step = program.nextStep()) {
            if (step.isEmpty())
                return -1;
            rows += step.startsWith("row ");
            program.goOn();
        }
        return rows;
    }

    // Runs the second session up to the kill point and kills the program there;
    // the step it was killed at.
    QByteArray killAt(const KillPoint &point, int rowsPerSession)
    {
        const int row = point.row > 0 ? point.row : rowsPerSession;
        int rows = 0;
        QByteArray step;
        for (step = program.nextStep(); !step.isEmpty() && !step.startsWith("saved");
             step = program.nextStep()) {
            rows += step.startsWith("row ");
            if (rows == row && (point.atCommit ? step == "commit" : step.startsWith("row ")))
                break;
            program.goOn();
        }
        program.kill();
        return step;
    }
    bool crashed() const { return program.crashed(); }

private:
    SteppedProgram program;
};

class InterruptedSaveTest : public DatabaseTest
{
protected:
    // Every client's session whole: its rows in every table of the two slots.
    void expectWholeSessions(int clients)
    {
        const std::pair<const char *, int> rowsPerClient[] = {
            { "tblPatientInstruments", 2 },
            { "Calder_Config", 1 },
            { "Calder_Fitting", 1 },
            { "Velion16_Config", 1 },
            { "Velion16_Fitting", 5 },
        };
        for (const auto &table : rowsPerClient) {
            QSqlQuery counts
                = run(QString("SELECT ClientNumber, COUNT(*) FROM %1 GROUP BY ClientNumber")
                          .arg(table.first));
            int seen = 0;
            while (counts.next()) {
                ++seen;
                EXPECT_EQ(counts.value(1).toInt(), table.second)
                    << table.first << " client " << counts.value(0).toString().toStdString();
            }
            EXPECT_EQ(seen, clients) << table.first;
        }
    }
};

// The saving program stores a Calder slot with one program and a Velion16 slot
// with five under a new client each time. Each run saves one session whole and
// is killed inside the next one, on the same file.
TEST_F(InterruptedSaveTest, KillingTheProcessInsideASaveLeavesEveryEarlierSessionWhole)
{
    const KillPoint points[] = {
        { "after the first row", 1, false },
        { "after a row in the middle", 5, false },
        { "after the last row", 0, false },
        { "just before the commit", 0, true },
    };
    closeConnection();
    int clients = 0;
    for (const KillPoint &point : points) {
        SCOPED_TRACE(point.name);
        SavingProgram child(path, clients + 1);
        ASSERT_TRUE(child.started());
        const int rowsPerSession = child.rowsOfTheFirstSession();
        ASSERT_EQ(rowsPerSession, 10) << "two instrument rows, two Config rows, six Fitting rows";
        const QByteArray step = child.killAt(point, rowsPerSession);
        EXPECT_TRUE(point.atCommit ? step == "commit" : step.startsWith("row "))
            << step.toStdString();
        EXPECT_TRUE(child.crashed());

        openConnection();
        EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(scalar("SELECT COUNT(DISTINCT ClientNumber) FROM tblPatientInstruments").toInt(),
            clients + 1)
            << "the whole session stays, the interrupted one leaves nothing";
        clients += 1;
        expectWholeSessions(clients);
        closeConnection();
    }
}

} // namespace
