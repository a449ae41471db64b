#include "runtime/gui/InputFilter.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PartWidget.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace rt {

namespace {

PartWeak pressedPart; // the part under the last left press (for lbClick)
PartWeak rightPressedPart;

PartRef refOf(XbpIWindow* p) {
    if (!p)
        return nullptr;
    return std::dynamic_pointer_cast<XbpIWindow>(p->weak_from_this().lock());
}

Value partPos(QWidget* receiver, XbpIWindow* part, const QPointF& local) {
    QWidget* pw = part->widget();
    QPointF p = local;
    if (pw && receiver != pw)
        p = receiver->mapTo(pw, local.toPoint());
    const double h = pw ? pw->height() : part->currentSize().h;
    return toValue(Point{std::floor(p.x()), h - 1 - std::floor(p.y())});
}

int virtualKey(int k) {
    switch (k) {
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 0x70 + (k - Qt::Key_F1);
    return 0;
}

} // namespace

int InputFilter::keyCode(int k, int mods, const QString& text) {
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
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
    if (int vk = virtualKey(k))
        return KEY_VIRTUAL + vk + (shift ? KEY_SHIFT : 0) + (ctrl ? KEY_CTRL : 0) +
               (alt ? KEY_ALT : 0);
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z)
        return (k - Qt::Key_A) + 1 + (alt ? KEY_ALT : 0);
    if (alt && k >= Qt::Key_A && k <= Qt::Key_Z)
        return KEY_ALT + k;
    if (!text.isEmpty()) {
        const uint cp = text.toUcs4().value(0);
        if (cp >= 32 && cp != 127)
            return static_cast<int>(cp);
    }
    return 0;
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    switch (type) {
    case QEvent::KeyPress: {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        XbpIWindow* part = PartWidget::partOf(w);
        if (!part)
            part = PartWidget::partOf(w->window());
        if (!part)
            return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        const int code = keyCode(ke->key(), static_cast<int>(ke->modifiers()), ke->text());
        if (code == 0)
            return false;
        PostAppEvent(EVENT_KEYBOARD, code, Value(), SetAppFocus());
        return !part->nativeInput();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        XbpIWindow* raw = PartWidget::partOf(w);
        auto part = refOf(raw);
        if (!part)
            return false;
        auto* me = static_cast<QMouseEvent*>(event);
        const Value pos = partPos(w, raw, me->position());
        const bool left = me->button() == Qt::LeftButton;
        const bool right = me->button() == Qt::RightButton;
        if (type == QEvent::MouseButtonPress) {
            if (left) {
                pressedPart = part;
                PostAppEvent(EVENT_LBDOWN, pos, Value(), part);
            } else if (right) {
                rightPressedPart = part;
                PostAppEvent(EVENT_RBDOWN, pos, Value(), part);
            }
        } else if (type == QEvent::MouseButtonRelease) {
            // Without capture the release belongs to the part under the pointer.
            if (!part->capturesMouse()) {
                QWidget* under = QApplication::widgetAt(me->globalPosition().toPoint());
                XbpIWindow* underRaw = under ? PartWidget::partOf(under) : nullptr;
                auto underPart = refOf(underRaw);
                if (!underPart)
                    return !part->nativeInput();
                if (underPart != part) {
                    part = underPart;
                    const Value upos =
                        partPos(under, underRaw, under->mapFromGlobal(me->globalPosition()));
                    if (left) {
                        PostAppEvent(EVENT_LBUP, upos, Value(), part);
                        pressedPart.reset();
                    } else if (right) {
                        PostAppEvent(EVENT_RBUP, upos, Value(), part);
                        rightPressedPart.reset();
                    }
                    return true;
                }
            }
            // A click needs the release over the pressed part itself.
            QWidget* pw = raw->widget();
            const bool over =
                pw && pw->rect().contains(pw->mapFromGlobal(me->globalPosition()).toPoint());
            if (left) {
                PostAppEvent(EVENT_LBUP, pos, Value(), part);
                if (over && pressedPart.lock() == part)
                    PostAppEvent(EVENT_LBCLICK, pos, Value(), part);
                pressedPart.reset();
            } else if (right) {
                PostAppEvent(EVENT_RBUP, pos, Value(), part);
                if (over && rightPressedPart.lock() == part)
                    PostAppEvent(EVENT_RBCLICK, pos, Value(), part);
                rightPressedPart.reset();
            }
        } else if (left) {
            PostAppEvent(EVENT_LBDBLCLICK, pos, Value(), part);
        }
        return !part->nativeInput();
    }
    case QEvent::Enter:
    case QEvent::Leave: {
        auto* pw = dynamic_cast<PartWidget*>(watched);
        if (!pw)
            return false;
        auto part = refOf(pw->part());
        if (!part || !part->trackPointer())
            return false;
        if (type == QEvent::Enter) {
            auto* ee = static_cast<QEnterEvent*>(event);
            part->dispatch(Cb::Enter, partPos(pw, part.get(), ee->position()));
        } else {
            part->dispatch(Cb::Leave);
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace rt
