#ifndef APP_USERSETTINGS_H
#define APP_USERSETTINGS_H

#include <QSettings>

#include <memory>

// The per-user settings file of the program, named by the organisation and the
// application title of the global data object.
std::unique_ptr<QSettings> openUserSettings();

#endif
