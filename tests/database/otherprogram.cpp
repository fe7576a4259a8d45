#include "tests/database/otherprogram.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

OtherProgram::OtherProgram(const QString &path)
    : database(QSqlDatabase::addDatabase("QSQLITE", "otherProgram"))
{
    database.setDatabaseName(path);
    EXPECT_TRUE(database.open());
    EXPECT_TRUE(QSqlQuery(database).exec("BEGIN IMMEDIATE"));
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
