#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include <QSignalSpy>
#include <QSqlError>

#include "app/quilldata.h"
#include "database/audiogramstore.h"
#include "database/backgroundpagecheck.h"
#include "database/clientstore.h"
#include "database/clienttablemodel.h"
#include "database/databasecheck.h"
#include "database/databasefunctions.h"
#include "database/pagecheck.h"
#include "platform/clock.h"
#include "tests/database/damagedfile.h"
#include "tests/database/maintenancetesting.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

const QString malformed = "database disk image is malformed";

// Another program's connection that holds the file's exclusive lock, which
// keeps every reader that takes the locks from reading.
class ExclusiveHolder
{
public:
    explicit ExclusiveHolder(const QString &path)
    {
        sqlite3_open(path.toUtf8().constData(), &connection);
        sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ExclusiveHolder() { sqlite3_close(connection); }
    ExclusiveHolder(const ExclusiveHolder &) = delete;
    ExclusiveHolder &operator=(const ExclusiveHolder &) = delete;

    bool holds() const { return !sqlite3_get_autocommit(connection); }

private:
    sqlite3 *connection = nullptr;
};

class DatabaseCheckTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        // Clients 100 to 199, with an audiogram and an instrument each, fill
        // pages of their own after the first ones.
        run("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "INSERT INTO tblPatientInfo (Id, LastName, Notes) SELECT i, 'Client ' || i, "
            "printf('%0300d', i) FROM n");
        run("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "INSERT INTO tblAudiograms (Client_ID, audiogram_date, ACValues) "
            "SELECT i, 1600000000, printf('%0300d', i) FROM n");
        run("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, SerialNumber) "
            "SELECT i, 0, printf('%0300d', i) FROM n");
        pristine = folder.filePath("pristine.db");
        closeConnection();
        ASSERT_TRUE(QFile::copy(path, pristine));
        openConnection();
    }
    // The database as SetUp left it, damaged as the case says.
    void damage(const std::function<void(const QString &)> &how)
    {
        closeConnection();
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        if (how)
            how(path);
        openConnection();
    }

    QString pristine;
};

// Each damage as the start finds it, reading the header, the schema and each
// table's first row, and as the check of every page finds it: a page deeper in
// the file is the whole check's.
TEST_F(DatabaseCheckTest, TheStartAndTheCheckOfEveryPageFindWhatTheyRead)
{
    const struct {
        std::string name;
        std::function<void(const QString &)> damage;
        QString atStart;
        QString everyPage;
    } cases[] = {
        { "whole", nullptr, "", "" },
        { "header overwritten", damagedfile::corruptHeader, "26 file is not a database",
            "26 file is not a database" },
        { "20 kB of noise from byte 4096",
            [](const QString &file) { damagedfile::scatterNoise(file, 4096, 20 * 1024); },
            "11 " + malformed, "11 Page 2: btreeInitPage() returns error code 11" },
        { "last page of the client table",
            [](const QString &file) { damagedfile::corruptLastPageOf(file, "tblPatientInfo"); }, "",
            "11 Page 89: btreeInitPage() returns error code 11" },
        { "cut after its first pages", damagedfile::truncate, "11 " + malformed,
            "11 " + malformed },
    };
    for (const auto &c : cases) {
        damage(c.damage);
        const QSqlError atStart = DatabaseCheck::startFinding();
        const QSqlError everyPage = DatabaseCheck::damageOf();
        EXPECT_EQ(atStart.isValid() ? atStart.nativeErrorCode() + " " + atStart.databaseText()
                                    : QString(),
            c.atStart)
            << c.name;
        EXPECT_EQ(everyPage.isValid() ? everyPage.nativeErrorCode() + " " + everyPage.databaseText()
                                      : QString(),
            c.everyPage)
            << c.name;
        EXPECT_TRUE(DatabaseCheck::isDamage(everyPage) == everyPage.isValid()) << c.name;
    }
}

TEST_F(DatabaseCheckTest, AConnectionThatMayOnlyReadIsFound)
{
    EXPECT_EQ(DatabaseCheck::writeReason(), QString());
    closeConnection();
    openConnection("QSQLITE_OPEN_READONLY");
    EXPECT_EQ(DatabaseCheck::writeReason(),
        "the file is read-only (attempt to write a readonly database)");
}

