#ifndef APP_DEBUGLOG_H
#define APP_DEBUGLOG_H

#include <QLoggingCategory>

// The program's debug output: the traces of its screens and stores, written
//     qCDebug(krtDebug) << "import data";
// Off unless switched on, for instance with QT_LOGGING_RULES="krt.debug=true",
// so a normal run keeps standard error quiet.
Q_DECLARE_LOGGING_CATEGORY(krtDebug)

#endif
