/*
 * Checks how the tables of an Access file come out of a separate reader program, and that files
 * which are no use to the import are refused with a problem text and no tables. The values of a
 * real file are held against another tool's export and against known dates, while shell scripts
 * take the reader's place to crash, fail or send a stream made by hand. Tests that run the import
 * dump the client tables before and after it. Dates compare in local time, so the time zone is
 * fixed before the tests start.
 */
#include <cstdio>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlField>

#include "database/mdbreader/mdbstream.h"
#include "database/pwlaccesssource.h"
#include "database/pwlimport.h"
#include "platform/programfolder.h"
#include "tests/database/maintenancetesting.h"
#include "tests/support/recordingscreens.h"

namespace
{

// Access dates are local time.
const bool pinnedTime = [] {
    // Runs while the program's static data is set up, before main, so no test converts a date in
    // the machine's own zone. With UTC as local time, a stored date and the UTC seconds expected
    // for it agree.
    qputenv("TZ", "UTC");
    return true;
}();

const QString sharedAccessFile = QStringLiteral(SHARED_DATA "/access/DateTestDatabase.mdb");
// The same layout as the patterns given to mdb-export below; the two must change together, as the
// dates are compared as text.
const QString exportedDate = "yyyy-MM-dd HH:mm:ss";

// A reader program of the test's own in the test's folder.
class PwlReaderTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pinnedTime);
        MaintenanceTest::SetUp();
        // The folder is a setting of the whole process, so TearDown empties it again for the tests
        // that follow.
        platform::setProgramFolder(qgetenv("KRT_PROGRAM_DIR").toStdString());
    }

    void TearDown() override
    {
        platform::setProgramFolder(std::string());
        MaintenanceTest::TearDown();
    }

    // A file of the given bytes in the test's folder.
    QString fileOf(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed, and its bytes written out, when the QFile goes out of scope here; a
        // caller can hand the name to another process at once.
        return file.fileName();
    }

    // A stand-in for the reader program: a shell script of the given body.
    QString readerOf(const QString &name, const QByteArray &body)
    {
        const QString reader = fileOf(name, "#!/bin/sh\n" + body + "\n");
        // Without the execute right the script could not be started, and each case would look like
        // a missing reader.
        QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return reader;
    }
};

// A real Access file, written by Microsoft Access, read through the reader
// program and checked against MDB Tools' own export of it. The file is not
// in the tree: without the shared folder of real files the tests fail rather
// than pass over what they check.
class PwlAccessSourceTest : public PwlReaderTest
{
protected:
    void SetUp() override
    {
        // Goes first: the test's folder, into which the file is copied below, comes from the base
        // fixtures.
        PwlReaderTest::SetUp();
        ASSERT_TRUE(QFile::exists(sharedAccessFile))
            << "The shared folder of real files is missing: " << sharedAccessFile.toStdString()
            << " (cmake -DKRT_SHARED_DATA=<folder> names it)";
        accessFile = folder.filePath("DateTestDatabase.mdb");
        ASSERT_TRUE(QFile::copy(sharedAccessFile, accessFile));
        // QFile::copy takes the permissions over as well, so a read-only original would leave a
        // read-only copy.
        QFile::setPermissions(accessFile, QFile::ReadOwner | QFile::WriteOwner);
    }

