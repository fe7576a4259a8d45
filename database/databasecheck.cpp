#include "database/databasecheck.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "database/writetransaction.h"

QString DatabaseCheck::damageOf(const QSqlDatabase &database)
{
    if (!database.isOpen())
        return QString();
    QSqlQuery check(database);
    check.setForwardOnly(true);
    // One finding is enough to tell the file is damaged.
    if (!check.exec("PRAGMA quick_check(1)") || !check.next()) {
        const QSqlError error = check.lastError();
        return WriteTransaction::isLockError(error) ? QString() : error.databaseText();
    }
    // SQLite heads its findings with the name of the schema it checked.
    const QString finding = check.value(0).toString().remove("*** in database main ***");
    return finding == "ok" ? QString() : finding.simplified();
}
