#ifndef DATABASE_DATABASEFUNCTIONS_H
#define DATABASE_DATABASEFUNCTIONS_H

#include <QMap>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

class GenericAmp;
class QSqlRecord;

// The session database over the global data object's one main connection: the
// schema, in place before any use of an object, the family tables, the
// parameters a comparison passes over, saving a fitting session and copying the
// stored rows of one slot back into its maps. Built on the stack by each user
// for one task; it holds no connection of its own.
class DatabaseFunctions : public QObject {
    Q_OBJECT

public:
    DatabaseFunctions();
    ~DatabaseFunctions() override;

    // Schema: the whole script in one transaction, or nothing of it; false,
    // with the reason logged, when it cannot be set up.
    bool createTables();
    QStringList readCreateScript();
    static QString getConfigTableName(int ampTypeCode);
    static QString getFittingTableName(int ampTypeCode);

    // Parameters left out of comparisons: the instrument's one list.
    bool isExcludedFromCompare(int ampTypeCode, const QString &name) const;

    // Saving a session of both slots under the current client, in one transaction.
    // True only when the whole session is stored; otherwise nothing of it is, the
    // user has been told why, and the caller confirms nothing.
    [[nodiscard]] bool saveSession();
    bool askOverwriteSession();
    void deleteLastSession(int whichEar);
    void saveInstrumentRecord(GenericAmp &amp, int clientNumber, qint64 storageTime, int whichEar);
    void saveConfigRecord(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    void saveFittingRecords(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    void fillConfigRecord(QSqlRecord &record, GenericAmp &amp);
    void fillFittingRecord(QSqlRecord &record, GenericAmp &amp, short program);

    // Finding a stored session of one slot and loading its rows.
    qint64 findSessionRecord(int clientNumber, int whichEar, qint64 storageTime, int &ampType,
                             QString &receiverName, QString &microphoneName, int &modelId);
    // False, with the slot untouched, when the stored rows cannot be read to the end.
    bool readDbConfig(GenericAmp &amp, int ampType, int clientNumber, qint64 storageTime, int whichEar);
    bool readDbFitting(GenericAmp &amp, int ampType, int clientNumber, qint64 storageTime, int whichEar);
    void loadConfigRecord(const QSqlRecord &record, GenericAmp &amp);
    void loadFittingRecord(const QSqlRecord &record, GenericAmp &amp, short program);

private:
    // Whether the script has run in full on the main connection's file.
    static bool schemaInPlace();
    static bool schemaFailed(const QSqlError &error);
    // Inserts the record as a new row of its table (a record of no table fails).
    void insertRecord(const QString &table, const QSqlRecord &record);
    // The rows of one slot's session in a family table, newest first; false when
    // they cannot be read to the end.
    bool readSessionRows(const QString &table, int clientNumber, qint64 storageTime, int whichEar,
                         QVector<QSqlRecord> &rows);
    // Writes the session's rows; false, with nothing written, when one fails.
    bool storeSession(int clientNumber, qint64 sessionTime, bool overwrite);
    void writeSlot(GenericAmp &amp, int clientNumber, qint64 storageTime, short whichEar);
    // Runs the statement and notes a failure of the save.
    void execSaveStatement(QSqlQuery &query);
    void noteSaveFailure(const QSqlError &error);

    // Whether a statement of the current save failed, and the first failure.
    bool saveFailed = false;
    QSqlError saveError;
};

#endif