    QByteArray accessBytes()
    {
        QFile file(accessFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QString accessFile;
};

// The fields of mdb-export's CSV text: commas between fields, quotes around
// texts and dates, a quote in them doubled, line breaks kept inside quotes.
QVector<QStringList> csvRows(const QString &text)
{
    // Starts with one open row. A line break outside quotes ends the field and the row and opens
    // the next, so the text has to end with a line break for its last field to be kept.
    QVector<QStringList> rows(1);
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Has to be asked before the plain quote, which would end the text: "say ""hi""" is read
        // as say "hi". An empty text, two quotes and then a comma, passes this by and just
        // switches quoting on and off.
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"')
            field += text[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            rows.last() << std::exchange(field, QString());
        else if (!quoted && c == '\n') {
            rows.last() << std::exchange(field, QString());
            rows.append(QStringList());
        } else
            field += c;
    }
    // The final line break has opened a row that nothing follows.
    if (rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// A null value becomes an empty text, which is also what an empty field of the export is read as.
QString exportText(const QVariant &value)
{
    return value.type() == QVariant::DateTime ? value.toDateTime().toString(exportedDate)
                                              : value.toString();
}

TEST_F(PwlAccessSourceTest, ItsTablesAreTheUserTablesWithTheirColumnTypes)
{
    PwlAccessSource source(accessFile);
    EXPECT_EQ(source.problem(), "");
    EXPECT_TRUE(source.hasTable("DateTest"));
    EXPECT_TRUE(source.hasTable("datetest")) << "Access names tables without regard to case";
    // The MSys tables are Access's own and stay hidden, though the file holds them; Client is what
    // the import looks for and this file lacks.
    for (const char *table : { "MSysObjects", "MSysAccessStorage", "Client" })
        EXPECT_FALSE(source.hasTable(table)) << table;
    const QVector<QSqlRecord> rows = source.select("DateTest", {});
    ASSERT_EQ(rows.size(), 6);
    const std::pair<const char *, QVariant::Type> columns[] = {
        { "IDCol", QVariant::Int },
        { "DateTimeCol", QVariant::DateTime },
        { "DateCol", QVariant::DateTime },
        { "TimeCol", QVariant::DateTime },
        { "LongTextCol", QVariant::String },
        { "ShortTextCol", QVariant::String },
    };
    ASSERT_EQ(rows[0].count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[0].fieldName(i), columns[i].first);
        EXPECT_EQ(rows[0].field(i).type(), columns[i].second) << columns[i].first;
    }
    // Selecting from a table that is not there gives no rows rather than an error.
    EXPECT_TRUE(source.select("Client", {}).isEmpty());
}

// mdb-export writes the edge dates through a conversion of its own that gives
// day 00 of 1900 for them; every other value must be the same.
TEST_F(PwlAccessSourceTest, DateTestRowsAreWhatMdbExportPrints)
{
    QProcess mdbExport;
    // Both options get one pattern, so dates print alike whether the tool counts a column as a
    // date or as a date with time.
    mdbExport.start("mdb-export",
        { "-D", "%Y-%m-%d %H:%M:%S", "-T", "%Y-%m-%d %H:%M:%S", accessFile, "DateTest" });
    // Waits without a time limit; false means here that the tool did not start.
    ASSERT_TRUE(mdbExport.waitForFinished(-1))
        << "mdb-export (Debian package mdbtools) cannot be run";
    const QVector<QStringList> exported
        = csvRows(QString::fromUtf8(mdbExport.readAllStandardOutput()));
    PwlAccessSource source(accessFile);
    const QVector<QSqlRecord> rows = source.select("DateTest", {});
    // The export's first line holds the column names, so row r of the source is line r + 1 of the
    // export.
    ASSERT_EQ(exported.size(), rows.size() + 1);
    int edgeDates = 0;
    for (int r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(exported[r + 1].size(), rows[r].count()) << r;
        for (int c = 0; c < rows[r].count(); ++c) {
            EXPECT_EQ(exported[0][c], rows[r].fieldName(c));
            const QString text = exported[r + 1][c];
            if (text.startsWith("1900-01-00")) {
                ++edgeDates;
                continue;
            }
            EXPECT_EQ(exportText(rows[r].value(c)), text)
                << "row " << r << ", " << exported[0][c].toStdString();
        }
    }
    // Counts what the loop skipped: a ninth such value would be one that no check has looked at.
    EXPECT_EQ(edgeDates, 8);
}

TEST_F(PwlAccessSourceTest, DatesAtTheEdgesAreTheDaysAccessStoredAndNoSessionTime)
{
    const struct {
        int id;
        QDate dateTime, date, time;
    } cases[] = {
        { 1, QDate(2021, 12, 2), QDate(2021, 12, 2), QDate(2021, 12, 2) },
        { 2, QDate(9999, 1, 1), QDate(9999, 1, 1), QDate(9999, 1, 1) },
        { 3, QDate(1898, 1, 1), QDate(1899, 1, 1), QDate(1900, 1, 1) },
        { 4, QDate(632, 1, 1), QDate(633, 1, 1), QDate(634, 1, 1) },
    };
    PwlAccessSource source(accessFile);
    for (const auto &c : cases) {
        const QVector<QSqlRecord> rows
            = source.select("DateTest", { { "IDCol", QString::number(c.id) } });
        ASSERT_EQ(rows.size(), 1) << c.id;
        const QDate expected[] = { c.dateTime, c.date, c.time };
        // Column 0 is IDCol, so the three dates start at column 1 and their expected values at
        // index 0.
        for (int column = 1; column <= 3; ++column) {
            QVariant value = rows[0].value(column);
            EXPECT_EQ(value.toDateTime(), QDateTime(expected[column - 1], QTime(0, 0)))
                << c.id << "/" << column;
            // Session times are unsigned 32-bit seconds since 1970, which end in 2106. Of the four
            // rows only the first, in 2021, fits; the years 9999, 1898 to 1900 and 632 to 634 have
            // to give invalidTime.
            const quint32 time = c.id == 1
                ? quint32(QDateTime(c.date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch())
                : PwlImport::invalidTime;
            EXPECT_EQ(PwlImport::parsePWLDateTime(value, 0), time) << c.id << "/" << column;
        }
    }
}

TEST_F(PwlAccessSourceTest, AStoredMomentIsItsDayAndTheFractionAsTimeOfDay)
{
    // Whole days count from 1899-12-30 and the fraction is the part of the day gone by. So 1.75 is
    // one day on at 18:00, and 0.6354166667 of a day is 15.25 hours, 15:15. The days -657434 and
    // 2958465 are the first and last accepted; one step beyond either, or a value that is no
    // number, gives an invalid moment.
    const struct {
        double days;
        QDateTime moment;
    } cases[] = {
        { 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)) },
        { 1.75, QDateTime(QDate(1899, 12, 31), QTime(18, 0)) },
        // Before 1899-12-30 the fraction still counts forward from midnight.
        { -1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0)) },
        { -0.5, QDateTime(QDate(1899, 12, 30), QTime(12, 0)) },
        { 44532.6354166667, QDateTime(QDate(2021, 12, 2), QTime(15, 15)) },
        { -657434, QDateTime(QDate(100, 1, 1), QTime(0, 0)) },
        { 2958465.5, QDateTime(QDate(9999, 12, 31), QTime(12, 0)) },
        { -657435, QDateTime() },
        { 2958466, QDateTime() },
        { 1e300, QDateTime() },
        { std::nan(""), QDateTime() },
    };
    // Two invalid QDateTimes compare equal, so the refused values are checked here too.
    for (const auto &c : cases)
        EXPECT_EQ(PwlAccessSource::dateTimeOf(c.days), c.moment) << c.days;
}

