#include "tidewellfixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "platform/programfolder.h"

void TidewellTest::SetUp()
{
    previous = QDir::currentPath();
    folder = QDir(previous).filePath("scratch-" + QUuid::createUuid().toString(QUuid::Id128));
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    qputenv("XDG_CONFIG_HOME", folder.toUtf8() + "/config");
    QFile("qqq").open(QIODevice::WriteOnly);
    Log::resetSwitchForTest();
    glb_data.companyName = "Acme";
    glb_data.appTitle = "Fitting";
    platform::setProgramFolder(TIDEWELL_PROGRAM_DIR);
}

void TidewellTest::TearDown()
{
    platform::setProgramFolder("");
    Log::resetSwitchForTest();
    QDir::setCurrent(previous);
    QDir(folder).removeRecursively();
}

QString TidewellTest::queueFile() const
{
    return glb_data.dataFolder() + "Tidewell.db";
}

QStringList TidewellTest::queuedIds() const
{
    QStringList ids;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(queueFile());
        db.open();
        QSqlQuery q(db);
        q.exec("SELECT ID FROM tblFailedTidewells ORDER BY ID");
        while (q.next())
            ids << q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("check");
    return ids;
}

QString TidewellTest::read(const QString &name) const
{
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
