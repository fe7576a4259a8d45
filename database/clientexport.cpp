#include "database/clientexport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "database/databaseversion.h"
#include "database/sideconnection.h"
#include "database/tableinserter.h"

bool ClientExport::exportClientData(int clientNumber, const QString &target)
{
    const QFileInfo targetInfo(target);
    bool exported = false;
    if (glb_data.dbConnection && glb_data.dbConnection->isOpen() && !targetInfo.exists()) {
        QTemporaryFile copy(targetInfo.absoluteDir().filePath(".export-XXXXXX"));
        if (copy.open()) {
            copy.close();
            QSqlQuery vacuum(*glb_data.dbConnection);
            vacuum.prepare("VACUUM INTO ?");
            vacuum.bindValue(0, copy.fileName());
            bool written = vacuum.exec();
            if (written) {
                SideConnection file("exportClientData", copy.fileName(), true);
                written = file.isOpen() && removeOtherClients(file.database(), clientNumber);
            }
            // The copy takes the target's name only while no file has it.
            exported = written && QFile::rename(copy.fileName(), target);
            copy.setAutoRemove(!exported);
        }
    }
    if (!exported)
        glb_data.screens().information("Cannot export client", sessionDatabaseText("Export client data"),
                                       sessionDatabaseText("The client file cannot be written.\n\n"
                                                           "Choose a file name that is not in use."),
                                       false);
    return exported;
}

bool ClientExport::removeOtherClients(QSqlDatabase &copy, int clientNumber)
{
    QSqlQuery query(copy);
    if (!query.exec("PRAGMA secure_delete = ON"))
        return false;
    for (const ClientTable &client : clientTables()) {
        if (client.table == "tblPatientInfo" || copy.record(client.table).isEmpty())
            continue;
        query.prepare(QString("DELETE FROM %1 WHERE %2 IS NOT :ID").arg(client.table, client.clientColumn));
        query.bindValue(":ID", clientNumber);
        if (!query.exec())
            return false;
    }
    query.prepare("DELETE FROM tblPatientInfo WHERE ID IS NOT :ID");
    query.bindValue(":ID", clientNumber);
    return query.exec() && query.exec("VACUUM");
}

void ClientExport::importClientData(const QString &source)
{
    const QString trace = "importClientData " + source;
    qDebug().noquote() << trace + " Start";
    if (!glb_data.dbConnection)
        return;
    {
        SideConnection file("importClientData", source, false);
        qDebug().noquote() << trace + " END";
        QSqlQuery first(file.database());
        const bool hasClient = file.holdsSessionTables() && first.exec("SELECT * FROM tblPatientInfo LIMIT 1") &&
                               first.next();
        const QSqlRecord fileClient = hasClient ? first.record() : QSqlRecord();
        first.finish();
        bool proceed = false;
        int clientNumber = hasClient ? existingClient(fileClient, proceed) : 0;
        if (proceed && glb_data.dbConnection->transaction()) {
            if (clientNumber == 0)
                clientNumber = addClient(fileClient);
            qint64 firstAudiogramRow = 0;
            bool copied = clientNumber != 0 && copyClientRows(file.database(), fileClient.value("Id").toString(),
                                                              clientNumber, firstAudiogramRow);
            if (copied && firstAudiogramRow > 0 &&
                DatabaseVersion::holdsOlderAudiograms(DatabaseVersion::versionOf(file.database()),
                                                      DatabaseVersion::versionOf(*glb_data.dbConnection)))
                copied = DatabaseVersion::convertClientAudiogramRowsFrom(clientNumber, firstAudiogramRow);
            if (!copied || !glb_data.dbConnection->commit())
                glb_data.dbConnection->rollback();
        }
    }
    refreshClientList();
}

int ClientExport::existingClient(const QSqlRecord &fileClient, bool &proceed)
{
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare("Select Count(Id),ID from tblPatientInfo Where trim(SocialNumber,' -/') = trim(:Soc_num,' -/')");
    query.bindValue(":Soc_num", fileClient.value("SocialNumber"));
    const bool found = query.exec() && query.next() && query.value(0).toInt() != 0;
    const int existing = found ? query.value(1).toInt() : 0;
    query.clear();
    query.finish();
    proceed = !found
              || glb_data.screens().question("Importing data",
                                             sessionDatabaseText("The data in database is newer or same"),
                                             sessionDatabaseText("Are you sure you want to import client ?"),
                                             false, true, QCoreApplication::translate("MsgBox", "Yes"),
                                             QCoreApplication::translate("MsgBox", "No"))
                     == ScreenServices::Yes;
    return existing;
}

int ClientExport::addClient(const QSqlRecord &fileClient)
{
    TableInserter inserter(*glb_data.dbConnection, "tblPatientInfo",
                           TableInserter::sharedColumns(glb_data.dbConnection->record("tblPatientInfo"), fileClient,
                                                        false));
    return inserter.insert(fileClient) ? inserter.lastInsertId().toInt() : 0;
}

bool ClientExport::copyClientRows(QSqlDatabase &file, const QString &fileClient, int clientNumber,
                                  qint64 &firstAudiogramRow)
{
    const QStringList fileTables = file.tables();
    for (const ClientTable &client : clientTables()) {
        if (client.table == "tblPatientInfo" || !fileTables.contains(client.table, Qt::CaseInsensitive))
            continue;
        TableInserter inserter(*glb_data.dbConnection, client.table,
                               TableInserter::sharedColumns(glb_data.dbConnection->record(client.table),
                                                            file.record(client.table), false));
        QSqlQuery rows(file);
        rows.setForwardOnly(true);
        rows.prepare(QString("SELECT * FROM %1 WHERE %2 = ?").arg(client.table, client.clientColumn));
        rows.bindValue(0, fileClient);
        if (!rows.exec())
            return false;
        while (rows.next()) {
            QSqlRecord row = rows.record();
            row.setValue(client.clientColumn, clientNumber);
            if (!inserter.insert(row))
                return false;
            if (client.table == "tblAudiograms" && firstAudiogramRow == 0)
                firstAudiogramRow = inserter.lastInsertId().toLongLong();
        }
    }
    return true;
}
