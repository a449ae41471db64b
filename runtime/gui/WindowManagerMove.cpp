#include "runtime/gui/WindowManagerMove.h"

#include "runtime/gui/XcbLibrary.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace rt {

namespace {

// The X protocol's messages as the X client library lays them out (its
// headers are not needed to build the programs).
struct Cookie {
    unsigned int sequence;
};
struct GeometryReply {
    std::uint8_t responseType, depth;
    std::uint16_t sequence;
    std::uint32_t length, root;
    std::int16_t x, y;
    std::uint16_t width, height, borderWidth;
};
struct TranslateReply {
    std::uint8_t responseType, sameScreen;
    std::uint16_t sequence;
    std::uint32_t length, child;
    std::int16_t x, y;
};
struct PointerReply {
    std::uint8_t responseType, sameScreen;
    std::uint16_t sequence;
    std::uint32_t length, root, child;
    std::int16_t rootX, rootY, x, y;
    std::uint16_t mask;
};
struct AtomReply {
    std::uint8_t responseType, pad;
    std::uint16_t sequence;
    std::uint32_t length, atom;
};
struct PropertyReply; // read through the library's own accessors
struct ClientMessage {
    std::uint8_t responseType, format;
    std::uint16_t sequence;
    std::uint32_t window, type;
    std::uint32_t data[5];
};
static_assert(sizeof(ClientMessage) == 32, "an X event is 32 bytes");

constexpr std::uint8_t kClientMessage = 33;
constexpr std::uint32_t kSubstructureNotify = 1u << 19, kSubstructureRedirect = 1u << 20;
constexpr std::uint32_t kAtomType = 4; // the predefined ATOM
// _NET_WM_MOVERESIZE: what is asked, the button, and that a program asks.
constexpr std::uint32_t kMove = 8, kCancel = 11, kLeftButton = 1, kFromProgram = 1;
constexpr std::uint32_t kLongestList = 4096; // atoms read from _NET_SUPPORTED
constexpr std::uint32_t kCurrentTime = 0;
constexpr std::uint16_t kLeftButtonMask = 1u << 8; // Button1Mask of a pointer's state

// The X connection of the application and the calls made on it.
class X11 {
public:
    X11() {
#if QT_CONFIG(xcb)
        if (auto* x11 =
                qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
            connection_ = x11->connection();
#endif
    }

    explicit operator bool() const {
        return connection_ != nullptr && getGeometry_ && geometryReply_ && translate_ &&
               translateReply_ && internAtom_ && atomReply_ && getProperty_ && propertyReply_ &&
               propertyValue_ && propertyLength_ && sendEvent_ && ungrabPointer_ && flush_ &&
               queryPointer_ && pointerReply_;
    }

    // The root window of the screen of `window`; 0 when the server does not say.
    std::uint32_t rootOf(std::uint32_t window) const {
        const auto r = reply(geometryReply_, getGeometry_(connection_, window));
        return r ? r->root : 0;
    }

    std::optional<QPoint> originOf(std::uint32_t window) const {
        const std::uint32_t root = rootOf(window);
        if (root == 0)
            return std::nullopt;
        const auto r = reply(translateReply_, translate_(connection_, window, root, 0, 0));
        if (!r)
            return std::nullopt;
        return QPoint(r->x, r->y);
    }

    std::optional<bool> leftButtonDown(std::uint32_t window) const {
        const auto r = reply(pointerReply_, queryPointer_(connection_, window));
        if (!r)
            return std::nullopt;
        return (r->mask & kLeftButtonMask) != 0;
    }

    std::uint32_t atom(const char* name) const {
        const auto length = static_cast<std::uint16_t>(std::strlen(name));
        const auto r = reply(atomReply_, internAtom_(connection_, 0, length, name));
        return r ? r->atom : 0;
    }

    // Whether the window manager of `root`'s screen says it serves `feature`.
    bool supports(std::uint32_t root, std::uint32_t feature) const {
        const std::uint32_t list = atom("_NET_SUPPORTED");
        const auto r = reply(propertyReply_,
                             getProperty_(connection_, 0, root, list, kAtomType, 0, kLongestList));
        if (!r || feature == 0)
            return false;
        const auto* atoms = static_cast<const std::uint32_t*>(propertyValue_(r.get()));
        const auto* end = atoms + std::max(propertyLength_(r.get()) / 4, 0);
        return std::find(atoms, end, feature) != end;
    }

    // _NET_WM_MOVERESIZE for `window` with `action`, sent to its root as the
    // window manager expects it. The pointer is let go first (the press
    // holds it for the window) so that the window manager can take it.
    // Whether the window manager of the screen of `window` serves
    // _NET_WM_MOVERESIZE.
    bool servesMoveResize(std::uint32_t window) const {
        const std::uint32_t root = rootOf(window);
        return root != 0 && supports(root, atom("_NET_WM_MOVERESIZE"));
    }

    bool moveResize(std::uint32_t window, QPoint pointer, std::uint32_t action) const {
        const std::uint32_t root = rootOf(window);
        const std::uint32_t request = atom("_NET_WM_MOVERESIZE");
        if (root == 0 || !supports(root, request))
            return false;
        ClientMessage m{};
        m.responseType = kClientMessage;
        m.format = 32;
        m.window = window;
        m.type = request;
        m.data[0] = static_cast<std::uint32_t>(pointer.x());
        m.data[1] = static_cast<std::uint32_t>(pointer.y());
        m.data[2] = action;
        m.data[3] = kLeftButton;
        m.data[4] = kFromProgram;
        if (action == kMove)
            ungrabPointer_(connection_, kCurrentTime);
        sendEvent_(connection_, 0, root, kSubstructureNotify | kSubstructureRedirect,
                   reinterpret_cast<const char*>(&m));
        flush_(connection_);
        return true;
    }

private:
    using Connection = void*;
    using Window = std::uint32_t;
    template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

    // One of the library's functions, of type F.
    template <class F> class Call;
    template <class R, class... A> class Call<R(A...)> {
    public:
        Call(const XcbLibrary& library, const char* name) : f_(library.find<R (*)(A...)>(name)) {}
        explicit operator bool() const { return f_ != nullptr; }
        R operator()(A... a) const { return f_(a...); }

    private:
        R (*f_)(A...);
    };
    template <class T> using ReplyCall = Call<T*(Connection, Cookie, void**)>;

    // The answer to a request; a failed request's error is released here
    // rather than left for the application's event queue.
    template <class T> Reply<T> reply(const ReplyCall<T>& call, Cookie cookie) const {
        void* error = nullptr;
        Reply<T> r(call(connection_, cookie, &error), &std::free);
        std::free(error);
        return r;
    }

    const XcbLibrary library_;
    Connection connection_ = nullptr;
    const Call<Cookie(Connection, Window)> getGeometry_{library_, "xcb_get_geometry"};
    const ReplyCall<GeometryReply> geometryReply_{library_, "xcb_get_geometry_reply"};
    const Call<Cookie(Connection, Window, Window, std::int16_t, std::int16_t)> translate_{
        library_, "xcb_translate_coordinates"};
    const ReplyCall<TranslateReply> translateReply_{library_, "xcb_translate_coordinates_reply"};
    const Call<Cookie(Connection, std::uint8_t, std::uint16_t, const char*)> internAtom_{
        library_, "xcb_intern_atom"};
    const ReplyCall<AtomReply> atomReply_{library_, "xcb_intern_atom_reply"};
    const Call<Cookie(Connection, std::uint8_t, Window, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t)>
        getProperty_{library_, "xcb_get_property"};
    const ReplyCall<PropertyReply> propertyReply_{library_, "xcb_get_property_reply"};
    const Call<void*(const PropertyReply*)> propertyValue_{library_, "xcb_get_property_value"};
    const Call<int(const PropertyReply*)> propertyLength_{library_,
                                                          "xcb_get_property_value_length"};
    const Call<Cookie(Connection, std::uint8_t, Window, std::uint32_t, const char*)> sendEvent_{
        library_, "xcb_send_event"};
    const Call<Cookie(Connection, std::uint32_t)> ungrabPointer_{library_, "xcb_ungrab_pointer"};
    const Call<int(Connection)> flush_{library_, "xcb_flush"};
    const Call<Cookie(Connection, Window)> queryPointer_{library_, "xcb_query_pointer"};
    const ReplyCall<PointerReply> pointerReply_{library_, "xcb_query_pointer_reply"};
};

std::uint32_t xWindow(const QWindow& window) {
    return static_cast<std::uint32_t>(window.winId());
}

} // namespace

std::optional<QPoint> windowOriginOnServer(const QWindow& window) {
    const X11 x;
    if (!x)
        return std::nullopt;
    return x.originOf(xWindow(window));
}

bool windowManagerMoves(const QWindow& window) {
    const X11 x;
    return !x || x.servesMoveResize(xWindow(window));
}

bool startWindowManagerMove(QWindow& window, QPoint pointer) {
    const X11 x;
    if (!x)
        return window.startSystemMove();
    return x.moveResize(xWindow(window), pointer, kMove);
}

bool leftButtonDown(const QWindow& window) {
    const X11 x;
    const std::optional<bool> down = x ? x.leftButtonDown(xWindow(window)) : std::nullopt;
    return down.value_or(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
}

void cancelWindowManagerMove(QWindow& window) {
    const X11 x;
    if (x)
        x.moveResize(xWindow(window), QPoint(), kCancel);
}

} // namespace rt
