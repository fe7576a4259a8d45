/*
 * Sets up and takes down what a database test runs on: an SQLite file in a temporary folder,
 * reached through the connection that glb_data points to, two instrument slots in a known state
 * and user settings kept in that folder. SetUp opens the connection first, because run uses the
 * pointer without testing it, and scalar and columnsOf go through run, count through scalar.
 * resetSlot and fillFamily stand outside the class: the first brings a slot to a known state, the
 * second gives it values and needs a slot whose type has family tables.
 */
#include "tests/database/databasefixture.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

#include "app/quilldata.h"
#include "app/usersettings.h"
#include "catalogue/ampparamlookups.h"
#include "database/familytables.h"
#include "instrument/genericamp.h"
#include "tests/support/qttestsupport.h"

void DatabaseTest::SetUp()
{
    ensureApplication();
    ASSERT_TRUE(folder.isValid());
    // CTest runs the cases of one program side by side in one work folder: each
    // keeps its user settings (the silenced questions) in its own folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("config"));
    path = folder.filePath("KrtDb.db");
    glb_data.companyName = "Acme";
    glb_data.appTitle = "Fitting";
    openConnection();
    resetSlot(glb_data.ha1, -1);
    resetSlot(glb_data.ha2, -1);
    glb_data.ha1.setEarIndex(0);
    glb_data.ha2.setEarIndex(1);
    glb_data.currentPatientID = "7";
    glb_data.skipOverwriteQuestion = true;
    silenceMessage("Client not selected", true);
    silenceMessage("Session OVERWRITE", true);
}

void DatabaseTest::TearDown()
{
    closeConnection();
    resetSlot(glb_data.ha1, -1);
    resetSlot(glb_data.ha2, -1);
}

void DatabaseTest::openConnection(const QString &options)
{
    // The object on the heap is only a handle to the connection registered under this name, so the
    // connection must be removed by name as well.
    glb_data.dbConnection = new QSqlDatabase(QSqlDatabase::addDatabase("QSQLITE", "connQuillTest"));
    glb_data.dbConnection->setDatabaseName(path);
    // Qt reads the options when it opens the connection, so they have to be set before open().
    glb_data.dbConnection->setConnectOptions(options);
    ASSERT_TRUE(glb_data.dbConnection->open())
        << glb_data.dbConnection->lastError().text().toStdString();
}

void DatabaseTest::closeConnection()
{
    // Lets TearDown run after a test that has closed the connection itself, or after a SetUp that
    // stopped before opening it.
    if (!glb_data.dbConnection)
        return;
    glb_data.dbConnection->close();
    // The handle goes before removeDatabase, which expects that no QSqlDatabase object or query
    // still uses the name.
    delete glb_data.dbConnection;
    glb_data.dbConnection = nullptr;
    QSqlDatabase::removeDatabase("connQuillTest");
}

QSqlQuery DatabaseTest::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(*glb_data.dbConnection);
    EXPECT_TRUE(query.prepare(sql))
        << sql.toStdString() << ": " << query.lastError().text().toStdString();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    EXPECT_TRUE(query.exec()) << sql.toStdString() << ": "
                              << query.lastError().text().toStdString();
    return query;
}

QVariant DatabaseTest::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql, values);
    // A query without rows gives an invalid QVariant, which later reads as 0 or as an empty text.
    return query.next() ? query.value(0) : QVariant();
}

int DatabaseTest::count(const QString &table, const QString &where, const QVariantList &values)
{
    return scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).toInt();
}

QStringList DatabaseTest::columnsOf(const QString &table)
{
    QStringList names;
    QSqlQuery query = run(QString("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        names << query.value(1).toString();
    return names;
}

void DatabaseTest::silenceMessage(const QString &key, bool silenced)
{
    const auto settings = openUserSettings();
    QStringList keys
        = settings->value("DisabledMsgBoxList").toString().split(',', Qt::SkipEmptyParts);
    // Removing the key first keeps it in the list at most once: silencing A in "A,B" gives "B,A",
    // and showing it again gives "B".
    keys.removeAll(key);
    if (silenced)
        keys << key;
    settings->setValue("DisabledMsgBoxList", keys.join(','));
}

void resetSlot(GenericAmp &amp, int ampTypeCode)
{
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    amp.currentAmpType = ampTypeCode;
    amp.noLiveInstrument = true;
    // The plain range check only: no model's gain rules.
    amp.holdMute = true;
    // A tip/vent type that every housing style accepts ("2mm vent").
    amp.tipVentType = 5;
    amp.tubingType = 2;
    amp.databaseUnsynced = true;
    amp.modelId = 0;
    amp.fullSerialNumber.clear();
    amp.receiverName.clear();
    amp.microphoneName.clear();
}

namespace
{

// A value inside the catalogue's range of the key, different for each step.
int valueInRange(int ampType, const QString &key, int step)
{
    const int minimum = ampParamMinOr(ampType, key, -9);
    const int maximum = ampParamMaxOr(ampType, key, 60);
    // The range must not be empty. From -9 to 60 there are 70 values, so step 1 gives -8 and step
    // 70 comes round to -9.
    return minimum + step % (maximum - minimum + 1);
}

} // namespace

void fillFamily(GenericAmp &amp, int programs)
{
    const FamilyTables *family = familyTablesOf(amp.ampType());
    ASSERT_NE(family, nullptr);
    amp.setProgramCount(programs);
    // One counter runs through both loops. With two filled config columns and three fitting
    // columns, program 0 takes steps 3 to 5 and program 1 steps 6 to 8, so a mix-up of programs or
    // keys tends to show.
    int step = 1;
    for (const FamilyColumn &column : family->config)
        if (column.route != ColumnRoute::Unfilled
            && !QStringList({ "number_of_programs", "Num_Programs", "num_programs" })
                    .contains(column.key))
            amp.set_a_config(
                column.key, QString::number(valueInRange(amp.ampType(), column.key, step++)));
    for (short program = 0; program < programs; ++program)
        for (const FamilyColumn &column : family->fitting)
            if (column.route != ColumnRoute::Unfilled)
                amp.set_a_param(
                    program, column.key, valueInRange(amp.ampType(), column.key, step++));
}
