/*
 * Runs a separate reader program on an Access file, takes the tables from its standard output into
 * memory and answers selections from there. The constructor does all the reading and blocks until
 * the reader has exited, so hasTable() and select() work on finished data. Values pass through
 * readTables(), where dates become QDateTime, into one record per row, which select() filters with
 * matches(). A failed read leaves the table map empty and a translated reason in why.
 */
#include "database/pwlaccesssource.h"

#include <cmath>

#include <QProcess>
#include <QSqlField>

#include "app/log.h"
#include "database/clienttables.h"
#include "database/mdbreader/mdbstream.h"
#include "platform/programfolder.h"

namespace
{

// The days from 1899-12-30 of the first and past the last day Access keeps,
// 100-01-01 and 10000-01-01.
constexpr double firstDay = -657434;
constexpr double pastLastDay = 2958466;
constexpr qint64 secondsPerDay = 86400;
// The reader's messages kept in the log: its page dumps of a damaged file can
// be long.
constexpr int loggedMessageLength = 2000;

QVariant::Type typeOf(qint32 kind)
{
    switch (kind) {
    case mdbstream::Boolean:
        return QVariant::Bool;
    case mdbstream::Whole:
        return QVariant::Int;
    case mdbstream::Real:
        return QVariant::Double;
    case mdbstream::Moment:
        return QVariant::DateTime;
    case mdbstream::Text:
        return QVariant::String;
    default:
        return QVariant::ByteArray;
    }
}

QString reasonFor(qint32 outcome)
{
    switch (outcome) {
    case mdbstream::CannotOpen:
        return sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "The file cannot be opened."));
    case mdbstream::NotAccess:
        return sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "The file is not an Access database."));
    default:
        return sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "The file is damaged or cut short."));
    }
}

// columns[i] is the position in the row of the column that conditions[i] names, so both lists must
// be of one length. With no conditions every row matches.
bool matches(
    const QSqlRecord &row, const QVector<int> &columns, const QVector<PwlCondition> &conditions)
{
    for (int i = 0; i < conditions.size(); ++i) {
        // As in the file's own database engine: NULL meets no comparison, and
        // texts compare without regard to case.
        const QVariant value = row.value(columns[i]);
        // The result of the comparison must equal what the condition wants: for "not equal to
        // Audiogram", a value "AUDIOGRAM" compares equal, true differs from false, and the row is
        // left out. A NULL fails that condition too.
        if (value.isNull()
            || (QString::compare(value.toString(), conditions[i].value, Qt::CaseInsensitive) == 0)
                != conditions[i].equal)
            return false;
    }
    return true;
}

} // namespace

PwlAccessSource::PwlAccessSource(const QString &path, const QString &reader)
{
    read(path, reader);
}

bool PwlAccessSource::hasTable(const QString &table) const
{
    return tables.contains(table.toLower());
}

QVector<QSqlRecord> PwlAccessSource::select(
    const QString &table, const QVector<PwlCondition> &conditions)
{
    QVector<QSqlRecord> rows;
    const auto found = tables.constFind(table.toLower());
    if (found == tables.constEnd())
        return rows;
    QVector<int> columns;
    for (const PwlCondition &condition : conditions) {
        columns.append(found->columns.indexOf(condition.column));
        // A selection on a column the table lacks is one the file cannot answer.
        if (columns.last() < 0)
            return rows;
    }
    for (const QSqlRecord &row : found->rows)
        if (matches(row, columns, conditions))
            rows.append(row);
    return rows;
}

QString PwlAccessSource::defaultReader()
{
    return QString::fromStdString(platform::programFolder()) + "/krt-mdbreader";
}

