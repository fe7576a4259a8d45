#include "instrument/driverlibrary.h"

#include <new>

#include "app/log.h"
#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

DriverLibrary::DriverLibrary() = default;

DriverLibrary::DriverLibrary(const QString &baseName)
    : dllName(baseName)
{
    load();
}

DriverLibrary::~DriverLibrary()
{
    unload();
}

void DriverLibrary::load()
{
    lib = new (std::nothrow) platform::SharedLibrary;
    if (!lib) {
        Log("hardware_access.log", 4)
            << QString("new QLibrary(%1)   ERROR:  new library == NULL").arg(dllName);
        return;
    }
    // Nothing has been tried yet, so the object has no error to tell.
    Log("hardware_access.log", 4)
        << QString("new QLibrary(%1)   %2").arg(dllName, QString::fromStdString(lib->errorText()));
}

int DriverLibrary::unload()
{
    delete lib;
    lib = nullptr;
    return 0;
}

void *DriverLibrary::address(const char *name)
{
    if (!lib)
        return nullptr;
    // A library that failed to open keeps its error text: it is not tried again.
    if (!lib->isOpen() && lib->errorText().empty()) {
        const std::string path = platform::libraryPath(dllName.toStdString());
        // The failure has a record of its own: the load record was written
        // before anything was tried.
        if (!lib->open(path))
            Log("driver_load.log", 4) << QString("load(%1)   ERROR:  %2")
                                             .arg(QString::fromStdString(path),
                                                  QString::fromStdString(lib->errorText()));
    }
    return lib->resolve(name);
}
