#include "database/clienttablemodel.h"

#include <QSqlError>
#include <QSqlQuery>

ClientTableModel::ClientTableModel(const QSqlDatabase &database)
    : QSqlTableModel(nullptr, database)
{
    setTable("tblPatientInfo");
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

QString ClientTableModel::likeLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return escaped;
}

// A column left null by an import counts as empty text, so such a client stays
// reachable while a search runs.
void ClientTableModel::setSearch(const QString &patientId, const QString &firstName, const QString &lastName)
{
    searching = true;
    idPattern = likeLiteral(patientId) + "%";
    firstNamePattern = "%" + likeLiteral(firstName) + "%";
    lastNamePattern = "%" + likeLiteral(lastName) + "%";
    setFilter("IFNULL(SocialNumber,'') LIKE :sid ESCAPE '\\' AND IFNULL(FirstName,'') LIKE :fn ESCAPE '\\'"
              " AND IFNULL(LastName,'') LIKE :ln ESCAPE '\\'");
}

bool ClientTableModel::select()
{
    if (!searching)
        return QSqlTableModel::select();
    revertAll();
    QSqlQuery query(database());
    query.prepare(selectStatement());
    query.bindValue(":sid", idPattern);
    query.bindValue(":fn", firstNamePattern);
    query.bindValue(":ln", lastNamePattern);
    query.exec();
    setQuery(query);
    return query.isActive() && !lastError().isValid();
}
