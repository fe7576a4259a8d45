// The columns the schema gained later, from a backup made before them: restored
// into a sound and into a damaged database, loaded automatically and from the
// session picker, saved and loaded again: the second load gives both slots
// what the first gave them.
#include <QFile>

#include "app/quilldata.h"
#include "database/databasebackup.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "database/sessionloader.h"
#include "instrument/genericamp.h"
#include "tests/database/damagedfile.h"
#include "tests/database/maintenancetesting.h"
#include "tests/database/scriptedloadscreens.h"
#include "tests/database/wholeslot.h"
#include "tests/support/recordingscreens.h"

namespace
{

struct LaterColumn {
    QString table;
    QString column;
    bool program;
};

// The later columns of a family code's tables.
QVector<LaterColumn> laterColumnsOf(int ampType)
{
    QVector<LaterColumn> later;
    const FamilyTables *family = familyTablesOf(ampType);
    for (const FamilyColumn &column : family->config)
        if (column.later)
            later.append({ family->configTable, column.column, false });
    for (const FamilyColumn &column : family->fitting)
        if (column.later)
            later.append({ family->fittingTable, column.column, true });
    return later;
}

// Every family code whose tables have a later column.
QVector<int> familiesWithLaterColumns()
{
    QVector<int> codes;
    for (const int code : wholeSlotFamilies)
        if (!laterColumnsOf(code).isEmpty())
            codes.append(code);
    return codes;
}

// The start-up position is the one later key that other loaded values check.
// The slot's own volume control keeps a position that the stored one turns
// into another: a Cadmo rocker of range 1 allows no more than 10, and below
// range 4 the positions 0 to 4 are steps of 8.
const char *const startupKey = "VC_Startup";

struct StartupCase {
    int ampType;
    const char *storedMap;
    const char *storedRange;
    const char *ownMap;
    const char *ownRange;
    int own;
    int corrected;
};
const StartupCase startupCases[] = {
    { 7, "0", "0", "0", "4", 3, 24 },
    { 10, "3", "1", "0", "0", 31, 10 },
    { 20, "0", "0", "0", "4", 3, 24 },
};

const StartupCase *startupCaseOf(int ampType)
{
    for (const StartupCase &c : startupCases)
        if (c.ampType == ampType)
            return &c;
    return nullptr;
}

struct Case {
    int ampType;
    bool damagedTarget;
    bool fromPicker;
    QString name() const
    {
        return QString("family %1 into a %2 database, loaded %3")
            .arg(ampType)
            .arg(damagedTarget ? "damaged" : "sound")
            .arg(fromPicker ? "from the picker" : "automatically");
    }
};

class LaterColumnsTest : public MaintenanceTest
{
protected:
    // A backup of a database whose tables lack every later column, holding a
    // session of the family for the client.
    void makeOlderBackup(int ampType)
    {
        freshDatabase();
        QStringList dropped;
        for (const int code : familiesWithLaterColumns())
            for (const LaterColumn &later : laterColumnsOf(code))
                dropped << QString("ALTER TABLE %1 DROP COLUMN %2").arg(later.table, later.column);
        dropped.removeDuplicates();
        for (const QString &statement : dropped)
            run(statement);
        addClient(client, "Older", "555");
        glb_data.currentPatientID = QString::number(client);
        for (const int slot : { 0, 1 }) {
            GenericAmp &amp = glb_data.slot(slot);
            fillWholeSlot(amp, ampType, slot);
            if (const StartupCase *startup = startupCaseOf(ampType)) {
                amp.set_a_config("VC_MAP", startup->storedMap);
                amp.set_a_config("VC_Range", startup->storedRange);
            }
        }
        glb_data.skipOverwriteQuestion = true;
        ASSERT_TRUE(DatabaseFunctions().saveSession());
        ASSERT_TRUE(DatabaseBackup::backupDatabaseFile(path, backup()));
    }

    void freshDatabase()
    {
        closeConnection();
        QFile::remove(path);
        openConnection();
        ASSERT_TRUE(DatabaseFunctions().createTables());
    }

    void restoreOlderBackup(bool intoDamaged)
    {
        freshDatabase();
        if (intoDamaged) {
            closeConnection();
            damagedfile::scatterNoise(path, 4096, 20 * 1024);
            openConnection();
        }
        ASSERT_EQ(DatabaseBackup::importDatabase(backup()).problem, QString());
        for (const int code : familiesWithLaterColumns())
            for (const LaterColumn &later : laterColumnsOf(code))
                ASSERT_TRUE(columnsOf(later.table).contains(later.column))
                    << later.column.toStdString();
    }

