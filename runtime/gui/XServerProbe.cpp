#include "runtime/gui/XServerProbe.h"

#include <dlfcn.h>

namespace rt {

namespace {

// The X client library's calls used here, loaded at run time: the programs
// need no build-time X headers, and a machine without the library has no X
// platform either.
struct XcbCalls {
    using Connect = void* (*)(const char* display, int* screen);
    using HasError = int (*)(void* connection);
    using Disconnect = void (*)(void* connection);
    Connect connect = nullptr;
    HasError hasError = nullptr;
    Disconnect disconnect = nullptr;
};

} // namespace

bool xServerAnswers(const std::string& display) {
    void* library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    XcbCalls xcb;
    xcb.connect = reinterpret_cast<XcbCalls::Connect>(::dlsym(library, "xcb_connect"));
    xcb.hasError =
        reinterpret_cast<XcbCalls::HasError>(::dlsym(library, "xcb_connection_has_error"));
    xcb.disconnect = reinterpret_cast<XcbCalls::Disconnect>(::dlsym(library, "xcb_disconnect"));
    bool answers = false;
    if (xcb.connect && xcb.hasError && xcb.disconnect) {
        // A failed connection is still an object to release.
        void* connection = xcb.connect(display.c_str(), nullptr);
        answers = connection != nullptr && xcb.hasError(connection) == 0;
        if (connection != nullptr)
            xcb.disconnect(connection);
    }
    ::dlclose(library);
    return answers;
}

} // namespace rt
