/*
 * Runs the script that sets up the database on empty, older, blocked and locked files and compares
 * the tables it leaves with the columns of the format. createTables runs the script as a unit,
 * while ensureTables skips it once it has succeeded on the connection. Other tests hold the lists
 * in code against each other: familyTables tells the writer and the loaders which column a
 * parameter uses, formatTables is the yardstick, and clientTables must name what the script
 * creates, apart from tblVersion. The last two tests check lookups by instrument code and touch no
 * file.
 */
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "database/clienttables.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/writetransaction.h"
#include "platform/clock.h"
#include "tests/database/databasefixture.h"
#include "tests/database/formatcolumns.h"
#include "tests/support/qttestsupport.h"

namespace
{

class SchemaTest : public DatabaseTest
{
protected:
    // Every table with its CREATE text and columns with their declared types.
    QString dumpSchema()
    {
        QString dump;
        // The list is not limited to tables, so a view or index that came or went changes the dump
        // as well. Ordering by name keeps two dumps of one schema equal.
        QSqlQuery tables = run("SELECT name, sql FROM sqlite_master ORDER BY name");
        while (tables.next()) {
            dump += tables.value(0).toString() + "\n" + tables.value(1).toString() + "\n";
            QSqlQuery columns
                = run(QString("PRAGMA table_info(%1)").arg(tables.value(0).toString()));
            while (columns.next())
                dump += columns.value(1).toString() + " " + columns.value(2).toString() + "\n";
        }
        return dump;
    }
    QStringList userTables()
    {
        QStringList names;
        // SQLite itself makes sqlite_sequence for AUTOINCREMENT keys, so it is left out of the
        // counts.
        QSqlQuery query = run(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'");
        while (query.next())
            names << query.value(0).toString();
        return names;
    }
};

// A key that the family's catalogue holds in another letter case would never
// be found in the slot's maps.
bool spelledAsTheCatalogue(int ampType, const QString &key)
{
    // Three outcomes: the exact key is found, true; only another spelling is found, false; the
    // family has no such key at all, true. With a catalogue row Abc, the key Abc passes, abc fails
    // and Xyz passes.
    bool alike = false;
    for (const AmpParameter &row : ampParameters) {
        if (row.ampType != ampType)
            continue;
        if (row.key == key)
            return true;
        alike = alike || row.key.compare(key, Qt::CaseInsensitive) == 0;
    }
    return !alike;
}

TEST_F(SchemaTest, AnEmptyFileGainsTheThirtyFourTables)
{
    ASSERT_TRUE(DatabaseFunctions().createTables());
    QStringList expected
        = { "tblAudiograms", "tblPatientInfo", "tblVersion", "tblPatientInstruments" };
    // Four common tables and two for each of the 15 families: 4 + 2 * 15 = 34.
    for (const FamilyTables &family : familyTables())
        expected << family.fittingTable << family.configTable;
    QStringList tables = userTables();
    tables.sort();
    expected.sort();
    EXPECT_EQ(tables, expected);
    EXPECT_EQ(tables.size(), 34);
    EXPECT_EQ(count("tblVersion"), 0);
    EXPECT_EQ(columnsOf("Velion8_Config").size(), 50);
    // VC_Mode and VcPosition stand last because ALTER statements add them after the CREATE
    // statements have made the tables.
    EXPECT_EQ(columnsOf("Velion8_Config").last(), "VC_Mode");
    EXPECT_EQ(columnsOf("Velion6_Fitting").last(), "VcPosition");
}

TEST_F(SchemaTest, CommonTablesHaveTheirColumnsInOrder)
{
    ASSERT_TRUE(DatabaseFunctions().createTables());
    const std::pair<const char *, QStringList> tables[] = {
        { "tblAudiograms",
            { "ID", "audiogram_date", "ACValues", "BCValues", "UCValues", "Client_ID" } },
        { "tblPatientInfo",
            { "Id", "FirstName", "LastName", "Address", "Town", "State", "ZipCode", "MobNumber",
                "PhoneNumber", "Email", "BirthDay", "SocialNumber", "Notes", "Gender" } },
        { "tblVersion", { "ID", "DatabaseVersion", "Info" } },
        { "tblPatientInstruments",
            { "Id", "ClientNumber", "ModellID", "SerialNumber", "WhichEar", "AmpType",
                "AmpModelName", "ReceiverName", "PageIndex", "MicrophoneName", "StorageTime" } },
    };
    for (const auto &table : tables)
        EXPECT_EQ(columnsOf(table.first), table.second) << table.first;
    // DATE gives the column numeric affinity, so the times are stored and ordered as numbers.
    EXPECT_EQ(scalar("SELECT type FROM pragma_table_info('tblPatientInstruments') WHERE name = "
                     "'StorageTime'"),
        "DATE");
}

// Every family table holds the columns of the format, name for name and in
// their order, with their declared types.
TEST_F(SchemaTest, FamilyTablesHoldTheFormatsColumnsInOrder)
{
    ASSERT_TRUE(DatabaseFunctions().createTables());
    // The tables in which StorageTime is declared DATE; in the other family tables it is Text, so
    // SQLite keeps the time as text there.
    const QStringList dated { "Calder_Config", "VX_Config", "DO2_Config", "VX3_Config",
        "Cadmo_Config", "ConfigBrisko", "Tarn_Config", "TarnNR_Config", "Halcyra_Config" };
    EXPECT_EQ(formatTables().size(), 30);
    for (const FormatTable &table : formatTables()) {
        SCOPED_TRACE(table.name.toStdString());
        EXPECT_EQ(columnsOf(table.name), table.columns);
        for (const QString &column : table.columns) {
            QString type = "TEXT";
            if (column == "WhichEar" || column == "TipVentType" || column == "TubingType")
                type = "INTEGER";
            else if (column == "ID")
                type = "INTEGER";
            else if (column == "StorageTime" && dated.contains(table.name))
                type = "DATE";
            // The declared type is compared without regard to letter case, while the column name
            // is bound and has to match letter for letter.
            EXPECT_EQ(scalar(QString("SELECT upper(type) FROM pragma_table_info('%1') WHERE "
                                     "name = ?")
                                 .arg(table.name),
                          { column })
                          .toString(),
                type)
                << column.toStdString();
        }
    }
}

// The writer and the loaders move each parameter through the column the format
// gives it: the parameter of the column's own name, letter for letter, but for
// the keys the format names otherwise; the save's own columns are no
// parameter's.
TEST_F(SchemaTest, FamilyListsPutEachKeyInItsFormatColumn)
{
    // Columns that identify a row and belong to the save or to SQLite. They must not turn up in
    // the family lists, or a parameter would compete for the column.
    const QStringList saveColumns { "ID", "ClientNumber", "StorageTime", "ProgramNumber",
        "WhichEar", "ConfigID" };
    // These two are also the save's own, except in Brisko_Fitting, where the family list has them
    // as unfilled columns.
    const QStringList slotTypes { "TipVentType", "TubingType" };
    // The configuration parameters that a Velion8 column names otherwise.
    const QMap<QString, QString> velion8Keys { { "VC_Numsteps", "VC_Digital_Numsteps" },
        { "VC_Startup", "VC_Digital_Startup" }, { "VC_Stepsize", "VC_Digital_Stepsize" } };
    // Columns that no save fills and no load reads.
    const QMap<QString, QStringList> unfilled {
        { "Tarn_Config", { "AlgVer_Major", "AlgVer_Minor" } },
        { "TarnNR_Config", { "AlgVer_Major", "AlgVer_Minor", "Noise_Reduction" } },
        { "Velion8_Config", { "VC_Map" } },
        { "ConfigBrisko", { "FB_Filter_Config" } },
        { "Cadmo_Config", { "Program_Switch_Mode" } },
        { "Brisko_Fitting", { "TipVentType", "TubingType" } },
    };
    QMap<QString, QStringList> format;
    for (const FormatTable &table : formatTables())
        format.insert(table.name, table.columns);
    int lists = 0;
    for (const FamilyTables &family : familyTables()) {
        for (const bool fitting : { true, false }) {
            const QString table = fitting ? family.fittingTable : family.configTable;
            SCOPED_TRACE(table.toStdString());
            ++lists;
            QStringList expected;
            // Expected are the format's columns less the save's own. Lower case on both sides
            // leaves the spelling of the keys to the checks further down.
            for (const QString &column : format.value(table))
                if (!saveColumns.contains(column)
                    && (!slotTypes.contains(column) || table == "Brisko_Fitting"))
                    expected << column.toLower();
            QStringList listed;
            QStringList listedUnfilled;
            for (const FamilyColumn &column : fitting ? family.fitting : family.config) {
                listed << column.column.toLower();
                if (column.route == ColumnRoute::Unfilled) {
                    listedUnfilled << column.column;
                    continue;
                }
                // The anchors demand the whole name, since the filter would otherwise also return
                // longer names that contain it. Exactly one hit is needed before first() is used
                // below.
                const QStringList named = format.value(table).filter(QRegularExpression(
                    "^" + column.column + "$", QRegularExpression::CaseInsensitiveOption));
                ASSERT_EQ(named.size(), 1) << column.column.toStdString();
                if (fitting) {
                    EXPECT_EQ(column.key, fittingKeyOf(table, named.first()))
                        << named.first().toStdString();
                    continue;
                }
                // For a configuration key the letter case is open here; the catalogue check
                // settles it next. In Velion8_Config, for example, the column VC_Stepsize carries
                // the key VC_Digital_Stepsize.
                if (table == "Velion8_Config" && velion8Keys.contains(named.first()))
                    EXPECT_EQ(column.key, velion8Keys.value(named.first()));
                else
                    EXPECT_EQ(column.key.toLower(), named.first().toLower());
                EXPECT_TRUE(spelledAsTheCatalogue(family.codes.first(), column.key))
                    << column.key.toStdString();
            }
            // Sorted, because the order of a family list is not tested here. The unfilled columns
            // are compared in their order, and a table absent from that map may have none.
            listed.sort();
            expected.sort();
            EXPECT_EQ(listed, expected);
            EXPECT_EQ(listedUnfilled, unfilled.value(table));
        }
    }
    EXPECT_EQ(lists, 30);
}

TEST_F(SchemaTest, ColumnCountsAndOrderFollowTheFormat)
{
    ASSERT_TRUE(DatabaseFunctions().createTables());
    // clang-format off
    const std::pair<const char *, int> counts[] = {
        {"Velion4_Fitting", 33}, {"Velion6_Fitting", 60}, {"Velion8_Fitting", 49}, {"Velion16_Fitting", 98},
        {"Calder_Fitting", 119}, {"VX_Fitting", 35},      {"DO2_Fitting", 33},     {"VX3_Fitting", 33},
        {"Brisko_Fitting", 35},  {"Cadmo_Fitting", 49},   {"Tarn_Fitting", 31},    {"TarnNR_Fitting", 32},
        {"Halcyra_Fitting", 32}, {"EG_Fitting", 33},      {"Halcyra450_Fitting", 34}, {"Velion4_Config", 41},
        {"Velion6_Config", 27},  {"Velion8_Config", 50},  {"Velion16_Config", 34}, {"Calder_Config", 33},
        {"VX_Config", 42},       {"DO2_Config", 34},      {"VX3_Config", 37},      {"Cadmo_Config", 45},
        {"ConfigBrisko", 43},    {"Tarn_Config", 48},     {"TarnNR_Config", 49},   {"Halcyra_Config", 47},
        {"EG_Config", 22},       {"Halcyra450_Config", 48},
    };
    // clang-format on
    for (const auto &table : counts)
        EXPECT_EQ(columnsOf(table.first).size(), table.second) << table.first;
    // Counts alone would not notice two columns swapped, so parts of some tables are spelt out.
    // mid(30) of the 33 DO2_Fitting columns gives the last three, mid(37) of the 42 in VX_Config
    // the last five.
    const QStringList do2 = columnsOf("DO2_Fitting");
    EXPECT_EQ(do2.mid(0, 5),
        QStringList({ "ID", "ClientNumber", "ProgramNumber", "BEQ1_gain", "BEQ10_gain" }));
    EXPECT_EQ(do2.mid(30), QStringList({ "WhichEar", "StorageTime", "EnvMod" }));
    EXPECT_EQ(columnsOf("Cadmo_Config").mid(0, 6),
        QStringList({ "ID", "ClientNumber", "ConfigID", "PlatformID", "StorageTime", "WhichEar" }));
    EXPECT_EQ(columnsOf("VX_Config").mid(37),
        QStringList({ "StorageTime", "WhichEar", "ConfigID", "TipVentType", "TubingType" }));
    EXPECT_EQ(columnsOf("Calder_Fitting").value(36), "BEQ_31");
    EXPECT_EQ(columnsOf("Calder_Fitting").value(37), "CT1_0");
}

TEST_F(SchemaTest, ASecondStartChangesNothing)
{
    ASSERT_TRUE(DatabaseFunctions().createTables());
    // The row and the reopened connection make this a second start on a file in use, where
    // createTables meets tables and columns that already exist.
    run("INSERT INTO tblPatientInfo (FirstName) VALUES ('Ada')");
    const QString before = dumpSchema();
    closeConnection();
    openConnection();
    EXPECT_TRUE(DatabaseFunctions().createTables());
    EXPECT_EQ(dumpSchema(), before);
    EXPECT_EQ(count("tblPatientInfo"), 1);
}

TEST_F(SchemaTest, OnlyTheAlterStatementsOfPresentColumnsFailOnAnEmptyFile)
{
    const QStringList parts = DatabaseFunctions::readCreateScript();
    ASSERT_EQ(parts.size(), 78);
    EXPECT_TRUE(parts.last().trimmed().isEmpty());
    QStringList failed;
    QSqlQuery query(*glb_data.dbConnection);
    // The parts run one by one, so a failure does not stop those that follow. Keeping the last
    // line of a failed part drops any lines above its final one.
    for (const QString &part : parts)
        if (!query.exec(part))
            failed << part.trimmed().section('\n', -1);
    // 28 ALTERs for columns that the CREATE statements already hold, and the blank last part, make
    // 29.
    EXPECT_EQ(failed.size(), 29);
    EXPECT_EQ(failed.filter("ALTER").size(), 28);
    // These two columns are missing from the CREATE statements, so their ALTERs succeed on a new
    // file.
    EXPECT_TRUE(failed.filter("VC_Mode").isEmpty());
    EXPECT_TRUE(failed.filter("VcPosition").isEmpty());
}

TEST_F(SchemaTest, AnOlderDatabaseGainsTheLaterColumnsWithNullInItsRows)
{
    // The script must leave an existing table in place and bring it up to date through its ALTER
    // statements; VC_Map and the row show that nothing was built anew.
    run("CREATE TABLE Tarn_Config (ID INTEGER PRIMARY KEY AUTOINCREMENT, ClientNumber Text, VC_Map "
        "Text)");
    run("INSERT INTO Tarn_Config (ClientNumber, VC_Map) VALUES ('3', '1')");
    run("CREATE TABLE Velion8_Config (ID INTEGER PRIMARY KEY AUTOINCREMENT, ClientNumber Text)");
    run("CREATE TABLE Velion6_Fitting (ID INTEGER PRIMARY KEY AUTOINCREMENT, EnvMod Text)");
    EXPECT_TRUE(DatabaseFunctions().createTables());
    EXPECT_EQ(columnsOf("Tarn_Config"),
        QStringList({ "ID", "ClientNumber", "VC_Map", "TipVentType", "TubingType" }));
    // A column added by ALTER goes to the end. Here VC_Mode comes before TipVentType, in a new
    // file after it, so code has to address the columns by name, not by position.
    EXPECT_EQ(columnsOf("Velion8_Config"),
        QStringList({ "ID", "ClientNumber", "VC_Mode", "TipVentType", "TubingType" }));
    EXPECT_EQ(columnsOf("Velion6_Fitting"), QStringList({ "ID", "EnvMod", "VcPosition" }));
    EXPECT_EQ(
        count("Tarn_Config", "TipVentType IS NULL AND TubingType IS NULL AND VC_Map = '1'"), 1);
}

TEST_F(SchemaTest, AScriptThatCannotRunInFullLeavesTheFileAsItWas)
{
    // A view where the script adds a column to a table: the one error that is
    // not a column already present.
    run("CREATE TABLE tblVersion (ID INTEGER PRIMARY KEY, DatabaseVersion Text, Info Text)");
    run("CREATE VIEW Velion6_Fitting AS SELECT ID AS EnvMod FROM tblVersion");
    const QString before = dumpSchema();
    DatabaseFunctions db;
    EXPECT_FALSE(db.createTables());
    // SQLite rolls back CREATE and ALTER like other changes, so tables made before the failing
    // statement go too.
    EXPECT_EQ(dumpSchema(), before) << "part of the script stayed";
    // A failed run must not be remembered as done, or the connection would go on without its
    // tables.
    EXPECT_FALSE(db.ensureTables()) << "a script that failed has not run";
    EXPECT_EQ(dumpSchema(), before);
    run("DROP VIEW Velion6_Fitting");
    EXPECT_TRUE(db.createTables()) << "an existing column is what the script expects";
    EXPECT_TRUE(db.createTables());
    EXPECT_EQ(userTables().size(), 34);
}

TEST_F(SchemaTest, TheScriptIsEnsuredOncePerConnection)
{
    EXPECT_TRUE(DatabaseFunctions().ensureTables());
    // The dropped table is the probe: it comes back only if the script runs again.
    run("DROP TABLE tblVersion");
    EXPECT_TRUE(DatabaseFunctions().ensureTables());
    EXPECT_FALSE(userTables().contains("tblVersion")) << "the script ran a second time";
    closeConnection();
    openConnection();
    EXPECT_TRUE(DatabaseFunctions().ensureTables());
    EXPECT_TRUE(userTables().contains("tblVersion"));
}

// Only the explicit call sets the schema up: building the object, as each user
// of the database does, leaves the file alone.
TEST_F(SchemaTest, BuildingTheObjectLeavesTheFileAlone)
{
    DatabaseFunctions db;
    EXPECT_TRUE(userTables().isEmpty());
    EXPECT_TRUE(DatabaseFunctions::isExcludedFromCompare(8, "VC_Pos"));
}

TEST_F(SchemaTest, AFileLockedByAnotherProgramGetsItsSchemaOnceItIsFree)
{
    // SQLite's own waiting is turned off, so that the call fails at once and the manual clock
    // would show a wait by the program.
    run("PRAGMA busy_timeout = 0");
    platform::ManualClock clock;
    platform::setClock(&clock);
    {
        // The scope ends the connection and query objects before removeDatabase, as Qt requires.
        QSqlDatabase otherProgram = QSqlDatabase::addDatabase("QSQLITE", "otherProgram");
        otherProgram.setDatabaseName(path);
        ASSERT_TRUE(otherProgram.open());
        QSqlQuery lock(otherProgram);
        // The other program creates a table under its lock; finding notes alone afterwards shows
        // that the failed set-up left nothing behind.
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE") && lock.exec("CREATE TABLE notes (a)"));
        EXPECT_FALSE(DatabaseFunctions().createTables());
        ASSERT_TRUE(lock.exec("COMMIT"));
    }
    QSqlDatabase::removeDatabase("otherProgram");
    platform::setClock(nullptr);
    EXPECT_EQ(clock.sleptMs(), 0u) << "the set-up waits for no lock";
    EXPECT_EQ(userTables(), QStringList({ "notes" }));
    // The next save sets the file up and stores its session.
    EXPECT_TRUE(DatabaseFunctions().saveSession());
    EXPECT_EQ(userTables().size(), 35);
    EXPECT_EQ(count("tblPatientInstruments"), 2);
}

TEST_F(SchemaTest, WithoutAConnectionNothingRunsAndTheExclusionsHold)
{
    closeConnection();
    DatabaseFunctions db;
    EXPECT_FALSE(db.createTables());
    EXPECT_FALSE(db.ensureTables());
    EXPECT_TRUE(db.isExcludedFromCompare(8, "VC_Pos"));
    openConnection();
    EXPECT_TRUE(userTables().isEmpty());
}

TEST_F(SchemaTest, EveryTableOfTheScriptIsAClientTableOrTheVersion)
{
    ASSERT_TRUE(DatabaseFunctions().createTables());
    // tblVersion is the one table outside the client list; a table added to the script but not to
    // clientTables fails here.
    QStringList listed { "tblVersion" };
    for (const ClientTable &client : clientTables())
        listed << client.table;
    listed.sort(Qt::CaseInsensitive);
    QStringList created = userTables();
    created.sort(Qt::CaseInsensitive);
    EXPECT_EQ(created, listed);
}

// Several codes may share one family: 5 and 1000 both lead to DO2, 10 and 20 to Cadmo. Codes
// without a family, among them -1 for a slot without an instrument, give empty names.
TEST(DatabaseTableNames, FollowTheFamilyCode)
{
    // clang-format off
    const std::tuple<int, const char *, const char *> cases[] = {
        {7, "Brisko_Fitting", "ConfigBrisko"},   {5, "DO2_Fitting", "DO2_Config"},
        {1000, "DO2_Fitting", "DO2_Config"},     {10, "Cadmo_Fitting", "Cadmo_Config"},
        {20, "Cadmo_Fitting", "Cadmo_Config"},   {2, "VX_Fitting", "VX_Config"},
        {19, "EG_Fitting", "EG_Config"},         {1001, "Velion6_Fitting", "Velion6_Config"},
        {24, "Velion16_Fitting", "Velion16_Config"}, {100, "Calder_Fitting", "Calder_Config"},
        {-1, "", ""}, {0, "", ""}, {22, "", ""}, {999, "", ""},
    };
    // clang-format on
    for (const auto &[code, fitting, config] : cases) {
        EXPECT_EQ(DatabaseFunctions::getFittingTableName(code), fitting) << code;
        EXPECT_EQ(DatabaseFunctions::getConfigTableName(code), config) << code;
    }
}

// The listed names are matched with their letter case: for 21, VC_Pos is excluded and VC_pos is
// not; for 10, Mic_Cal is and Mic_cal is not. EnvMod is excluded even for -1, which has no tables,
// and an empty name is not excluded.
TEST(DatabaseCompareExclusions, FragmentsForEveryFamilyAndListsAsSpelt)
{
    ensureApplication();
    // clang-format off
    const std::tuple<int, const char *, bool> cases[] = {
        {24, "MANF_Reserve_3", true}, {100, "Reserved1", true}, {5, "AlgVer_Major", true},
        {21, "test", true},          {-1, "EnvMod", true},     {9, "Test", true},
        {9, "VC_Position", true},    {21, "VC_Pos", true},     {21, "Active_PGM", true},
        {21, "VC_pos", false},       {10, "Mic_Cal", true},    {10, "Mic_cal", false},
        {20, "PlatformID", true},    {24, "Dir_Spacing", false}, {7, "VC_Startup", true},
        {23, "VC_Map", true},        {8, "T3_POS", true},      {19, "T1_POS", false},
        {2, "", false},              {24, "", false},
    };
    // clang-format on
    for (const auto &[code, name, excluded] : cases)
        EXPECT_EQ(DatabaseFunctions::isExcludedFromCompare(code, name), excluded)
            << code << " " << name;
}

} // namespace
