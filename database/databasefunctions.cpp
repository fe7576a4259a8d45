#include "database/databasefunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/clientindexes.h"
#include "database/clienttables.h"
#include "database/databasecheck.h"
#include "database/familytables.h"
#include "database/sessionwriter.h"
#include "database/writetransaction.h"
#include "instrument/genericamp.h"
#include "instrument/parametercompareignorelist.h"

// The script's resource lives in the krt library, whose static objects the
// linker may leave out; it is registered by hand, once.
static void initScriptResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(database);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace
{

// The connection's driver keeps the name of the file on which the whole script
// last ran.
const char *const schemaFileProperty = "krtSchemaFile";

// A part of the script with nothing but comments and white space, such as the
// tail after its last statement.
bool isBlankStatement(const QString &statement)
{
    static const QRegularExpression comments(
        "/\\*.*?\\*/|--[^\\n]*", QRegularExpression::DotMatchesEverythingOption);
    return QString(statement).remove(comments).trimmed().isEmpty();
}

// The script adds the later columns to tables that an older file may lack
// them in; a file that has them already refuses the addition.
bool isPresentColumn(const QSqlError &error)
{
    return error.databaseText().startsWith("duplicate column name");
}

// An index whose columns a table of an older form lacks is left out: the
// readers that would use it find nothing in such a table either.
bool createIndex(QSqlQuery &query, const QSqlDatabase &database, const ClientIndex &index)
{
    const QSqlRecord columns = database.record(index.table);
    QStringList names;
    for (const QString &column : index.columns) {
        if (!columns.contains(column))
            return true;
        names << database.driver()->escapeIdentifier(column, QSqlDriver::FieldName);
    }
    return query.exec(
        QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
            .arg(database.driver()->escapeIdentifier(index.name, QSqlDriver::TableName),
                quotedTable(database, index.table), names.join(", ")));
}

} // namespace

DatabaseFunctions::DatabaseFunctions(const QSqlDatabase &database)
    : database(database)
{
}

DatabaseFunctions::~DatabaseFunctions() = default;

bool DatabaseFunctions::createTables(int waitMs)
{
    if (!database.isValid())
        return schemaFailed(
            QSqlError(QString(), "the database is not open", QSqlError::ConnectionError));
    const QStringList statements = readCreateScript();
    // The whole script or none of it: a file left half set up would take a
    // session into tables that lack columns.
    WriteTransaction transaction(database, waitMs);
    if (!transaction.isActive())
        return schemaFailed(transaction.lastError());
    QSqlQuery query(database);
    for (const QString &statement : statements)
        if (!isBlankStatement(statement) && !query.exec(statement)
            && !isPresentColumn(query.lastError()))
            return schemaFailed(query.lastError());
    for (const ClientIndex &index : clientIndexes())
        if (!createIndex(query, database, index))
            return schemaFailed(query.lastError());
    if (!transaction.commit())
        return schemaFailed(transaction.lastError());
    if (!statements.isEmpty())
        database.driver()->setProperty(schemaFileProperty, database.databaseName());
    return true;
}

bool DatabaseFunctions::schemaFailed(const QSqlError &error)
{
    Log("db.log", 4) << "cannot set up the database: " << error.text();
    schemaError = error;
    return false;
}

bool DatabaseFunctions::ensureTables(int waitMs)
{
    // Every statement of the script either creates what is missing or changes
    // nothing, so it need not run twice on one file.
    return schemaInPlace() || createTables(waitMs);
}

bool DatabaseFunctions::schemaInPlace() const
{
    return database.isOpen()
        && database.driver()->property(schemaFileProperty).toString() == database.databaseName();
}

QStringList DatabaseFunctions::readCreateScript()
{
    initScriptResource();
    QFile script(":out/KrtCreate.sql");
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(script.readAll()).split(';');
}

QString DatabaseFunctions::getConfigTableName(int ampTypeCode)
{
    const FamilyTables *family = familyTablesOf(ampTypeCode);
    return family ? family->configTable : QString();
}

QString DatabaseFunctions::getFittingTableName(int ampTypeCode)
{
    const FamilyTables *family = familyTablesOf(ampTypeCode);
    return family ? family->fittingTable : QString();
}

bool DatabaseFunctions::isExcludedFromCompare(int ampTypeCode, const QString &name)
{
    return isIgnoredCompareParameter(ampTypeCode, name);
}

bool DatabaseFunctions::saveSession()
{
    const int clientNumber = glb_data.currentPatientID.toInt();
    const qint64 storageTime = QDateTime::currentSecsSinceEpoch();
    if (clientNumber <= 0) {
        glb_data.screens().information("Client not selected", tr("Client Selection"),
            tr("No client is selected.  Save not allowed yet"), false);
        return false;
    }
    // A file that another program held at start-up gains its tables first,
    // waiting for that program as the save itself does; a session is never
    // stored into tables that lack its columns.
    if (!ensureTables(WriteTransaction::lockWaitMs))
        return refuseSave(schemaError);
    SessionWriter writer(database, glb_data.screens().currentPage());
    // The question names the newest session as it is asked; another program
    // may store one while it waits for the answer.
    std::optional<NamedSession> replaced;
    if (!glb_data.skipOverwriteQuestion) {
        const std::optional<NamedSession> newest = writer.newestSession(clientNumber);
        if (!newest)
            return refuseSave(writer.lastError());
        if (askOverwriteSession())
            replaced = newest;
    }
    if (!writer.storeSession(clientNumber, storageTime, replaced, glb_data.ha2, glb_data.ha1))
        return refuseSave(writer.lastError());
    glb_data.skipOverwriteQuestion = false;
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 })
        if (amp->ampType() != -1)
            amp->setDatabaseSync(true);
    if (writer.keptArrivedSession())
        glb_data.screens().information("Session kept beside overwrite", tr("Save Session"),
            tr("While you were asked, another program stored a session of this client. That "
               "session is kept, and the new session is stored beside it."),
            false);
    return true;
}

bool DatabaseFunctions::refuseSave(const QSqlError &error)
{
    DatabaseCheck::tellDamage(database, error);
    glb_data.screens().critical("Session not saved", tr("Save Session"),
        tr("The session could not be saved, and nothing of it was stored.\n\n%1")
            .arg(WriteTransaction::reasonFor(error)),
        false);
    return false;
}

bool DatabaseFunctions::askOverwriteSession()
{
    const int answer = glb_data.screens().questionNoByDefault("Session OVERWRITE", tr("Question"),
        tr("An Instrument session exists in the database\n\nDo you want to OVERWRITE the most "
           "recent session?"),
        QCoreApplication::translate("MsgBox", "Yes"), QCoreApplication::translate("MsgBox", "No"));
    return answer == ScreenServices::Yes;
}
