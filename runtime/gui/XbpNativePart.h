#pragma once
// A part that shows a native Qt control (push button, entry field, list,
// combo box, ...): a box widget of the runtime with the control inside.
//
// HOW TO WRITE A NEW NATIVE PART (the recipe)
//  1. Derive from XbpNativePart; name it after the runtime class (XbpSLE).
//     Put RT_PART_CLASS(XbpSLE, XbpNativePart) first in the class body.
//  2. Override makeControl(box): build the Qt control as a child of `box`
//     and answer it. Connect no Qt signal that changes runtime state on its
//     own; read the control's state from the callbacks instead.
//  3. Keep the part's state in members (caption, value, ...), apply it to
//     control() in applyToWidget() / afterCreate(), and store it when the
//     part is not created yet (setters answer false then).
//  4. Input needs no code: the layer queues every key, click, move and wheel
//     of the control; the runtime dispatches it to the part's callback
//     (keyboard, lbDown, ...); the override runs first; the base callback of
//     this class hands the original Qt event to the control (guarded
//     re-delivery). An override that never calls the base keeps the control
//     from acting; one that calls the base with another key code makes the
//     control see that key instead (0: nothing). Tab / Shift+Tab are the
//     runtime's focus traversal and never reach the control.
//  5. A key the control ignores (Enter in a line edit) goes once to the
//     application's default handling (SetAppEvent blocks), never up the Qt
//     widget chain. Program code that wants the control to act on a key
//     calls sendKeyToControl(code).
//  6. Focus: SetAppFocus decides; Qt's focus follows onto the control (the
//     box's focus proxy). Every widget of the control is Qt::NoFocus and
//     accepts no drops. A click on an unfocused part runs lbDown, then the
//     focus protocol, and the control sees the press only when the part got
//     the focus (focusOnClick() true, the default here).
//  7. Native results the runtime must hear of (a button clicked, a row
//     chosen) are posted with PostAppEvent(EVENT_..., value, NIL, self())
//     from the callback that caused them, so the slots run in queue order.
//  8. Tests: drive the part with QTest keys and clicks on control(), then
//     processAppEvents(); never call the callbacks directly.

#include "runtime/gui/XbpIWindow.h"

class QEvent;

namespace rt {

class XbpNativePart : public XbpIWindow {
    RT_PART_CLASS(XbpNativePart, XbpIWindow)

public:
    // The Qt control (nullptr before create and after destroy).
    QWidget* control() const { return control_; }
    template <class W> W* controlAs() const { return qobject_cast<W*>(control_); }

    bool hostsNativeControl() const override { return true; }
    bool focusOnClick() const override { return true; }
    bool capturesMouse() const override { return true; }

    // Delivers the event and, after a press, hands the press to the control
    // once the focus protocol has run; EVENT_NATIVEINPUT (releases, moves,
    // wheel, pre-edit) goes to the control without a callback.
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

    // Base callbacks: the control's native action, then the slot.
    void keyboard(int nKey) override;
    void lbUp(const Point& pos) override;
    void lbDblClick(const Point& pos) override;
    void rbDown(const Point& pos) override;
    void rbUp(const Point& pos) override;

    // Makes the control act on a runtime key code (a synthesised key event);
    // answers false when the control ignored it or there is no control.
    bool sendKeyToControl(int nKey);

    void destroy() override;

protected:
    // Builds the Qt control as a child of box and answers it.
    virtual QWidget* makeControl(QWidget* box) = 0;
    // The widget keys go to now: the focused widget inside the control (an
    // open popup's included), else the control.
    virtual QWidget* keyTarget() const;
    // After lbDown (and the focus protocol of a part that takes the focus on
    // a click): whether the press goes on to the control. The default: the
    // part must hold the focus when it takes it on a click (a refused change
    // keeps the press from the control).
    virtual bool pressReachesControl();

    QWidget* makeWidget(QWidget* parentWidget) override;

private:
    // Re-delivers a key press (its shortcut override first); false: ignored.
    bool deliverKey(const QEvent& keyPress);
    // The control gets the mouse event it came with, if any.
    void deliverPointer(int nEvent);
    void deliverNativeOnly();

    QWidget* control_ = nullptr;
    bool pressDelivered_ = false; // the control saw the press of the current click
};

} // namespace rt