TEST_F(PwlAccessSourceTest, SelectionsCompareTextsAsTheFileDoes)
{
    PwlAccessSource source(accessFile);
    // A third member of false asks for rows that differ, and all conditions of a case must hold:
    // the third case loses row 3 by its number and row 1 by its text, and keeps the other four. A
    // column the table lacks selects nothing, even when asked to differ.
    const struct {
        QVector<PwlCondition> conditions;
        QVector<int> ids;
    } cases[] = {
        { { { "IDCol", "3" } }, { 3 } },
        { { { "ShortTextCol", "hello" } }, { 1 } },
        { { { "IDCol", "3", false }, { "LongTextCol", "Hello", false } }, { 2, 4, 5, 6 } },
        { { { "NoSuchCol", "3", false } }, {} },
    };
    for (const auto &c : cases) {
        QVector<int> ids;
        for (const QSqlRecord &row : source.select("DateTest", c.conditions))
            ids << row.value("IDCol").toInt();
        EXPECT_EQ(ids, c.ids) << c.conditions[0].column.toStdString();
    }
}

TEST_F(PwlAccessSourceTest, ItsImportIsRefusedWithTheDatabaseUnchanged)
{
    const QString before = dumpAll();
    RecordingScreens screens;
    const std::unique_ptr<ProgressSink> progress
        = screens.progress("Importing from PWL database...", 0, 15);
    PwlImport importer;
    EXPECT_EQ(importer.importPWLdatabase(progress.get(), accessFile),
        "The file is not a PWL database: it has no Client table.");
    EXPECT_EQ(importer.clientsFound, 0);
    // Two steps of a range up to 15: the import gives up early, before it has worked through its
    // tables.
    EXPECT_EQ(screens.progressRuns[0].steps, 2);
    EXPECT_EQ(dumpAll(), before);
}

