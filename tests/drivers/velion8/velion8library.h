#ifndef TESTS_DRIVERS_VELION8_VELION8LIBRARY_H
#define TESTS_DRIVERS_VELION8_VELION8LIBRARY_H

#include "drivers/velion8/velion8exports.h"
#include "platform/sharedlibrary.h"

// libVelion8.so from the program folder, loaded afresh for each test, with its
// exports as the program binds them: by name.
platform::SharedLibrary &velion8Library();

#define V8(name) (*reinterpret_cast<decltype(&::name)>(velion8Library().resolve(#name)))

#endif
