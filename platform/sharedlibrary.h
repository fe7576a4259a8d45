#ifndef PLATFORM_SHAREDLIBRARY_H
#define PLATFORM_SHAREDLIBRARY_H

#include <string>

#include "platform/export.h"

namespace platform
{

// A library loaded at run time by absolute path. Each library keeps its own
// symbols (no global binding), so libraries with the same export names can be
// loaded side by side.
class KRT_EXPORT SharedLibrary
{
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary &) = delete;
    SharedLibrary &operator=(const SharedLibrary &) = delete;

    // Refuses a relative path: nothing is ever looked up through a search path.
    bool open(const std::string &absolutePath);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // Address of the named entry, or nullptr.
    void *resolve(const char *name) const;
    const std::string &errorText() const { return error_; }

    template <typename Fn> Fn entry(const char *name) const
    {
        return reinterpret_cast<Fn>(resolve(name));
    }

private:
    void *handle_ = nullptr;
    std::string error_;
};

} // namespace platform

#endif