// MDB Tools reads a cut file without failing and prints page dumps on its
// standard output; none of them reaches this program's console.
TEST_F(PwlAccessSourceTest, ACutRandomOrMissingFileIsRefusedAndTakesNothing)
{
    const QByteArray whole = accessBytes();
    // Sixteen whole pages, so that the content and not an odd length gives the file away.
    QByteArray random(16 * 4096, '\0');
    // A fixed seed makes the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(85);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    // The memo "Hello" of DateTest's first row is stored in its row; made one
    // on a page past the file's end, the library reads it as an empty text.
    QByteArray lostMemo = whole;
    const int memo = 20 * 4096 + 4061;
    // Makes sure the memo really lies at this place, in byte 4061 of page 20, before it is
    // changed; in a different file the edit would hit something else.
    ASSERT_EQ(lostMemo.mid(memo, 4).toHex(), "07000080");
    // This byte tells a memo kept in its row from one on another page; the three bytes before it
    // stay as they are.
    lostMemo[memo + 3] = char(0x40);
    // Four bytes for four: the file keeps its length, so only the lost memo can give it away.
    lostMemo.replace(memo + 4, 4, QByteArray::fromHex("00c80000"));
    const QString damaged = "The file is damaged or cut short.";
    const struct {
        QString file;
        QString problem;
    } cases[] = {
        { fileOf("half.mdb", whole.left(whole.size() / 2)), damaged },
        { fileOf("pages.mdb", whole.left(32 * 4096)), damaged },
        { fileOf("lastpage.mdb", whole.left(whole.size() - 4096)), damaged },
        { fileOf("shortpage.mdb", whole.left(whole.size() - 100)), damaged },
        { fileOf("lostmemo.mdb", lostMemo), damaged },
        { fileOf("random.mdb", random), "The file is not an Access database." },
        { fileOf("empty.mdb", QByteArray()), "The file is not an Access database." },
        { folder.filePath("missing.mdb"), "The file cannot be opened." },
        { folder.path(), "The file cannot be opened." },
    };
    const QString before = dumpAll();
    const QString console = folder.filePath("console.txt");
    // Text still in the buffers belongs to the console; unflushed, it would end up in the file and
    // fail the check for an empty one.
    std::fflush(stdout);
    std::fflush(stderr);
    // Copies of both descriptors, the only way back to the console once the originals point to the
    // file.
    const int savedOut = dup(STDOUT_FILENO);
    const int savedError = dup(STDERR_FILENO);
    // Works on the descriptors and not just on this program's streams, so a child process that
    // inherits them writes into the file as well.
    ASSERT_NE(std::freopen(console.toLocal8Bit().constData(), "w", stdout), nullptr);
    dup2(STDOUT_FILENO, STDERR_FILENO);
    // Nothing is checked while the console goes to the file: the checks' own
    // messages would land there.
    QStringList problems;
    QStringList importProblems;
    QVector<bool> tablesRead;
    // Each file is read twice, by a source directly and by an import, and both must name the same
    // problem.
    for (const auto &c : cases) {
        PwlAccessSource source(c.file);
        problems << source.problem();
        tablesRead << source.hasTable("DateTest");
        PwlImport importer;
        importProblems << importer.importPWLdatabase(nullptr, c.file);
    }
    // Has to come before the descriptors are put back, or buffered messages would go to the
    // console and escape the check.
    std::fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedError, STDERR_FILENO);
    close(savedOut);
    close(savedError);
    for (int i = 0; i < problems.size(); ++i) {
        SCOPED_TRACE(cases[i].file.toStdString());
        EXPECT_EQ(problems[i], cases[i].problem);
        EXPECT_EQ(importProblems[i], cases[i].problem);
        EXPECT_FALSE(tablesRead[i]);
    }
    QFile written(console);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "") << "the reader's messages reached the console";
    EXPECT_EQ(dumpAll(), before);
}

