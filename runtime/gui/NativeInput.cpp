#include "runtime/gui/NativeInput.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <map>
#include <vector>

namespace rt {

namespace {

struct ScopeEntry {
    const XbpIWindow* part;
    NativeInputRef input;
};

struct Guard {
    XbpIWindow* part;
    bool ignored = false;
};

struct NativeState {
    std::vector<ScopeEntry> scopes; // innermost last
    PartWeak takenTarget;           // the record AppEvent took last
    NativeInputRef taken;
    std::vector<Guard*> guards;          // re-deliveries in progress, innermost last
    std::map<int, PartWeak> pressedKeys; // Qt key -> the part whose control got the press
};

NativeState& nativeState() {
    static NativeState s;
    return s;
}

// The special keys: Qt's key and the Windows virtual-key code (F1..F12 apart).
struct VirtualKey {
    int qt;
    int vk;
};
constexpr VirtualKey kVirtualKeys[] = {
    {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},   {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},   {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E},
};
constexpr int kVkF1 = 0x70;
constexpr int kFunctionKeys = 12;

} // namespace

void postInput(int nEvent, const Value& mp1, const PartRef& target, bool toFocusOwner,
               NativeInputRef native) {
    AppEventRecord r;
    r.nEvent = nEvent;
    r.mp1 = mp1;
    r.target = target;
    r.hasTarget = target != nullptr || toFocusOwner;
    r.toFocusOwner = toFocusOwner;
    r.native = std::move(native);
    appendAppEvent(std::move(r));
}

PartRef inputTarget(const AppEventRecord& r) {
    if (!r.toFocusOwner)
        return r.target.lock();
    if (r.native && r.native->event && r.native->event->type() == QEvent::KeyRelease) {
        const int key = static_cast<const QKeyEvent*>(r.native->event.get())->key();
        auto& pressed = nativeState().pressedKeys;
        if (auto it = pressed.find(key); it != pressed.end()) {
            auto part = it->second.lock();
            pressed.erase(it);
            if (part && part->isCreated())
                return part;
        }
    }
    return SetAppFocus();
}

NativeInputScope::NativeInputScope(const XbpIWindow* part, NativeInputRef in) {
    nativeState().scopes.push_back({part, std::move(in)});
}

NativeInputScope::~NativeInputScope() {
    nativeState().scopes.pop_back();
}

void noteTakenInput(const PartRef& target, NativeInputRef in) {
    nativeState().takenTarget = target;
    nativeState().taken = std::move(in);
}

const NativeInput* currentNativeInput(const XbpIWindow* part, int nEvent) {
    auto& st = nativeState();
    if (!st.scopes.empty()) {
        const ScopeEntry& top = st.scopes.back();
        if (top.part == part && top.input && top.input->nEvent == nEvent)
            return top.input.get();
        return nullptr;
    }
    if (st.taken && st.taken->nEvent == nEvent && st.takenTarget.lock().get() == part)
        return st.taken.get();
    return nullptr;
}

bool insideControl(const QWidget* box, const QWidget* w) {
    if (!box || !w || w == box)
        return false;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p == box)
            return true;
        if (p->isWindow() && p->windowType() != Qt::Popup)
            return false;
    }
    return false;
}

bool redelivering() {
    return !nativeState().guards.empty();
}

bool redeliveryEats(QWidget* receiver, QEvent* event) {
    auto& st = nativeState();
    if (st.guards.empty() || event->spontaneous())
        return false;
    Guard* g = st.guards.back();
    if (insideControl(g->part->widget(), receiver))
        return false;
    // The control let it climb to the box: the native reaction beyond the
    // control (a dialog's default button, Escape closing) never happens.
    event->accept();
    if (event->type() != QEvent::ShortcutOverride)
        g->ignored = true;
    return true;
}

bool deliverToControl(XbpIWindow& part, QWidget* receiver, const QEvent& ev) {
    if (!receiver || !insideControl(part.widget(), receiver))
        return false;
    std::unique_ptr<QEvent> copy(ev.clone());
    copy->setAccepted(true);
    Guard g{&part};
    auto& guards = nativeState().guards;
    guards.push_back(&g);
    struct Pop {
        std::vector<Guard*>& v;
        ~Pop() { v.pop_back(); }
    } pop{guards};
    QCoreApplication::sendEvent(receiver, copy.get());
    return !g.ignored && copy->isAccepted();
}

void noteKeyPressDelivered(int qtKey, const PartRef& part) {
    nativeState().pressedKeys[qtKey] = part;
}

int virtualKeyOf(int qtKey) {
    for (const auto& k : kVirtualKeys)
        if (k.qt == qtKey)
            return k.vk;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return kVkF1 + (qtKey - Qt::Key_F1);
    return 0;
}

int qtKeyOfVirtual(int vk) {
    for (const auto& k : kVirtualKeys)
        if (k.vk == vk)
            return k.qt;
    if (vk >= kVkF1 && vk < kVkF1 + kFunctionKeys)
        return Qt::Key_F1 + (vk - kVkF1);
    return 0;
}

std::unique_ptr<QKeyEvent> keyEventFor(int code) {
    if (code <= 0)
        return nullptr;
    if (const char32_t cp = keyChar(code); code >= KEY_TEXT && cp) {
        const QString text = QString::fromUcs4(&cp, 1);
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    }
    Qt::KeyboardModifiers mods;
    int c = code;
    if (c >= KEY_CTRL) {
        mods |= Qt::ControlModifier;
        c -= KEY_CTRL;
    }
    if (c >= KEY_ALT) {
        mods |= Qt::AltModifier;
        c -= KEY_ALT;
    }
    if (c >= KEY_SHIFT) {
        mods |= Qt::ShiftModifier;
        c -= KEY_SHIFT;
    }
    int key = 0;
    QString text;
    constexpr int kCtrlLetters = 26;
    if (c >= KEY_VIRTUAL) {
        key = qtKeyOfVirtual(c - KEY_VIRTUAL);
    } else if (c == KEY_TAB) {
        key = (mods & Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab;
    } else if (c == KEY_ENTER) {
        key = Qt::Key_Return;
    } else if (c == KEY_ESC) {
        key = Qt::Key_Escape;
    } else if (c == KEY_BACKSPACE) {
        key = Qt::Key_Backspace;
    } else if (c >= 1 && c <= kCtrlLetters && mods == Qt::NoModifier) {
        key = Qt::Key_A + c - 1;
        mods |= Qt::ControlModifier;
    } else if (c >= KEY_SPACE) {
        const char32_t cp = static_cast<char32_t>(c);
        text = QString::fromUcs4(&cp, 1);
        const QString up = text.toUpper();
        // Qt's key codes of Latin-1 characters are their upper-case code points.
        constexpr char16_t kLatin1End = 0x100;
        key = Qt::Key_unknown;
        if (up.size() == 1 && up[0].unicode() < kLatin1End)
            key = up[0].unicode();
        if (mods & Qt::AltModifier)
            text.clear();
    }
    if (key == 0)
        return nullptr;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, mods, text);
}

} // namespace rt
