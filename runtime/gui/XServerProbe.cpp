#include "runtime/gui/XServerProbe.h"

#include "runtime/gui/XcbLibrary.h"

namespace rt {

bool xServerAnswers(const std::string& display) {
    const XcbLibrary library;
    const auto connect = library.find<void* (*)(const char*, int*)>("xcb_connect");
    const auto hasError = library.find<int (*)(void*)>("xcb_connection_has_error");
    const auto disconnect = library.find<void (*)(void*)>("xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return false;
    // A failed connection is still an object to release.
    void* connection = connect(display.c_str(), nullptr);
    const bool answers = connection != nullptr && hasError(connection) == 0;
    if (connection != nullptr)
        disconnect(connection);
    return answers;
}

} // namespace rt
