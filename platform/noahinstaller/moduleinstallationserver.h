#ifndef PLATFORM_NOAHINSTALLER_MODULEINSTALLATIONSERVER_H
#define PLATFORM_NOAHINSTALLER_MODULEINSTALLATIONSERVER_H

#include <QString>

#include "platform/com/comobject.h"

// Stand-in of NOAH's module installation server. It takes a storage file that
// begins with the compound-file signature into the NOAH folder (the variable
// KRT_NOAH_FOLDER, default "noah" in the working folder) as "GlobalStorage.stg".
// KRT_NOAH_INSTALLER_FAULT makes it fail: "initialize" (Initialize fails),
// "store" (PutNewStorage fails), "throw" (PutNewStorage fails the call itself),
// "hang" (PutNewStorage never returns).
class ModuleInstallationServer : public com::Object
{
    Q_OBJECT
public:
    Q_INVOKABLE int Initialize();
    Q_INVOKABLE int PutNewStorage(const QString &path);

private:
    bool initialized = false;
};

#endif
