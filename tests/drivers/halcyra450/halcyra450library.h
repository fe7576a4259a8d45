#ifndef TESTS_DRIVERS_HALCYRA450_HALCYRA450LIBRARY_H
#define TESTS_DRIVERS_HALCYRA450_HALCYRA450LIBRARY_H

#include "drivers/halcyra450/halcyra450exports.h"
#include "platform/sharedlibrary.h"

// libHalcyra450.so from the program folder, loaded afresh for each test, with
// its exports as the program binds them: by name.
platform::SharedLibrary &halcyra450Library();

#define H450(name) (*reinterpret_cast<decltype(&::name)>(halcyra450Library().resolve(#name)))

#endif