// The check of every page reads the file without its locks, so that no writer
// waits for it; only a finding is read again under the locks, and a finding
// that another program's lock keeps from being read again is not told. The
// waits go through the platform clock.
TEST_F(DatabaseCheckTest, TheCheckOfEveryPageReadsAFileThatAnotherProgramHolds)
{
    platform::ManualClock clock;
    platform::setClock(&clock);
    for (const bool damaged : { false, true }) {
        damage(damaged ? [](const QString
                                 &file) { damagedfile::corruptLastPageOf(file, "tblPatientInfo"); }
                       : std::function<void(const QString &)>());
        const uint64_t sleptBefore = clock.sleptMs();
        const ExclusiveHolder other(path);
        ASSERT_TRUE(other.holds());
        EXPECT_FALSE(PageCheck(path).run().isValid()) << damaged;
        EXPECT_EQ(clock.sleptMs() - sleptBefore, damaged ? 2000u : 0u) << damaged;
    }
    platform::setClock(nullptr);
}

TEST_F(DatabaseCheckTest, AnInterruptedCheckFindsNothing)
{
    damage([](const QString &file) { damagedfile::corruptLastPageOf(file, "tblPatientInfo"); });
    PageCheck check(path);
    check.interrupt();
    EXPECT_FALSE(check.run().isValid());
    EXPECT_TRUE(check.isInterrupted());
}

// The finding comes from the check's own thread, queued to the receiver's.
TEST_F(DatabaseCheckTest, TheCheckInItsThreadSendsItsFinding)
{
    for (const bool damaged : { false, true }) {
        damage(damaged ? [](const QString
                                 &file) { damagedfile::corruptLastPageOf(file, "tblPatientInfo"); }
                       : std::function<void(const QString &)>());
        BackgroundPageCheck check;
        QSignalSpy checked(&check, &BackgroundPageCheck::checked);
        check.start();
        ASSERT_TRUE(checked.wait(30000)) << damaged;
        ASSERT_EQ(checked.size(), 1);
        EXPECT_EQ(checked[0][0].toString(),
            damaged ? "the file is damaged (Page 89: btreeInitPage() returns error code 11)" : "")
            << damaged;
    }
}

// A read or a write of the main database that meets a damaged page tells the
// screens, with the reason in the user's words; one of another file does not.
TEST_F(DatabaseCheckTest, WorkThatMeetsADamagedPageTellsTheScreens)
{
    const QString damaged = "the file is damaged (" + malformed + ")";
    const struct {
        std::string name;
        QString table;
        std::function<void()> work;
        QStringList told;
    } cases[] = {
        { "the client list read to its end", "tblPatientInfo",
            [] {
                ClientTableModel list;
                static_cast<void>(list.select());
                while (list.canFetchMore())
                    list.fetchMore();
            },
            { damaged } },
        { "a search", "tblPatientInfo",
            [] {
                ClientTableModel list;
                list.setSearch(QString(), QString(), "199");
                static_cast<void>(list.select());
            },
            { damaged } },
        { "a client's change", "tblPatientInfo",
            [] {
                EXPECT_FALSE(ClientStore().update(199, { { "LastName", "Changed" } }));
            },
            { damaged } },
        { "a client's deletion", "tblPatientInfo", [] { EXPECT_FALSE(ClientStore().remove(199)); },
            { damaged } },
        { "an audiogram read", "tblAudiograms",
            [] { static_cast<void>(AudiogramStore().valueTexts(199, 1600000000)); }, { damaged } },
        { "an audiogram stored", "tblAudiograms",
            [] {
                EXPECT_FALSE(AudiogramStore().add(12, 1700000000, { "10", "", "" }));
            },
            { damaged } },
        { "a session saved", "tblPatientInstruments",
            [] { EXPECT_FALSE(DatabaseFunctions().saveSession()); }, { damaged } },
        { "a client file's change", "tblPatientInfo",
            [this] {
                OtherFile other(pristine);
                other.database.close();
                damagedfile::corruptLastPageOf(pristine, "tblPatientInfo");
                ASSERT_TRUE(other.database.open());
                EXPECT_FALSE(ClientStore(other.database).update(199, { { "LastName", "x" } }));
            },
            {} },
    };
    for (const auto &c : cases) {
        damage(c.told.isEmpty()
                ? std::function<void(const QString &)>()
                : [&c](const QString &file) { damagedfile::corruptLastPageOf(file, c.table); });
        RecordingScreens screens;
        c.work();
        EXPECT_EQ(screens.unreadableReasons, c.told) << c.name;
    }
}

} // namespace
