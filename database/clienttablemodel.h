#ifndef DATABASE_CLIENTTABLEMODEL_H
#define DATABASE_CLIENTTABLEMODEL_H

#include <QMap>
#include <QSqlTableModel>
#include <QString>

#include "database/mainconnection.h"

// The client list over tblPatientInfo, changed only through the client store.
// A search narrows it with patterns that reach the database only as bound
// values, and matches its texts literally: the Patient ID at its start, the
// names anywhere, letters in any case. A read that meets a damaged page of the
// main database is told (DatabaseCheck::tellDamage).
class ClientTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    explicit ClientTableModel(const QSqlDatabase &database = mainConnection());

    void setSearch(const QString &patientId, const QString &firstName, const QString &lastName);

    // A text matched literally by LIKE ... ESCAPE '\'.
    static QString likeLiteral(const QString &text);

    // The file is open, and the last select could not read the list whole.
    bool isUnreadable() const { return unreadable; }

    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

public slots:
    [[nodiscard]] bool select() override;

private:
    [[nodiscard]] bool selectRows();
    // Once for the rows of a select.
    void tellDamage();

    bool searching = false;
    bool unreadable = false;
    bool damageTold = false;
    // The pattern of each box that narrows the list, by its placeholder.
    QMap<QString, QString> patterns;
};

#endif
