// Saves sessions of both slots into the database file it is given, one client
// after another from the first client number given, until it is killed. It
// reports every step of a save on its output and waits for a line on its input
// before it goes on, so that the test kills it at a step of its choosing:
// "row <table>" after each row the save writes, "commit" just before the save
// commits, "saved <client>" once the session is stored.
#include <QCoreApplication>
#include <QSqlDatabase>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"
#include "instrument/genericamp.h"
#include "tests/database/stephooks.h"

namespace
{

void fillSlot(GenericAmp &amp, int ampTypeCode, int programs)
{
    amp.currentAmpType = ampTypeCode;
    amp.holdMute = true;
    amp.setProgramCount(programs);
    const FamilyTables *family = familyTablesOf(ampTypeCode);
    for (short program = 0; program < programs; ++program)
        for (const FamilyColumn &column : family->fitting)
            amp.set_a_param(program, column.key, program + 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    glb_data.dbConnection = new QSqlDatabase(QSqlDatabase::addDatabase("QSQLITE", "connQuillTest"));
    glb_data.dbConnection->setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!glb_data.dbConnection->open())
        return 1;
    reportEveryStep(*glb_data.dbConnection);
    fillSlot(glb_data.ha1, 100, 1);
    fillSlot(glb_data.ha2, 24, 5);
    DatabaseFunctions db;
    if (!db.createTables())
        return 1;
    const int firstClient = QString::fromLocal8Bit(argv[2]).toInt();
    for (int client = firstClient;; ++client) {
        glb_data.currentPatientID = QString::number(client);
        glb_data.skipOverwriteQuestion = true;
        if (!db.saveSession())
            return 3;
        reportStep("saved", QByteArray::number(client).constData());
    }
}
