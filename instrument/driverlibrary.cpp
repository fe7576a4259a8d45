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
    // An unload cannot fail: it always answers 0.
    static_cast<void>(unload());
}

void DriverLibrary::load()
{
    lib = new (std::nothrow) platform::SharedLibrary;
    if (!lib) {
        Log("hardware_access.log", 4)
            << QString("new QLibrary(%1)   ERROR:  new library == NULL").arg(dllName);
        return;
    }
    libraryPath = platform::libraryPath(dllName.toStdString());
    // Nothing has been tried yet, so the object has no error to tell.
    Log("hardware_access.log", 4)
        << QString("new QLibrary(%1)   %2").arg(dllName, QString::fromStdString(lib->errorText()));
}

int DriverLibrary::unload()
{
    delete lib;
    lib = nullptr;
    // Entries bound from the library point nowhere now: the next call binds
    // them again, to null.
    bindingStarted = false;
    boundEntries = 0;
    return 0;
}

QString DriverLibrary::path() const
{
    return lib ? QString::fromStdString(libraryPath) : QString();
}

QString DriverLibrary::loadProblem()
{
    bindEntries();
    if (!lib)
        return QString();
    if (!lib->isOpen())
        return QString::fromStdString(lib->errorText());
    if (bindingStarted && boundEntries == 0)
        return QString("%1: a shared library that exports none of the entries of %2")
            .arg(path(), dllName);
    return QString();
}

bool DriverLibrary::startBinding()
{
    if (bindingStarted)
        return false;
    bindingStarted = true;
    return true;
}

void *DriverLibrary::address(const char *name)
{
    if (!lib)
        return nullptr;
    // A library that failed to open keeps its error text: it is not tried again.
    if (!lib->isOpen() && lib->errorText().empty()) {
        // The failure has a record of its own: the load record was written
        // before anything was tried.
        if (!lib->open(libraryPath))
            Log("driver_load.log", 4) << QString("load(%1)   ERROR:  %2")
                                             .arg(path(), QString::fromStdString(lib->errorText()));
    }
    void *entry = lib->resolve(name);
    if (entry)
        ++boundEntries;
    return entry;
}
