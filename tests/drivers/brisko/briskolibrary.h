#ifndef TESTS_DRIVERS_BRISKO_BRISKOLIBRARY_H
#define TESTS_DRIVERS_BRISKO_BRISKOLIBRARY_H

#include "drivers/brisko/briskoexports.h"
#include "platform/sharedlibrary.h"

// libBrisko.so from the program folder, loaded afresh for each test, with its
// exports as the program binds them: by name.
platform::SharedLibrary &briskoLibrary();

#define BRISKO(name) (*reinterpret_cast<decltype(&::name)>(briskoLibrary().resolve(#name)))

#endif
