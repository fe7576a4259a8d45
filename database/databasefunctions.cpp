#include "database/databasefunctions.h"


#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>

#include "app/log.h"
#include "app/quilldata.h"
#include "database/familytables.h"
#include "database/writetransaction.h"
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

namespace {

// The connection's driver keeps the name of the file on which the whole script
// last ran.
const char *const schemaFileProperty = "krtSchemaFile";

// A part of the script with nothing but comments and white space, such as the
// tail after its last statement.
bool isBlankStatement(const QString &statement)
{
    static const QRegularExpression comments("/\\*.*?\\*/|--[^\\n]*", QRegularExpression::DotMatchesEverythingOption);
    return QString(statement).remove(comments).trimmed().isEmpty();
}

// The script adds the later columns to tables that an older file may lack
// them in; a file that has them already refuses the addition.
bool isPresentColumn(const QSqlError &error)
{
    return error.databaseText().startsWith("duplicate column name");
}

} // namespace

DatabaseFunctions::DatabaseFunctions()
{
    // The script runs once per connection; every statement of it either
    // creates what is missing or changes nothing.
    if (!schemaInPlace())
        createTables();
}

DatabaseFunctions::~DatabaseFunctions() = default;

bool DatabaseFunctions::createTables()
{
    if (!glb_data.dbConnection)
        return false;
    QSqlDatabase &database = *glb_data.dbConnection;
    const QStringList statements = readCreateScript();
    // The whole script or none of it: a file left half set up would take a
    // session into tables that lack columns. A file that another program holds
    // is not waited for: the next use of the database sets it up.
    WriteTransaction transaction(database, 0);
    if (!transaction.isActive())
        return schemaFailed(transaction.lastError());
    QSqlQuery query(database);
    for (const QString &statement : statements)
        if (!isBlankStatement(statement) && !query.exec(statement) && !isPresentColumn(query.lastError()))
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
    return false;
}

bool DatabaseFunctions::schemaInPlace()
{
    const QSqlDatabase *database = glb_data.dbConnection;
    return database && database->isOpen() &&
           database->driver()->property(schemaFileProperty).toString() == database->databaseName();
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

bool DatabaseFunctions::isExcludedFromCompare(int ampTypeCode, const QString &name) const
{
    return isIgnoredCompareParameter(ampTypeCode, name);
}
