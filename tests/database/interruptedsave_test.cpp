#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include "app/quilldata.h"
#include "tests/database/databasefixture.h"

namespace {

class InterruptedSaveTest : public DatabaseTest {
protected:
    // Starts the saving program on the file and kills it after a while.
    void killDuringSaves(int firstClient, int afterMs)
    {
        QProcess child;
        child.start(SAVE_CHILD, {path, QString::number(firstClient)});
        ASSERT_TRUE(child.waitForStarted(5000));
        ASSERT_TRUE(child.waitForReadyRead(10000)) << "the first session was not saved";
        QThread::msleep(afterMs);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    }
};

// The saving program stores a Calder slot with one program and a Velion16
// slot with five under a new client each time.
TEST_F(InterruptedSaveTest, KillingTheProcessLeavesEveryEarlierSessionWhole)
{
    closeConnection();
    int clients = 0;
    for (const int afterMs : {150, 40, 260}) {
        killDuringSaves(clients + 1, afterMs);
        openConnection();
        EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok");
        const int before = clients;
        clients = scalar("SELECT COUNT(DISTINCT ClientNumber) FROM tblPatientInstruments").toInt();
        EXPECT_GT(clients, before);
        const std::pair<const char *, int> rowsPerClient[] = {
            {"tblPatientInstruments", 2}, {"Calder_Config", 1}, {"Calder_Fitting", 1},
            {"Velion16_Config", 1},       {"Velion16_Fitting", 5},
        };
        for (const auto &table : rowsPerClient) {
            QSqlQuery counts = run(QString("SELECT ClientNumber, COUNT(*) FROM %1 GROUP BY ClientNumber").arg(table.first));
            int seen = 0;
            while (counts.next()) {
                ++seen;
                EXPECT_EQ(counts.value(1).toInt(), table.second) << table.first << " client "
                                                                  << counts.value(0).toString().toStdString();
            }
            EXPECT_EQ(seen, clients) << table.first;
        }
        closeConnection();
    }
}

} // namespace
