/*
 * Builds the surroundings of a cloud test and gives the tests ways to look at what the code under
 * test left behind. SetUp points the configuration home, the service store and the global data at
 * the case's work folder, then empties both instrument slots. The readers open the files in that
 * folder afresh on each call, so a test sees their present state. Because much of this state
 * belongs to the process, TearDown and the next SetUp put it back.
 */
#include "tidewellfixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/support/qttestsupport.h"

const char *const TidewellTest::accessValue = "kqzvtmwrbx7pa";

namespace
{

void resetSlot(GenericAmp &amp)
{
    // The slots live in the global data and outlast a case, so each value a former case may have
    // set is put back by hand.
    amp.setAmpType(-1);
    amp.noLiveInstrument = true;
    amp.fullSerialNumber.clear();
    amp.configMap.clear();
    for (auto &program : amp.programMaps)
        program.clear();
    amp.setTubingTypeKrtSide(0, true);
    amp.setTipVentTypeKrtSide(0, true);
    amp.setSimulatedTubingType("Unknown");
    amp.setSimulatedTipVentType("Unknown");
}

} // namespace

void TidewellTest::SetUp()
{
    const QString folder = QString::fromStdString(work.path());
    useConfigurationHome(folder + "/config");
    qputenv("KRT_CLOUD_STORE", (folder + "/store").toUtf8());
    qputenv("KRT_CLOUD_ACCESS", accessValue);
    qunsetenv("KRT_CLOUD_FAULT");
    // The empty file has to exist before the switch is reset; a test that wants no logs removes it
    // and resets the switch once more.
    QFile("qqq").open(QIODevice::WriteOnly);
    Log::resetSwitchForTest();
    glb_data.companyName = "Acme";
    glb_data.appTitle = "Fitting";
    glb_data.softwareVersion = "2.3.6375";
    platform::setProgramFolder(TIDEWELL_PROGRAM_DIR);
    writeConfiguration(true);
    const QString access = glb_data.dataFolder() + "cloud-access.ini";
    // The temporary settings object writes its file when it is destroyed at the end of this
    // statement, so the file exists when its permissions are narrowed next.
    QSettings(access, QSettings::IniFormat).setValue("Cloud/accessValue", accessValue);
    QFile::setPermissions(access, QFile::ReadOwner | QFile::WriteOwner);
    for (CloudSideState &side : glb_data.cloudSides)
        side = CloudSideState();
    glb_data.cloudStatus.clear();
    glb_data.tidewellFlag = false;
    resetSlot(glb_data.ha1);
    resetSlot(glb_data.ha2);
}

void TidewellTest::TearDown()
{
    // The KRT_CLOUD variables stay as the test left them, since SetUp sets or unsets each one
    // again.
    platform::setProgramFolder("");
    Log::resetSwitchForTest();
}

void TidewellTest::writeConfiguration(bool leftEarFirst)
{
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly | QIODevice::Truncate);
    conf.write(
        QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><sealed-date-code> 2026-12-01-A17 "
                "</sealed-date-code><leftear-position>%1</leftear-position></root>")
            .arg(leftEarFirst ? " Left Ear " : "right")
            .toUtf8());
}

void TidewellTest::setInstrument(GenericAmp &amp, int ampType, const QString &serial, bool live)
{
    amp.setAmpType(ampType);
    amp.fullSerialNumber = serial;
    amp.noLiveInstrument = !live;
}

void TidewellTest::setFault(const QString &faults)
{
    qputenv("KRT_CLOUD_FAULT", faults.toUtf8());
}

QString TidewellTest::read(const QString &name) const
{
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QString TidewellTest::storePath() const
{
    return QString::fromStdString(work.filePath("store"));
}

QStringList TidewellTest::journal() const
{
    QFile file(storePath() + "/calls.txt");
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList TidewellTest::calls() const
{
    QStringList names;
    // The name is the part before the first blank, so "name a b" gives "name".
    for (const QString &line : journal())
        names << line.section(' ', 0, 0);
    return names;
}

QString TidewellTest::queueFile() const
{
    return glb_data.dataFolder() + "Tidewell.db";
}

QMap<int, QString> TidewellTest::queued() const
{
    QMap<int, QString> rows;
    // SQLite would create a missing file on opening it, and tests check that an emptied queue has
    // none.
    if (!QFile::exists(queueFile()))
        return rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(queueFile());
        db.open();
        QSqlQuery q(db);
        q.exec("SELECT ID, XML FROM tblFailedTidewells ORDER BY ID");
        while (q.next())
            rows.insert(q.value(0).toInt(), q.value(1).toString());
        db.close();
    }
    // The connection can be removed once the database and query objects are gone, which is why
    // they live in a block of their own.
    QSqlDatabase::removeDatabase("check");
    return rows;
}
