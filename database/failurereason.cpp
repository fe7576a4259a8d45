#include "database/failurereason.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace
{

const char *const damaged = QT_TRANSLATE_NOOP("FailureReason", "the file is damaged");
const char *const notADatabase = QT_TRANSLATE_NOOP("FailureReason", "the file is not a database");
const char *const full = QT_TRANSLATE_NOOP("FailureReason", "the disk is full");
const char *const readOnly = QT_TRANSLATE_NOOP("FailureReason", "the file is read-only");
const char *const noPermission
    = QT_TRANSLATE_NOOP("FailureReason", "the program may not use the file or its folder");
const char *const noSuchFolder
    = QT_TRANSLATE_NOOP("FailureReason", "the folder or the file does not exist");

struct Cause {
    int code;
    const char *phrase;
};

const Cause systemCauses[] = {
    { EACCES, noPermission },
    { EPERM, noPermission },
    { ENOENT, noSuchFolder },
    { ENOTDIR, noSuchFolder },
    { ENOSPC, full },
    { EDQUOT, full },
    { EROFS, readOnly },
};

// SQLite's primary result codes of the common causes.
const Cause databaseCauses[] = {
    { 3, noPermission }, // SQLITE_PERM
    { 8, readOnly }, // SQLITE_READONLY
    { 11, damaged }, // SQLITE_CORRUPT
    { 13, full }, // SQLITE_FULL
    { 23, noPermission }, // SQLITE_AUTH
    { 26, notADatabase }, // SQLITE_NOTADB
};

} // namespace

QString FailureReason::ofDatabase(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    for (const Cause &cause : databaseCauses)
        if (cause.code == code)
            return withDetail(cause.phrase, error.databaseText());
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString FailureReason::ofSystemError(int errorNumber)
{
    const QString detail = QString::fromLocal8Bit(std::strerror(errorNumber));
    for (const Cause &cause : systemCauses)
        if (cause.code == errorNumber)
            return withDetail(cause.phrase, detail);
    return detail;
}

// Qt words some system errors in its own terms, which may be translated; the
// others it takes from the system, as std::error_code does.
QString FailureReason::ofSystemText(const QString &text)
{
    for (const Cause &cause : systemCauses) {
        if (text == qt_error_string(cause.code)
            || text == QString::fromLocal8Bit(std::strerror(cause.code)))
            return withDetail(cause.phrase, text);
    }
    return text;
}

QString FailureReason::asSentence(const QString &reason)
{
    if (reason.isEmpty())
        return reason;
    const QString sentence = reason.left(1).toUpper() + reason.mid(1);
    return sentence.endsWith('.') ? sentence : sentence + ".";
}

// The system's own words follow as the detail, unless the phrase already says
// them (SQLite's "file is not a database" in English).
QString FailureReason::withDetail(const char *phrase, const QString &detail)
{
    const QString sentence = QCoreApplication::translate("FailureReason", phrase);
    if (detail.isEmpty() || sentence.contains(detail, Qt::CaseInsensitive))
        return sentence;
    return sentence + " (" + detail + ")";
}
