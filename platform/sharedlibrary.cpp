#include "platform/sharedlibrary.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::~SharedLibrary()
{
    close();
}

bool SharedLibrary::open(const std::string &absolutePath)
{
    close();
    if (absolutePath.empty() || absolutePath[0] != '/') {
        error_ = "not an absolute path: " + absolutePath;
        return false;
    }
    handle_ = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char *why = dlerror();
        error_ = why ? why : "cannot load " + absolutePath;
        return false;
    }
    error_.clear();
    return true;
}

void SharedLibrary::close()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

void *SharedLibrary::resolve(const char *name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace platform
