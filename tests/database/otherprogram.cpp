/*
 * Holds a lock on a SQLite file through a second connection, whose transaction stays open until
 * that connection is closed.
 */
#include "tests/database/otherprogram.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

OtherProgram::OtherProgram(const QString &path, Hold hold)
    : database(QSqlDatabase::addDatabase("QSQLITE", "otherProgram"))
{
    database.setDatabaseName(path);
    EXPECT_TRUE(database.open());
    QSqlQuery query(database);
    if (hold == Hold::write) {
        EXPECT_TRUE(query.exec("BEGIN IMMEDIATE"));
        return;
    }
    // A plain BEGIN takes no lock yet; the first read does.
    EXPECT_TRUE(query.exec("BEGIN"));
    EXPECT_TRUE(query.exec("SELECT count(*) FROM tblPatientInstruments") && query.next());
}

OtherProgram::~OtherProgram()
{
    letGo();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("otherProgram");
}

void OtherProgram::letGo()
{
    database.close();
}
