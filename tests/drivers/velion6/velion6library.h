#ifndef TESTS_DRIVERS_VELION6_VELION6LIBRARY_H
#define TESTS_DRIVERS_VELION6_VELION6LIBRARY_H

#include "drivers/velion6/velion6exports.h"
#include "platform/sharedlibrary.h"

// libVelion6.so from the program folder, loaded afresh for each test, with its
// exports as the program binds them: by name.
platform::SharedLibrary &velion6Library();

#define VELION6(name) (*reinterpret_cast<decltype(&::name)>(velion6Library().resolve(#name)))

#endif
