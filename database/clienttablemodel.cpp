#include "database/clienttablemodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "database/databasecheck.h"

ClientTableModel::ClientTableModel(const QSqlDatabase &database)
    : QSqlTableModel(nullptr, database)
{
    setTable("tblPatientInfo");
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

// A search box's text is looked for as it stands: a typed "%" or "_" is no
// wildcard, so a name with an underscore finds only itself.
QString ClientTableModel::likeLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return escaped;
}

// A column left null by an import counts as empty text, so such a client stays
// reachable while a search runs. A box left empty matches every client, so its
// condition is left out: the database tests each client only against what
// narrows the list, and the rows and their order are the same.
void ClientTableModel::setSearch(
    const QString &patientId, const QString &firstName, const QString &lastName)
{
    searching = true;
    patterns.clear();
    QStringList conditions;
    const struct {
        const char *column;
        const char *placeholder;
        QString text;
        QString pattern;
    } boxes[] = {
        { "SocialNumber", ":sid", patientId, likeLiteral(patientId) + "%" },
        { "FirstName", ":fn", firstName, "%" + likeLiteral(firstName) + "%" },
        { "LastName", ":ln", lastName, "%" + likeLiteral(lastName) + "%" },
    };
    for (const auto &box : boxes) {
        if (box.text.isEmpty())
            continue;
        conditions << QString("IFNULL(%1,'') LIKE %2 ESCAPE '\\'").arg(box.column, box.placeholder);
        patterns.insert(box.placeholder, box.pattern);
    }
    setFilter(conditions.join(" AND "));
}

bool ClientTableModel::select()
{
    damageTold = false;
    // The rows of the first fetch may fail after the statement ran.
    const bool selected = selectRows() && !query().lastError().isValid();
    unreadable = !selected && database().isOpen();
    tellDamage();
    return selected;
}

void ClientTableModel::fetchMore(const QModelIndex &parent)
{
    QSqlTableModel::fetchMore(parent);
    tellDamage();
}

// The view asks for the rows after a damaged page again as it scrolls.
void ClientTableModel::tellDamage()
{
    if (damageTold || !DatabaseCheck::isDamage(query().lastError()))
        return;
    damageTold = true;
    DatabaseCheck::tellDamage(database(), query().lastError());
}

// A model made on a file that could not be read has no columns; once the file
// can be read again, a restore having replaced it, the model takes them.
bool ClientTableModel::selectRows()
{
    if (record().isEmpty())
        setTable(tableName());
    if (!searching)
        return QSqlTableModel::select();
    revertAll();
    QSqlQuery query(database());
    query.prepare(selectStatement());
    for (auto pattern = patterns.cbegin(); pattern != patterns.cend(); ++pattern)
        query.bindValue(pattern.key(), pattern.value());
    query.exec();
    setQuery(query);
    return query.isActive() && !lastError().isValid();
}
