#ifndef DATABASE_FAILUREREASON_H
#define DATABASE_FAILUREREASON_H

#include <QSqlError>
#include <QString>

// Why a file or the database could not be used, as the user reads it: the
// common causes (a damaged file, one that is no database, a full disk, a
// read-only file, no permission, no such folder) as a phrase in the user's
// language with the system's own words after it as the detail, "the file is
// damaged (database disk image is malformed)"; any other cause in the system's
// words alone.
class FailureReason
{
public:
    // An SQLite result code and SQLite's words.
    static QString ofDatabase(const QSqlError &error);
    // A system error number, as errno holds it.
    static QString ofSystemError(int errorNumber);
    // A system's reason given as text alone, as QFile::errorString() and
    // std::error_code::message() give it.
    static QString ofSystemText(const QString &text);
    // The reason as a sentence of its own, for a line of a message.
    static QString asSentence(const QString &reason);

private:
    static QString withDetail(const char *phrase, const QString &detail);
};

#endif
