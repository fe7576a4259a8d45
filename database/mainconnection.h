#ifndef DATABASE_MAINCONNECTION_H
#define DATABASE_MAINCONNECTION_H

#include <QSqlDatabase>

// The global data object's main connection; without one an invalid connection,
// on which every statement fails.
QSqlDatabase mainConnection();

#endif
