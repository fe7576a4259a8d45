// Saves sessions of both slots into the database file it is given, one client
// after another from the first client number given, until it is killed. It says
// "saving" once the first session is stored.
#include <cstdio>

#include <QCoreApplication>
#include <QSqlDatabase>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "database/familytables.h"

namespace {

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
    fillSlot(glb_data.ha1, 100, 1);
    fillSlot(glb_data.ha2, 24, 5);
    DatabaseFunctions db;
    const int firstClient = QString::fromLocal8Bit(argv[2]).toInt();
    for (int client = firstClient;; ++client) {
        glb_data.currentPatientID = QString::number(client);
        glb_data.skipOverwriteQuestion = true;
        db.saveSession();
        if (client == firstClient) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
