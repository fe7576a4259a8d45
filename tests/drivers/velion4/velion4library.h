#ifndef TESTS_DRIVERS_VELION4_VELION4LIBRARY_H
#define TESTS_DRIVERS_VELION4_VELION4LIBRARY_H

#include "drivers/velion4/velion4exports.h"
#include "platform/sharedlibrary.h"

// libVelion4.so from the program folder, loaded afresh for each test, with its
// exports as the program binds them: by name.
platform::SharedLibrary &velion4Library();

#define VELION4(name) (*reinterpret_cast<decltype(&::name)>(velion4Library().resolve(#name)))

#endif