QDateTime PwlAccessSource::dateTimeOf(double days)
{
    // The range test is negated so that a NaN, which fails every comparison, also gives an invalid
    // moment.
    if (!(days >= firstDay && days < pastLastDay))
        return QDateTime();
    const double whole = std::trunc(days);
    // The fraction counts forward from midnight even before the base day: -1.25 is day -1,
    // 1899-12-29, at 06:00. Rounding can reach a full day: 1.999999 gives 86400 seconds, which the
    // division below carries into the date, so the result is 1900-01-01 at 00:00.
    const qint64 seconds = std::llround(std::fabs(days - whole) * secondsPerDay);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole) + seconds / secondsPerDay);
    return QDateTime(date, QTime(0, 0).addSecs(int(seconds % secondsPerDay)));
}

void PwlAccessSource::read(const QString &path, const QString &reader)
{
    QProcess process;
    process.start(reader, { path }, QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        why = sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "The reader of Access files cannot be run."));
        Log("dblog.log", 4) << "Access reader " << reader << ": " << process.errorString();
        return;
    }
    process.waitForFinished(-1);
    const QByteArray messages = process.readAllStandardError();
    if (!messages.isEmpty())
        Log("dblog.log", 4) << "Access reader on " << path << ": "
                            << Log::escaped(
                                   QString::fromLocal8Bit(messages.left(loggedMessageLength)));
    // A crash is tested first, because the exit code means nothing after one.
    if (process.exitStatus() == QProcess::CrashExit) {
        why = sessionDatabaseText(QT_TRANSLATE_NOOP(
            "DatabaseFunctions", "The file is damaged: the reader of Access files stopped on it."));
        return;
    }
    // readTables() may have stored some tables before it met the fault, so they are dropped here,
    // and a reason it set for a refused file is replaced.
    if (process.exitCode() != 0 || !readTables(process)) {
        tables.clear();
        why = sessionDatabaseText(
            QT_TRANSLATE_NOOP("DatabaseFunctions", "The reader of Access files did not finish."));
    }
}

bool PwlAccessSource::readTables(QIODevice &output)
{
    QDataStream stream(&output);
    stream.setVersion(mdbstream::version);
    quint32 magic = 0;
    qint32 outcome = mdbstream::Read;
    stream >> magic >> outcome;
    if (magic != mdbstream::magic)
        return false;
    // A refusal leaves count at 0: the table loop is passed over, the end mark is still checked,
    // and a well-formed refusal returns true with why set.
    if (outcome != mdbstream::Read) {
        QString detail;
        stream >> detail;
        Log("dblog.log", 4) << "Access file refused: " << Log::escaped(detail);
        why = reasonFor(outcome);
    }
    qint32 count = 0;
    if (outcome == mdbstream::Read)
        stream >> count;
    // The table, column and row loops test the status at each turn, so a count larger than the
    // data that follows ends soon after the first failed read instead of running on.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        qint32 columnCount = 0;
        stream >> name >> columnCount;
        Table table;
        QVector<qint32> kinds;
        for (qint32 c = 0; c < columnCount && stream.status() == QDataStream::Ok; ++c) {
            QString column;
            qint32 kind = 0;
            stream >> column >> kind;
            table.columns.append(QSqlField(column, typeOf(kind)));
            kinds.append(kind);
        }
        qint32 rowCount = 0;
        stream >> rowCount;
        for (qint32 r = 0; r < rowCount && stream.status() == QDataStream::Ok; ++r) {
            // The row starts as a copy of the columns, all NULL, so a NULL value needs no step and
            // its field keeps the column's type.
            QSqlRecord row = table.columns;
            for (int c = 0; c < kinds.size(); ++c) {
                QVariant value;
                stream >> value;
                if (!value.isNull())
                    row.setValue(c,
                        kinds[c] == mdbstream::Moment ? QVariant(dateTimeOf(value.toDouble()))
                                                      : value);
            }
            table.rows.append(row);
        }
        tables.insert(name.toLower(), table);
    }
    quint32 end = 0;
    stream >> end;
    return stream.status() == QDataStream::Ok && end == mdbstream::endMark && stream.atEnd();
}
