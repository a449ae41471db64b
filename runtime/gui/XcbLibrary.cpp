#include "runtime/gui/XcbLibrary.h"

#include <dlfcn.h>

namespace rt {

XcbLibrary::XcbLibrary() : handle_(::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL)) {}

XcbLibrary::~XcbLibrary() {
    if (handle_ != nullptr)
        ::dlclose(handle_);
}

void* XcbLibrary::symbol(const char* name) const {
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

} // namespace rt
