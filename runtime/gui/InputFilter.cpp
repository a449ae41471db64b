#include "runtime/gui/InputFilter.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/NativeInput.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PartWidget.h"
#include "runtime/gui/PointerEvent.h"
#include "runtime/gui/QtBoundary.h"

#include <QApplication>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace rt {

namespace {

PartWeak pressedPart; // the part under the last left press (for lbClick)
PartWeak rightPressedPart;

PartRef refOf(XbpIWindow* p) {
    if (!p)
        return nullptr;
    return std::dynamic_pointer_cast<XbpIWindow>(p->weak_from_this().lock());
}

// A disabled part takes no clicks: its presses, releases and double clicks
// are eaten, as the platform the programs come from never sends them. The
// part's own state decides, not a library flag of an override.
bool takesClicks(const XbpIWindow& part) {
    return part.XbpIWindow::isEnabled();
}

Value partPos(QWidget* receiver, XbpIWindow* part, const QPointF& local) {
    return pointInPart(receiver, *part, local);
}

} // namespace

int InputFilter::keyCode(int k, int mods, const QString& text) {
    const bool shift = (mods & static_cast<int>(Qt::ShiftModifier)) != 0;
    const bool ctrl = (mods & static_cast<int>(Qt::ControlModifier)) != 0;
    const bool alt = (mods & static_cast<int>(Qt::AltModifier)) != 0;
    int base = 0;
    switch (k) {
    case Qt::Key_Tab:
        base = KEY_TAB;
        break;
    case Qt::Key_Backtab:
        return KEY_SHIFT_TAB + (ctrl ? KEY_CTRL : 0) + (alt ? KEY_ALT : 0);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        base = KEY_ENTER;
        break;
    case Qt::Key_Escape:
        base = KEY_ESC;
        break;
    case Qt::Key_Backspace:
        base = KEY_BACKSPACE;
        break;
    default:
        break;
    }
    if (base)
        return base + (shift ? KEY_SHIFT : 0) + (ctrl ? KEY_CTRL : 0) + (alt ? KEY_ALT : 0);
    if (int vk = virtualKeyOf(k))
        return KEY_VIRTUAL + vk + (shift ? KEY_SHIFT : 0) + (ctrl ? KEY_CTRL : 0) +
               (alt ? KEY_ALT : 0);
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z)
        return (k - Qt::Key_A) + 1 + (alt ? KEY_ALT : 0);
    if (alt && k >= Qt::Key_A && k <= Qt::Key_Z)
        return KEY_ALT + k;
    if (!text.isEmpty()) {
        const int code = charKey(text.toUcs4().value(0));
        if (keyChar(code))
            return code;
    }
    return 0;
}

