/*
 * Hands out the global connection by value; QSqlDatabase copies refer to the same connection, so
 * closing one closes it for all.
 */
#include "database/mainconnection.h"

#include "app/quilldata.h"

QSqlDatabase mainConnection()
{
    return glb_data.dbConnection ? *glb_data.dbConnection : QSqlDatabase();
}
