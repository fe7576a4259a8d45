#ifndef TESTS_DRIVERS_TARNNR_TARNNRLIBRARY_H
#define TESTS_DRIVERS_TARNNR_TARNNRLIBRARY_H

#include "drivers/tarnnr/tarnnrexports.h"
#include "platform/sharedlibrary.h"

// libTarnNR.so from the program folder, loaded afresh for each test, with its
// exports as the program binds them: by name.
platform::SharedLibrary &tarnnrLibrary();

#define TARNNR(name) (*reinterpret_cast<decltype(&::name)>(tarnnrLibrary().resolve(#name)))

#endif