namespace {

bool isInput(QEvent::Type t) {
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

NativeInputRef keep(const QEvent* e, QWidget* receiver, int nEvent, int keyCode = 0) {
    auto in = std::make_shared<NativeInput>();
    in->event.reset(e->clone());
    in->receiver = receiver;
    in->nEvent = nEvent;
    in->keyCode = keyCode;
    return in;
}

// A key: EVENT_KEYBOARD, or native input for the control when it has no
// runtime code. Either goes to the part that has the focus when the runtime
// dispatches it, so keys typed behind a Tab reach the next field.
void queueKey(const QKeyEvent* ke, QWidget* receiver) {
    const int code = InputFilter::keyCode(ke->key(), static_cast<int>(ke->modifiers()), ke->text());
    if (code == 0) {
        postInput(EVENT_NATIVEINPUT, Value(), nullptr, true, keep(ke, receiver, EVENT_NATIVEINPUT));
        return;
    }
    postInput(EVENT_KEYBOARD, code, nullptr, true, keep(ke, receiver, EVENT_KEYBOARD, code));
}

// Committed text becomes one key a code point; a pre-edit stays native input.
void queueInputMethod(const QInputMethodEvent* ie, QWidget* receiver) {
    for (const char32_t cp : ie->commitString().toUcs4()) {
        const QString text = QString::fromUcs4(&cp, 1);
        const QKeyEvent ke(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        queueKey(&ke, receiver);
    }
    if (!ie->preeditString().isEmpty() || ie->commitString().isEmpty()) {
        const QInputMethodEvent pre(ie->preeditString(), ie->attributes());
        postInput(EVENT_NATIVEINPUT, Value(), nullptr, true,
                  keep(&pre, receiver, EVENT_NATIVEINPUT));
    }
}

// The wheel: the native control's own input, or EVENT_WHEEL for any other
// part (wheelParams).
void queueWheel(const QWheelEvent* we, QWidget* receiver, const PartRef& part) {
    if (part->hostsNativeControl()) {
        postInput(EVENT_NATIVEINPUT, Value(), part, false, keep(we, receiver, EVENT_NATIVEINPUT));
        return;
    }
    if (const auto wheel = wheelParams(*we, receiver, *part))
        PostAppEvent(EVENT_WHEEL, wheel->pos, wheel->turn, part);
}

} // namespace

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!isInput(type))
        return otherEvent(w, event);
    if (redelivering() && !event->spontaneous())
        return redeliveryEats(w, event);
    XbpIWindow* raw = PartWidget::partOf(w);
    const bool keyish = type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                        type == QEvent::ShortcutOverride || type == QEvent::InputMethod;
    if (!raw && keyish)
        raw = PartWidget::partOf(w->window());
    auto part = refOf(raw);
    if (!part)
        return false; // not the runtime's (a message box, a file dialog)
    event->accept();
    switch (type) {
    case QEvent::ShortcutOverride: // claimed: no window shortcut takes the key
    case QEvent::ContextMenu:      // Qt's own, made from a press the runtime handles
        return true;
    case QEvent::KeyPress:
        queueKey(static_cast<QKeyEvent*>(event), w);
        return true;
    case QEvent::KeyRelease:
        postInput(EVENT_NATIVEINPUT, Value(), nullptr, true, keep(event, w, EVENT_NATIVEINPUT));
        return true;
    case QEvent::InputMethod:
        queueInputMethod(static_cast<QInputMethodEvent*>(event), w);
        return true;
    case QEvent::MouseMove:
        if (part->hostsNativeControl())
            postInput(EVENT_NATIVEINPUT, Value(), part, false, keep(event, w, EVENT_NATIVEINPUT));
        return true;
    case QEvent::Wheel:
        queueWheel(static_cast<QWheelEvent*>(event), w, part);
        return true;
    default:
        break;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    const Value pos = partPos(w, raw, me->position());
    const bool left = me->button() == Qt::LeftButton;
    const bool right = me->button() == Qt::RightButton;
    if (!left && !right)
        return true;
    if (type == QEvent::MouseButtonPress) {
        const int ev = left ? EVENT_LBDOWN : EVENT_RBDOWN;
        PartWeak& pressed = left ? pressedPart : rightPressedPart;
        pressed.reset();
        if (!takesClicks(*part))
            return true;
        pressed = part;
        postInput(ev, pos, part, false, keep(event, w, ev));
        return true;
    }
    if (type == QEvent::MouseButtonDblClick) {
        // Qt gives the second press of a double click as the double click
        // alone: its release completes a click as after any press.
        if (left) {
            pressedPart.reset();
            if (!takesClicks(*part))
                return true;
            pressedPart = part;
            postInput(EVENT_LBDBLCLICK, pos, part, false, keep(event, w, EVENT_LBDBLCLICK));
        }
        return true;
    }
    // A release. Without capture it belongs to the part under the pointer.
    const int up = left ? EVENT_LBUP : EVENT_RBUP;
    if (!part->capturesMouse()) {
        QWidget* under = QApplication::widgetAt(me->globalPosition().toPoint());
        XbpIWindow* underRaw = under ? PartWidget::partOf(under) : nullptr;
        auto underPart = refOf(underRaw);
        if (!underPart)
            return true;
        if (underPart != part) {
            const Value upos = partPos(under, underRaw, under->mapFromGlobal(me->globalPosition()));
            if (takesClicks(*underPart))
                postInput(up, upos, underPart, false, nullptr);
            (left ? pressedPart : rightPressedPart).reset();
            return true;
        }
    }
    // A click needs the release over the pressed part itself.
    QWidget* pw = raw->widget();
    const bool over = pw && pw->rect().contains(pw->mapFromGlobal(me->globalPosition()).toPoint());
    PartWeak& pressed = left ? pressedPart : rightPressedPart;
    if (!takesClicks(*part)) {
        pressed.reset();
        return true;
    }
    postInput(up, pos, part, false, keep(event, w, up));
    if (over && pressed.lock() == part)
        postInput(left ? EVENT_LBCLICK : EVENT_RBCLICK, pos, part, false, nullptr);
    pressed.reset();
    return true;
}

bool InputFilter::otherEvent(QWidget* w, QEvent* event) {
    switch (event->type()) {
    case QEvent::Polish:
        // Widgets a native control makes later (views, popups) never take
        // Qt's focus or drops on their own either.
        if (XbpIWindow* raw = PartWidget::partOf(w); raw && insideControl(raw->widget(), w)) {
            w->setFocusPolicy(Qt::NoFocus);
            w->setAcceptDrops(false);
        }
        return false;
    case QEvent::FocusIn:
        // Qt moved its focus by itself (a popup closed, a window came back):
        // it follows the runtime's again once the current event is done.
        if (PartWidget::partOf(w))
            QMetaObject::invokeMethod(qApp, &restoreQtFocus, Qt::QueuedConnection);
        return false;
    case QEvent::Enter:
    case QEvent::Leave: {
        auto* pw = dynamic_cast<PartWidget*>(w);
        if (!pw)
            return false;
        auto part = refOf(pw->part());
        if (!part || !part->trackPointer())
            return false;
        if (event->type() == QEvent::Enter) {
            auto* ee = static_cast<QEnterEvent*>(event);
            const Value pos = partPos(pw, part.get(), ee->position());
            fromQt([&] { part->dispatch(Cb::Enter, pos); });
        } else {
            fromQt([&] { part->dispatch(Cb::Leave); });
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace rt
