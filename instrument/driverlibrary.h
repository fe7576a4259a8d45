#ifndef INSTRUMENT_DRIVERLIBRARY_H
#define INSTRUMENT_DRIVERLIBRARY_H

#include <string>

#include <QString>

namespace platform
{
class SharedLibrary;
}

// The base of every family driver wrapper: the library's base name and the
// library object. The library is looked for only as "lib<base>.so" in the
// program folder, never through a search path. Its place is fixed when the
// library object is made, but the file is opened only at the wrapper's first
// call: a damaged library then cannot bring the program down before its window
// can tell the user.
class DriverLibrary
{
public:
    DriverLibrary();
    explicit DriverLibrary(const QString &baseName);
    virtual ~DriverLibrary();
    DriverLibrary(const DriverLibrary &) = delete;
    DriverLibrary &operator=(const DriverLibrary &) = delete;

    // Makes the library object and writes its load record.
    void load();
    // Lets go of the library; always 0. A later call binds nothing.
    [[nodiscard]] int unload();

    // The library file, "<program folder>/lib<base>.so"; empty without a
    // library object.
    QString path() const;
    // Opens the library and binds the wrapper's entries if that was not done
    // yet, and tells why the family cannot use it: the file is missing, damaged
    // or of another kind, or it exports none of the family's entries. Empty when
    // it is loaded, and without a library object.
    [[nodiscard]] QString loadProblem();

protected:
    // True the first time only: the wrapper then binds its entries.
    bool startBinding();
    // Stores the address that the library exports under the name, or null.
    template <typename Entry> void bind(Entry &entry, const char *name)
    {
        entry = reinterpret_cast<Entry>(address(name));
    }

private:
    // The wrapper's entries, bound at its first call (see startBinding).
    virtual void bindEntries() { }
    void *address(const char *name);

    QString dllName;
    platform::SharedLibrary *lib = nullptr;
    std::string libraryPath;
    bool bindingStarted = false;
    int boundEntries = 0;
};

#endif
