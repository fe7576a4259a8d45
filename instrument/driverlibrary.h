#ifndef INSTRUMENT_DRIVERLIBRARY_H
#define INSTRUMENT_DRIVERLIBRARY_H

#include <QString>

namespace platform {
class SharedLibrary;
}

// The base of every family driver wrapper: the library's base name and the
// library object. The library is looked for only as "lib<base>.so" in the
// program folder, never through a search path, and it is opened by the first
// look-up of an entry.
class DriverLibrary {
public:
    DriverLibrary();
    explicit DriverLibrary(const QString &baseName);
    ~DriverLibrary();
    DriverLibrary(const DriverLibrary &) = delete;
    DriverLibrary &operator=(const DriverLibrary &) = delete;

    // Makes the library object and writes its load record.
    void load();
    // Lets go of the library; always 0.
    int unload();

protected:
    // Stores the address that the library exports under the name, or null.
    template <typename Entry> void bind(Entry &entry, const char *name)
    {
        entry = reinterpret_cast<Entry>(address(name));
    }

private:
    void *address(const char *name);

    QString dllName;
    platform::SharedLibrary *lib = nullptr;
};

#endif
