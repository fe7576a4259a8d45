#ifndef DATABASE_PWLACCESSSOURCE_H
#define DATABASE_PWLACCESSSOURCE_H

#include <QDateTime>
#include <QHash>
#include <QSqlRecord>
#include <QString>

#include "database/pwlsource.h"

class QIODevice;

// The older program's Access file, read whole when built by the reader
// program beside krt (krt-mdbreader). The selections are made here: nothing of
// them goes to the file. A file that cannot be read whole gives no tables and
// tells why.
class PwlAccessSource : public PwlSource
{
public:
    explicit PwlAccessSource(const QString &path, const QString &reader = defaultReader());

    // Why the file was not read, translated; empty when it was.
    [[nodiscard]] QString problem() const { return why; }
    bool hasTable(const QString &table) const;

    QVector<QSqlRecord> select(
        const QString &table, const QVector<PwlCondition> &conditions) override;

    // The reader program in the program folder.
    static QString defaultReader();
    // A moment as Access stores it, days since 1899-12-30 with the time of day
    // as the fraction's size, also before that day, in local time; invalid
    // outside the years 100 to 9999 that Access keeps.
    static QDateTime dateTimeOf(double days);

private:
    struct Table {
        QSqlRecord columns;
        QVector<QSqlRecord> rows;
    };

    void read(const QString &path, const QString &reader);
    // False when the stream is no reader's, stops before its end mark or goes
    // on after it.
    [[nodiscard]] bool readTables(QIODevice &output);

    QHash<QString, Table> tables;
    QString why;
};

#endif