// A reader that crashes, sends no tables or is not there refuses the file; krt
// goes on.
TEST_F(PwlAccessSourceTest, AReaderThatFailsRefusesTheFile)
{
    // The Access file is a good one here, so each problem comes from the reader alone. The second
    // script ends normally but prints a line that is no table stream, and the third ends with an
    // error code and sends nothing; both count as not finished.
    const struct {
        QString reader;
        QString problem;
    } cases[] = {
        { readerOf("crashing", "kill -SEGV $$"),
            "The file is damaged: the reader of Access files stopped on it." },
        { readerOf("talking", "echo 'offset 139264 is beyond EOF'"),
            "The reader of Access files did not finish." },
        { readerOf("failing", "exit 3"), "The reader of Access files did not finish." },
        { folder.filePath("no-reader"), "The reader of Access files cannot be run." },
    };
    for (const auto &c : cases) {
        PwlAccessSource source(accessFile, c.reader);
        EXPECT_EQ(source.problem(), c.problem) << c.reader.toStdString();
        EXPECT_FALSE(source.hasTable("DateTest"));
    }
}

// One column of every kind the reader sends, and one of a kind this program
// does not know (a later reader's): the field type each column takes, and the
// value of its one row. The reader sends a binary column's values as NULL.
TEST_F(PwlReaderTest, EachColumnKindGivesItsFieldType)
{
    // Expected values follow the sent ones, except that a moment is sent as a day count: 45000.75
    // is 2023-03-15 at 18:00.
    const struct {
        const char *name;
        qint32 kind;
        QVariant sent;
        QVariant::Type type;
        QVariant read;
    } columns[] = {
        { "Flag", mdbstream::Boolean, true, QVariant::Bool, true },
        { "Count", mdbstream::Whole, 42, QVariant::Int, 42 },
        { "Level", mdbstream::Real, 2.5, QVariant::Double, 2.5 },
        { "Taken", mdbstream::Moment, 45000.75, QVariant::DateTime,
            QDateTime(QDate(2023, 3, 15), QTime(18, 0)) },
        { "Name", mdbstream::Text, QString("Aalto"), QVariant::String, QString("Aalto") },
        { "Picture", mdbstream::Binary, QVariant(), QVariant::ByteArray, QVariant() },
        { "Later", 9, QByteArray("\x01\x02"), QVariant::ByteArray, QByteArray("\x01\x02") },
    };
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    // How Qt writes texts and variants depends on the stream version, so writer and reader must
    // use the same one.
    out.setVersion(mdbstream::version);
    // The order is fixed: mark, step, number of tables, then for the table its name, its number of
    // columns, their names and kinds, its number of rows and the values. The casts fix the width
    // of each number in the stream.
    out << mdbstream::magic << qint32(mdbstream::Read) << qint32(1) << QString("Kinds")
        << qint32(std::size(columns));
    for (const auto &column : columns)
        out << QString(column.name) << column.kind;
    out << qint32(1);
    for (const auto &column : columns)
        out << column.sent;
    // Closes the stream after the last value; the test expects no problem from a stream that ends
    // with it.
    out << mdbstream::endMark;
    const QString sent = fileOf("kinds.stream", stream);

    // any.mdb is never created: the script ignores its arguments and just sends the prepared
    // bytes.
    PwlAccessSource source(
        folder.filePath("any.mdb"), readerOf("streaming", "cat '" + sent.toLocal8Bit() + "'"));
    EXPECT_EQ(source.problem(), "");
    const QVector<QSqlRecord> rows = source.select("Kinds", {});
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(rows[0].count(), int(std::size(columns)));
    for (int i = 0; i < rows[0].count(); ++i) {
        SCOPED_TRACE(columns[i].name);
        EXPECT_EQ(rows[0].fieldName(i), columns[i].name);
        EXPECT_EQ(rows[0].field(i).type(), columns[i].type);
        EXPECT_EQ(rows[0].isNull(i), columns[i].read.isNull());
        // For a null, the field's type and its being null are all there is to check.
        if (!columns[i].read.isNull()) {
            EXPECT_EQ(rows[0].value(i), columns[i].read);
        }
    }
}

} // namespace
