#pragma once
// For the tests of the confirmation box on a real display: the programs' main
// window that owns the box, the box once it is on the screen and settled, and
// what the X server itself has of it (Qt's idea of it can be stale).

#include "tests/support/XvfbDisplay.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace testutil {

inline xcb_connection_t* qtXConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <class T> using XReply = std::unique_ptr<T, decltype(&std::free)>;

inline xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = qtXConnection();
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property of the window of `w`; empty when it has none.
inline std::vector<std::uint32_t> property(const QWidget& w, const char* name) {
    xcb_connection_t* c = qtXConnection();
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        c, 0, static_cast<xcb_window_t>(w.winId()), atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 32);
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                 &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(v, v + xcb_get_property_value_length(reply.get()) / 4);
}

// Where the X server has the top left of the box's frame on the screen: the
// origin of its window with the frame's margins taken off.
inline std::optional<QPoint> frameOnServer(const QWidget& box) {
    xcb_connection_t* c = qtXConnection();
    if (c == nullptr)
        return std::nullopt;
    const auto window = static_cast<xcb_window_t>(box.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const XReply<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0),
                                        nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    const QMargins frame = box.windowHandle()->frameMargins();
    return QPoint(reply->dst_x - frame.left(), reply->dst_y - frame.top());
}

// Whether no client holds the pointer now: a window manager's move holds it
// until the window manager has handled the button's release, which a busy
// window manager does late, and a press made before then is the window
// manager's, not the box's. Asked by taking the pointer, and letting it go
// at once.
inline bool pointerFree() {
    xcb_connection_t* c = qtXConnection();
    if (c == nullptr)
        return true;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const XReply<xcb_grab_pointer_reply_t> reply(
        xcb_grab_pointer_reply(c,
                               xcb_grab_pointer(c, 0, root, 0, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                                XCB_CURRENT_TIME),
                               nullptr),
        &std::free);
    if (!reply || reply->status != XCB_GRAB_STATUS_SUCCESS)
        return false;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return true;
}

// The size of the box's window as the X server has it.
inline QSize sizeOnServer(const QWidget& box) {
    xcb_connection_t* c = qtXConnection();
    const XReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(box.winId())),
                               nullptr),
        &std::free);
    return reply ? QSize(reply->width, reply->height) : QSize();
}

// The size of the box's frame: the box with the frame's margins as the window
// has them. (QWidget::frameGeometry() can keep the margins of the moment the
// window manager had just made the frame, 1x1, until the box next moves.)
inline QSize frameSize(const QWidget& box) {
    return box.size().grownBy(box.windowHandle()->frameMargins());
}

// The box shown as the server and the window manager have it: exposed, its
// size the one the program fixed for its contents, on the server too, and
// under a window manager framed, with the frame's margins Qt uses those the
// window manager gives (_NET_FRAME_EXTENTS: left, right, top, bottom).
inline bool laidOutAndFramed(QMessageBox& box) {
    QGuiApplication::sync();
    const QWindow* w = box.windowHandle();
    if (!box.isVisible() || w == nullptr || !w->isExposed() || box.minimumSize() != box.size() ||
        box.maximumSize() != box.size() || sizeOnServer(box) != box.size())
        return false;
    if (!xvfbDisplay().framed)
        return true;
    const std::vector<std::uint32_t> e = property(box, "_NET_FRAME_EXTENTS");
    return e.size() == 4 &&
           w->frameMargins() == QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]),
                                         static_cast<int>(e[1]), static_cast<int>(e[3]));
}

// The confirmation box on the screen, if any.
inline QMessageBox* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

// The box once it is on the screen, laid out and framed, and the server has
// it at the same place at two looks in a row, within `timeoutMs`; nullptr
// when none came or it did not settle.
inline QMessageBox* waitForBox(int timeoutMs) {
    QMessageBox* box = nullptr;
    std::optional<QPoint> lastLook;
    const bool settled = waitFor(
        [&] {
            box = shownBox();
            if (box == nullptr || !laidOutAndFramed(*box)) {
                lastLook.reset();
                return false;
            }
            const std::optional<QPoint> look = frameOnServer(*box);
            const bool still = look && look == lastLook;
            lastLook = look;
            return still;
        },
        timeoutMs);
    return settled ? box : nullptr;
}

// The programs' main window, the owner of the boxes, on the screen within
// `timeoutMs`.
inline bool showMainWindow(QWidget& mainWindow, int timeoutMs) {
    mainWindow.setWindowTitle(QStringLiteral("Ripristino"));
    mainWindow.resize(750, 160);
    mainWindow.show();
    return waitFor([&] { return mainWindow.windowHandle()->isExposed(); }, timeoutMs);
}

} // namespace testutil
