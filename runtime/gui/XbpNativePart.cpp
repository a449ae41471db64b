#include "runtime/gui/XbpNativePart.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/NativeInput.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/PartWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace rt {

namespace {

// No widget of a control takes Qt's focus or a drop on its own.
void quietTree(QWidget* control) {
    control->setFocusPolicy(Qt::NoFocus);
    control->setAcceptDrops(false);
    for (QWidget* w : control->findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
        w->setAcceptDrops(false);
    }
}

} // namespace

QWidget* XbpNativePart::makeWidget(QWidget* parentWidget) {
    auto* box = static_cast<PartWidget*>(XbpIWindow::makeWidget(parentWidget));
    control_ = makeControl(box);
    if (control_) {
        quietTree(control_);
        box->setFocusProxy(control_);
        box->setFill(control_);
    }
    return box;
}

void XbpNativePart::destroy() {
    XbpIWindow::destroy();
    control_ = nullptr; // deleted with the box
    pressDelivered_ = false;
}

QWidget* XbpNativePart::keyTarget() const {
    QWidget* box = widget();
    if (QWidget* popup = QApplication::activePopupWidget(); popup && insideControl(box, popup))
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* f = QApplication::focusWidget(); f && insideControl(box, f))
        return f;
    return control_;
}

bool XbpNativePart::deliverKey(const QEvent& keyPress) {
    const auto& ke = static_cast<const QKeyEvent&>(keyPress);
    // The control may claim the key first (a combo's popup chooses on Return
    // while handling the override); its target is worked out again after it.
    const QKeyEvent so(QEvent::ShortcutOverride, ke.key(), ke.modifiers(), ke.text(),
                       ke.isAutoRepeat(), static_cast<quint16>(ke.count()));
    deliverToControl(*this, keyTarget(), so);
    if (!control_)
        return false;
    const bool accepted = deliverToControl(*this, keyTarget(), ke);
    noteKeyPressDelivered(ke.key(), self());
    return accepted;
}

bool XbpNativePart::sendKeyToControl(int nKey) {
    auto ev = keyEventFor(nKey);
    return ev && control_ && deliverKey(*ev);
}

void XbpNativePart::keyboard(int nKey) {
    if (nKey == KEY_TAB || nKey == KEY_SHIFT_TAB || nKey == 0 || !control_) {
        XbpIWindow::keyboard(nKey); // traversal (Tab) or nothing
        return;
    }
    const NativeInput* in = currentNativeInput(this, EVENT_KEYBOARD);
    bool accepted = false;
    if (in && in->keyCode == nKey) {
        accepted = deliverKey(*in->event);
    } else if (auto ev = keyEventFor(nKey)) {
        accepted = deliverKey(*ev);
    }
    if (!accepted)
        dispatchAppEvent(EVENT_KEYBOARD, nKey, Value(), nullptr, false);
    runSlot(Cb::Keyboard, nKey);
}

void XbpNativePart::deliverPointer(int nEvent) {
    const NativeInput* in = currentNativeInput(this, nEvent);
    if (in && in->receiver)
        deliverToControl(*this, in->receiver, *in->event);
}

void XbpNativePart::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    if (nEvent == EVENT_NATIVEINPUT) {
        deliverNativeOnly();
        return;
    }
    auto keep = weak_from_this().lock();
    XbpIWindow::handleEvent(nEvent, mp1, mp2);
    if (nEvent != EVENT_LBDOWN || !isCreated())
        return;
    // The control sees the press only when lbDown reached the base and the
    // part holds the focus after the focus protocol (a refused change keeps
    // the press from the control).
    pressDelivered_ = false;
    if (!impl().lbDownReached || !pressReachesControl())
        return;
    pressDelivered_ = true;
    deliverPointer(EVENT_LBDOWN);
}

bool XbpNativePart::pressReachesControl() {
    return !focusOnClick() || SetAppFocus().get() == this;
}

void XbpNativePart::deliverNativeOnly() {
    const NativeInput* in = currentNativeInput(this, EVENT_NATIVEINPUT);
    if (!in || !control_)
        return;
    switch (in->event->type()) {
    case QEvent::MouseMove: {
        const auto* me = static_cast<const QMouseEvent*>(in->event.get());
        if (me->buttons() == Qt::NoButton || pressDelivered_)
            deliverToControl(*this, in->receiver, *in->event);
        break;
    }
    case QEvent::Wheel:
        deliverToControl(*this, in->receiver, *in->event);
        break;
    default: // key releases, key presses without a runtime code, pre-edit text
        deliverToControl(*this, keyTarget(), *in->event);
        break;
    }
}

void XbpNativePart::lbUp(const Point& pos) {
    if (pressDelivered_) {
        pressDelivered_ = false;
        deliverPointer(EVENT_LBUP);
    }
    XbpIWindow::lbUp(pos);
}

void XbpNativePart::lbDblClick(const Point& pos) {
    // Qt's double click stands for the second press of the pair.
    if (pressReachesControl()) {
        pressDelivered_ = true;
        deliverPointer(EVENT_LBDBLCLICK);
    }
    XbpIWindow::lbDblClick(pos);
}

void XbpNativePart::rbDown(const Point& pos) {
    deliverPointer(EVENT_RBDOWN);
    XbpIWindow::rbDown(pos);
}

void XbpNativePart::rbUp(const Point& pos) {
    deliverPointer(EVENT_RBUP);
    XbpIWindow::rbUp(pos);
}

} // namespace rt
