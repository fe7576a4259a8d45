#ifndef TESTS_DRIVERS_HALCYRA_HALCYRALIBRARY_H
#define TESTS_DRIVERS_HALCYRA_HALCYRALIBRARY_H

#include "drivers/halcyra/halcyraexports.h"
#include "platform/sharedlibrary.h"

// libHalcyra.so from the program folder, loaded afresh for each test, with its
// exports as the program binds them: by name.
platform::SharedLibrary &halcyraLibrary();

#define HALCYRA(name) (*reinterpret_cast<decltype(&::name)>(halcyraLibrary().resolve(#name)))

#endif
