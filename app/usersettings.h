#ifndef APP_USERSETTINGS_H
#define APP_USERSETTINGS_H

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

// The per-user settings file of the program, named by the organisation and the
// application title of the global data object, to read from. Values are stored
// through the functions below, never through it.
std::unique_ptr<QSettings> openUserSettings();

// Store the values, each under its key, into the per-user settings file, or
// into the settings file of that path. A file is written only when a value
// changes, and a write that fails leaves the file as it was. The first failure
// is told, unless the file's folder takes no file at all; the next ones are
// told once a write has succeeded again.
void storeUserSettings(const QVariantMap &values);
void storeUserSetting(const QString &key, const QVariant &value);
void storeSettings(const QString &file, const QVariantMap &values);

#endif
