#include "app/quilldata.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include "app/log.h"
#include "app/usersettings.h"
#include "platform/shellfolders.h"

// The key makes sure that the settings file, and the folder that holds it,
// exist; it is written once, not on every call.
QString QuillData::dataFolder() const
{
    const QString file
        = QSettings(QSettings::IniFormat, QSettings::UserScope, companyName, appTitle).fileName();
    storeSettings(file, { { "Test/Existence", true } });
    return QFileInfo(file).absolutePath() + "/";
}

QString QuillData::dataFolderProblem() const
{
    const QString folder = dataFolder();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return QString::fromLocal8Bit(error.message().c_str());
    QTemporaryFile probe(folder + "write-probe-XXXXXX");
    if (!probe.open())
        return probe.errorString();
    return QString();
}

QString QuillData::databaseProblem() const
{
    if (!dbConnection || dbConnection->isOpen())
        return QString();
    return dbConnection->lastError().text();
}

QString QuillData::documentsFolder() const
{
    return platform::documentsFolder();
}

void QuillData::openDatabase()
{
    closeDatabase();
    const QString path = dataFolder() + "KrtDb.db";
    Log("db.log", 4) << "krt database is at: " << path;
    dbConnection = new QSqlDatabase(QSqlDatabase::addDatabase("QSQLITE", "connQuillTest"));
    dbConnection->setDatabaseName(manufacturerId() == 39 ? ":memory:" : dataFolder() + "KrtDb.db");
    if (dbConnection->open())
        return;
    // The reason of a second failure is kept: the start-up message and the log
    // are all that tell why every later query fails.
    if (!dbConnection->open())
        Log("db.log", 4) << "cannot open the database: " << dbConnection->lastError().text();
}

// Left on Qt's list, the connection would live to the program's end, and the
// statements kept on it would outlive Qt's own SQL objects and never be freed.
void QuillData::closeDatabase()
{
    if (!dbConnection)
        return;
    const QString name = dbConnection->connectionName();
    dropConnection();
    QSqlDatabase::removeDatabase(name);
}

void QuillData::dropConnection()
{
    if (dbConnection)
        dbConnection->close();
    delete dbConnection;
    dbConnection = nullptr;
}
