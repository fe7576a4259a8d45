#include "database/databasefunctions.h"

#include <utility>

#include <QFile>
#include <QSqlDriver>
#include <QSqlQuery>

#include "app/quilldata.h"
#include "database/familytables.h"
#include "database/writetransaction.h"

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

// Name fragments that every family's comparison passes over, in the order tried.
const char *const excludedFragments[] = {"Reserved", "MANF", "AlgVer", "test", "Position", "EnvMod"};

// The connection's driver keeps the name of the file on which the whole script
// last ran.
const char *const schemaFileProperty = "krtSchemaFile";

} // namespace

DatabaseFunctions::DatabaseFunctions()
{
    // The script runs once per connection; every statement of it either
    // creates what is missing or changes nothing.
    if (!schemaInPlace())
        createTables();
    buildCompareExclusions();
}

DatabaseFunctions::~DatabaseFunctions() = default;

void DatabaseFunctions::createTables()
{
    if (!glb_data.dbConnection)
        return;
    QSqlDatabase &database = *glb_data.dbConnection;
    const QStringList statements = readCreateScript();
    QSqlQuery query(database);
    for (const QString &statement : statements)
        // Another program holds the file: every further statement would wait for it too.
        if (!query.exec(statement) && WriteTransaction::isLockError(query.lastError()))
            return;
    if (database.isOpen() && !statements.isEmpty())
        database.driver()->setProperty(schemaFileProperty, database.databaseName());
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

void DatabaseFunctions::buildCompareExclusions()
{
    const QStringList cadmo = {"VC_pos", "Dir_Spacing", "Cal_Input", "Mic_cal", "PlatformID"};
    const QStringList positions = {"VC_pos", "T1_POS", "T2_POS", "T3_POS"};
    const std::pair<int, QStringList> lists[] = {
        {10, cadmo},
        {20, cadmo},
        {2, {"aux3", "trim_pos_1", "trim_pos_2", "trim_pos_3", "trim_pos_4", "VC_pos", "PlatformID"}},
        {7, {"VC_pos", "Dir_Spacing", "T3_DIR", "Mic_Cal", "Cal_Input", "VC_Startup"}},
        {18, positions},
        {9, positions},
        {16, positions},
        {19, {"VC_pos"}},
        {8, positions},
        {6, {"VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal"}},
        {1001, {"Cal_Input", "Dir_Spacing", "Mic_Cal"}},
        {21, {"Cal_Input", "Dir_Spacing", "Mic_Cal", "T1_POS", "T2_POS", "VC_Pos", "Active_PGM"}},
        {23, {"VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID", "VC_Map"}},
    };
    for (const auto &list : lists)
        compareExclusions.insert(list.first, list.second);
}

bool DatabaseFunctions::isExcludedFromCompare(int ampTypeCode, const QString &name) const
{
    for (const char *fragment : excludedFragments)
        if (name.contains(QLatin1String(fragment), Qt::CaseInsensitive))
            return true;
    return compareExclusions.value(ampTypeCode).contains(name);
}
