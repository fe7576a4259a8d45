#ifndef DRIVERS_COMMON_EXTENSIONLIBRARY_H
#define DRIVERS_COMMON_EXTENSIONLIBRARY_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "drivers/common/driverresults.h"
#include "platform/sharedlibrary.h"

// A programmer the libraries do not know, plugged in as a library of its own.
// The plug-in is loaded from the path a caller names, but only from inside the
// plug-in folder, and answers five entries, each looked up at every use:
//   int16_t Init(), Close(), GetError(), SetSide(int16_t ear),
//   ReadWrite(int16_t n, uint8_t *replyElements, const uint8_t *frameElements)
// Frames cross as one byte (0 or 1) per bit, first bit first. An entry found
// missing unloads the plug-in; every use but the opening then gives 19 until it
// is opened again.
namespace drivercommon
{

// What one product library keeps of its plug-in: the path it was given and the
// library loaded from it. Each library passes its own.
struct ExtensionState {
    std::string path;
    platform::SharedLibrary module;
};

// Stores the path when it fits a buffer of pathBytes (terminator included):
// 0. A longer path, or none, gives 3 and keeps the path held before.
int16_t Extension_store_path(ExtensionState &state, const char *path, std::size_t pathBytes);

// Loads the plug-in (unloading one held before) and calls its "Init": its
// status, 19 when the path names no loadable library inside the plug-in folder,
// 20 without "Init".
int16_t Extension_open(ExtensionState &state);
// Calls "Close" when there is one and unloads; always 0.
int16_t Extension_close(ExtensionState &state);
int16_t Extension_last_error(ExtensionState &state);
int16_t Extension_set_side(ExtensionState &state, int16_t ear);
// Hands "ReadWrite" the first bitCount frame elements and packs as many reply
// elements, most significant bit first, into (bitCount + 7) / 8 reply bytes,
// whatever its status; the status is the result.
int16_t Extension_exchange(
    ExtensionState &state, int16_t bitCount, const uint8_t *frameElements, uint8_t *reply);

// The one folder plug-ins are loaded from: KRT_EXTENSION_FOLDER when set (for
// tests), else /usr/lib/krt/extensions.
std::string extensionFolder();

} // namespace drivercommon

#endif
