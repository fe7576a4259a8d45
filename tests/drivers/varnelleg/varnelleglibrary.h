#ifndef TESTS_DRIVERS_VARNELLEG_VARNELLEGLIBRARY_H
#define TESTS_DRIVERS_VARNELLEG_VARNELLEGLIBRARY_H

#include "drivers/varnelleg/varnellegexports.h"
#include "platform/sharedlibrary.h"

// libVarnellEG.so from the program folder, loaded afresh for each test, with
// its exports as the program binds them: by name.
platform::SharedLibrary &varnellegLibrary();

#define VEG(name) (*reinterpret_cast<decltype(&::name)>(varnellegLibrary().resolve(#name)))

#endif
