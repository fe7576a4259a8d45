#ifndef DATABASE_AUDIOGRAMSTORE_H
#define DATABASE_AUDIOGRAMSTORE_H

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "database/mainconnection.h"

// The clients' audiograms in tblAudiograms: one row per save, under the time
// of the save, with the AC, BC and UC value texts.
class AudiogramStore
{
public:
    explicit AudiogramStore(const QSqlDatabase &database = mainConnection());

    int count(int clientId) const;
    // The newest date of the client's audiograms; 0 when there is none.
    long latestDate(int clientId) const;
    // The dates of the client's audiograms, newest first.
    QStringList dates(int clientId) const;
    // The AC, BC and UC texts of the audiogram of that date, or with date 0 of
    // the client's last stored one; empty texts for none.
    QStringList valueTexts(int clientId, long date) const;
    // A new audiogram of the client; false, with the reason for the user and
    // the database's own words in lastError(), when the database refused it.
    [[nodiscard]] bool add(int clientId, uint savedAt, const QStringList &texts);
    [[nodiscard]] QString lastError() const { return error; }

private:
    int lastRowId(int clientId) const;

    QSqlDatabase database;
    QString error;
};

#endif
