#include "app/usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "app/settingsfile.h"

namespace
{

bool failureTold = false;

// A folder that takes no file at all is the data folder's problem: the check
// at start tells it, with the settings it loses.
bool folderTakesFiles(const QString &file)
{
    QTemporaryFile probe(QFileInfo(file).absolutePath() + "/write-probe-XXXXXX");
    return probe.open();
}

} // namespace

std::unique_ptr<QSettings> openUserSettings()
{
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
}

void storeUserSettings(const QVariantMap &values)
{
    storeSettings(openUserSettings()->fileName(), values);
}

void storeUserSetting(const QString &key, const QVariant &value)
{
    storeUserSettings({ { key, value } });
}

// Marked before it is told: telling may store a setting of its own.
void storeSettings(const QString &file, const QVariantMap &values)
{
    const QString problem = SettingsFile(file).store(values);
    if (problem.isEmpty()) {
        failureTold = false;
        return;
    }
    if (failureTold || !folderTakesFiles(file))
        return;
    failureTold = true;
    glb_data.screens().warning("Settings not saved",
        QCoreApplication::translate("UserSettings", "Settings not saved"),
        QCoreApplication::translate("UserSettings",
            "The settings cannot be saved in %1: %2.\n\nThe file keeps the settings saved "
            "before; the changes made now are not kept.")
            .arg(QDir::toNativeSeparators(file), problem),
        false);
}
