#ifndef DATABASE_SESSIONREADER_H
#define DATABASE_SESSIONREADER_H

#include <optional>

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "database/mainconnection.h"

class GenericAmp;
class QSqlRecord;

// The start-up volume position that a slot kept beside a row stored before the
// row's table had a column for it, and what the row's volume-control settings
// made of it.
struct StartupCorrection {
    int kept = 0;
    int corrected = 0;
};

// Finds a stored session of one slot on one connection and copies its Config
// row and program rows back into the slot's maps.
class SessionReader
{
public:
    explicit SessionReader(const QSqlDatabase &database = mainConnection());

    // The storage time of the slot's session (the newest for 0), with its
    // amplifier type (-1 when there is none), model and the model's receiver and
    // microphone names.
    qint64 findSessionRecord(int clientNumber, int whichEar, qint64 storageTime, int &ampType,
        QString &receiverName, QString &microphoneName, int &modelId);
    // False, with the slot untouched, when the stored rows cannot be read to the end.
    [[nodiscard]] bool readDbConfig(
        GenericAmp &amp, int ampType, int clientNumber, qint64 storageTime, int whichEar);
    [[nodiscard]] bool readDbFitting(
        GenericAmp &amp, int ampType, int clientNumber, qint64 storageTime, int whichEar);
    // The correction of the slot's own start-up position, when the row keeps it
    // and its volume-control settings do not allow it (also after readDbConfig).
    static std::optional<StartupCorrection> loadConfigRecord(
        const QSqlRecord &record, GenericAmp &amp);
    std::optional<StartupCorrection> startupCorrection() const { return lastStartupCorrection; }
    static void loadFittingRecord(const QSqlRecord &record, GenericAmp &amp, short program);

private:
    // The rows of one slot's session in a family table, newest first; false when
    // they cannot be read to the end.
    [[nodiscard]] bool readSessionRows(const QString &table, int clientNumber, qint64 storageTime,
        int whichEar, QVector<QSqlRecord> &rows);

    QSqlDatabase database;
    std::optional<StartupCorrection> lastStartupCorrection;
};

#endif
