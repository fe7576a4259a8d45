/*
 * Loads a plug-in from the extension folder and passes calls on to its named entries. The path is
 * stored first, then Extension_open resolves and loads it, and the side, error and exchange calls
 * need that loaded module. ExtensionState carries the path and the module between calls; once a
 * needed entry proves missing, the module is closed and later calls report vxLoadExtension until
 * the next successful open.
 */
#include "drivers/common/extensionlibrary.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "chipcore/shared/bitfields.h"

namespace drivercommon
{

namespace
{

using StatusFn = int16_t (*)();
using SetSideFn = int16_t (*)(int16_t);
using ReadWriteFn = int16_t (*)(int16_t, uint8_t *, const uint8_t *);

constexpr char defaultFolder[] = "/usr/lib/krt/extensions";

std::string canonical(const std::string &path)
{
    // realpath fails for a path that does not exist, and the empty string then makes pluginFile
    // refuse it.
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The plug-in's file after every link is followed, when it lies inside the
// plug-in folder; else empty. Bare and relative names are never looked up.
std::string pluginFile(const std::string &path)
{
    if (path.empty() || path.front() != '/')
        return std::string();
    const std::string folder = canonical(extensionFolder());
    const std::string file = canonical(path);
    // The slash after the prefix matters: with the folder /usr/lib/krt/extensions, a file in
    // /usr/lib/krt/extensions2 shares the prefix but is refused. The size test comes first and
    // also requires a name after the slash.
    if (folder.empty() || file.size() <= folder.size() + 1
        || file.compare(0, folder.size(), folder) != 0 || file[folder.size()] != '/')
        return std::string();
    return file;
}

// The named entry of the loaded plug-in; a missing one unloads the plug-in.
template <typename Fn> Fn entry(ExtensionState &state, const char *name)
{
    const Fn fn = state.module.entry<Fn>(name);
    if (!fn)
        state.module.close();
    return fn;
}

template <typename Fn, typename... Args>
int16_t callEntry(ExtensionState &state, const char *name, Args... args)
{
    if (!state.module.isOpen())
        return vxLoadExtension;
    const Fn fn = entry<Fn>(state, name);
    return fn ? fn(args...) : vxCallExtension;
}

} // namespace

int16_t Extension_store_path(ExtensionState &state, const char *path, std::size_t pathBytes)
{
    // The length limit leaves room for a terminator: with pathBytes 100 the longest path is 99
    // characters. A refused path leaves the stored one unchanged.
    if (!path || std::strlen(path) >= pathBytes)
        return vxBadArgument;
    state.path = path;
    return vxOK;
}

int16_t Extension_open(ExtensionState &state)
{
    // The old module goes before the new path is checked, so a refused or failed load leaves no
    // module open.
    state.module.close();
    const std::string file = pluginFile(state.path);
    if (file.empty() || !state.module.open(file))
        return vxLoadExtension;
    return callEntry<StatusFn>(state, "Init");
}

int16_t Extension_close(ExtensionState &state)
{
    if (state.module.isOpen()) {
        // Close is optional here, so it is looked up directly and its absence is no error.
        if (const StatusFn close = state.module.entry<StatusFn>("Close"))
            close();
        state.module.close();
    }
    return vxOK;
}

int16_t Extension_last_error(ExtensionState &state)
{
    return callEntry<StatusFn>(state, "GetError");
}

int16_t Extension_set_side(ExtensionState &state, int16_t ear)
{
    return callEntry<SetSideFn>(state, "SetSide", ear);
}

int16_t Extension_exchange(
    ExtensionState &state, int16_t bitCount, const uint8_t *frameElements, uint8_t *reply)
{
    if (!state.module.isOpen())
        return vxLoadExtension;
    const ReadWriteFn readWrite = entry<ReadWriteFn>(state, "ReadWrite");
    if (!readWrite)
        return vxCallExtension;
    const int n = bitCount > 0 ? bitCount : 0;
    // The plug-in writes one byte per bit, so its reply lands in a zeroed element buffer and is
    // packed for the caller afterwards, whatever status it returns.
    std::vector<uint8_t> replyElements(static_cast<size_t>(bitfields::byteCount(n)) * 8, 0);
    const int16_t status = readWrite(bitCount, replyElements.data(), frameElements);
    bitfields::packMsb(replyElements.data(), reply, n);
    return status;
}

std::string extensionFolder()
{
    const char *folder = std::getenv("KRT_EXTENSION_FOLDER");
    return folder && *folder ? folder : defaultFolder;
}

} // namespace drivercommon
