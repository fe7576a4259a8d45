#include "app/usersettings.h"

#include "app/quilldata.h"

std::unique_ptr<QSettings> openUserSettings()
{
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
}
