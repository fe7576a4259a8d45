#include "platform/com/inprocservers.h"

#include <QSettings>
#include <QStandardPaths>

#include <list>

#include "platform/sharedlibrary.h"

namespace com {

QString InprocServers::registrationFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/krt-com-classes.ini";
}

Status InprocServers::load(const QUuid &classId)
{
    static std::list<platform::SharedLibrary> loaded;
    const QSettings registrations(registrationFile(), QSettings::IniFormat);
    const QString path = registrations.value(classId.toString(QUuid::WithBraces).toUpper() + "/InprocServer").toString();
    if (path.isEmpty())
        return Status::ClassNotRegistered;
    loaded.emplace_back();
    if (!loaded.back().open(path.toStdString())) {
        loaded.pop_back();
        return Status::ClassNotRegistered;
    }
    return Status::Ok;
}

} // namespace com
