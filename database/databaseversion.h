#ifndef DATABASE_DATABASEVERSION_H
#define DATABASE_DATABASEVERSION_H

#include <QSqlDatabase>
#include <QString>

#include "database/mainconnection.h"

// The version row of the session database and the one-time rewrite of
// audiogram values from the older stored form ("  10 -45   0") into the current
// one ("10,m45,-15"). The rewrite takes only texts still in the older form: a
// text in the current form would change a second time ("-15" would become
// "m15"), so it is left as it is, whatever a version row says. Each works on
// the main connection unless given another.
class DatabaseVersion
{
public:
    static const char *const current;

    // The main database's version; a database without a version row counts as
    // current and gets its row.
    static QString getDatabaseVersion(const QSqlDatabase &database = mainConnection());
    // True when the version row now reads the current version.
    [[nodiscard]] static bool writeDatabaseVersion(const QSqlDatabase &database = mainConnection());

    // A text of the older form in the current one; any other text as it is.
    static QString currentFormOf(const QString &text);
    // Rewrites the older-form texts of every audiogram row; true when every row
    // that needed it was rewritten.
    [[nodiscard]] static bool convertAudiogramValues(
        const QSqlDatabase &database = mainConnection());

    // The version of another session database file. A backup without a version
    // row was written by a version that no longer writes one, so it holds the
    // current forms.
    static QString versionOf(const QSqlDatabase &database);
    // The version row of a client file as it stands, empty when it has none: a
    // client file without one counts as different, so its audiogram texts of the
    // older form are rewritten.
    static QString clientFileVersionOf(const QSqlDatabase &database);
    // Whether audiograms read from a file of that version need the rewrite.
    static bool holdsOlderAudiograms(const QString &fileVersion, const QString &databaseVersion);

    // The upgrade check: when the main database is older than the current
    // version, copies it to the backup file and, only once the copy exists,
    // rewrites its audiograms and marks it current, in one transaction. True
    // when it upgraded; otherwise the audiograms and the version are as before.
    [[nodiscard]] static bool upgradeDatabase(
        const QString &backupPath, const QSqlDatabase &database = mainConnection());
};

#endif