    // The client's newest session into both slots: without instruments, or into
    // slots that hold the stored family and model (their own values otherwise).
    void load(const Case &c, bool first)
    {
        for (const int slot : { 0, 1 }) {
            GenericAmp &amp = glb_data.slot(slot);
            if (!c.fromPicker) {
                resetSlot(amp, -1);
            } else if (first) {
                fillWholeSlot(amp, c.ampType, 2 + slot);
                if (const StartupCase *startup = startupCaseOf(c.ampType)) {
                    amp.set_a_config("VC_MAP", startup->ownMap);
                    amp.set_a_config("VC_Range", startup->ownRange);
                    amp.set_a_config(startupKey, QString::number(startup->own));
                    ASSERT_EQ(amp.get_a_config(startupKey), startup->own);
                }
            }
        }
        glb_data.currentPatientID = QString::number(client);
        ScriptedScreens screens;
        SessionLoader loader(screens);
        EXPECT_TRUE(loader.loadSession(nullptr, 0, c.fromPicker));
    }

    // Each later column of the stored slot 0 as the save left it: NULL where the
    // slot held no value for its key.
    QStringList storedLaterValues(int ampType)
    {
        QStringList values;
        const qint64 time = scalar(
            "SELECT MAX(StorageTime) FROM tblPatientInstruments WHERE ClientNumber = ?", { client })
                                .toLongLong();
        for (const LaterColumn &later : laterColumnsOf(ampType)) {
            const QVariant stored
                = scalar(QString("SELECT %1 FROM %2 WHERE ClientNumber = ? AND StorageTime = ? AND "
                                 "WhichEar = 0 ORDER BY ID LIMIT 1")
                             .arg(later.column, later.table),
                    { QString::number(client), time });
            values << later.column + ": " + (stored.isNull() ? "NULL" : stored.toString());
        }
        return values;
    }

    // What slot 0 holds of each later column's key, as the save stores it.
    QStringList heldLaterValues(int ampType)
    {
        const QMap<QString, int> held = wholeSlot(glb_data.ha1);
        QStringList values;
        for (const LaterColumn &later : laterColumnsOf(ampType)) {
            const QString key = (later.program ? "0:" : "config:") + later.column;
            values << later.column + ": "
                    + (held.contains(key) ? QString::number(held.value(key)) : "NULL");
        }
        return values;
    }

    QString backup() const { return folder.filePath("older.db"); }

    static constexpr int client = 30;
};

TEST_F(LaterColumnsTest, AnOlderBackupLoadedSavedAndLoadedAgainGivesTheSameSlots)
{
    int compared = 0;
    QStringList columns;
    for (const int code : familiesWithLaterColumns())
        for (const LaterColumn &later : laterColumnsOf(code))
            columns << QString("%1 %2.%3").arg(code).arg(later.table, later.column);
    for (const int code : familiesWithLaterColumns()) {
        for (const bool damagedTarget : { false, true }) {
            for (const bool fromPicker : { false, true }) {
                const Case c { code, damagedTarget, fromPicker };
                SCOPED_TRACE(c.name().toStdString());
                makeOlderBackup(code);
                restoreOlderBackup(damagedTarget);
                RecordingScreens screens;
                load(c, true);
                const QMap<QString, int> first[2]
                    = { wholeSlot(glb_data.ha1), wholeSlot(glb_data.ha2) };
                const StartupCase *startup = startupCaseOf(code);
                if (fromPicker && startup) {
                    EXPECT_EQ(glb_data.ha1.get_a_config(startupKey), startup->corrected);
                    const QString side = glb_data.ha1.drivesLeftEar() ? "left" : "right";
                    EXPECT_TRUE(screens.messageTexts().contains(
                        QString("Warning: Start-up Volume Corrected | The stored session of the %1 "
                                "side holds no start-up volume position, and the instrument's own "
                                "position %2 lies outside the stored volume control's "
                                "settings.\n\nThe start-up volume position is now %3.")
                            .arg(side)
                            .arg(startup->own)
                            .arg(startup->corrected)))
                        << screens.messageTexts().join('\n').toStdString();
                }
                glb_data.skipOverwriteQuestion = true;
                ASSERT_TRUE(DatabaseFunctions().saveSession());
                EXPECT_EQ(storedLaterValues(code).join(", ").toStdString(),
                    heldLaterValues(code).join(", ").toStdString());
                load(c, false);
                for (const int slot : { 0, 1 })
                    EXPECT_EQ(wholeSlotDifferences(
                                  code, first[slot], wholeSlot(glb_data.slot(slot)), compared)
                                  .join('\n')
                                  .toStdString(),
                        "")
                        << "slot " << slot;
            }
        }
    }
    RecordProperty("laterColumns", columns.join(", ").toStdString());
    RecordProperty("valuesCompared", compared);
}

} // namespace
