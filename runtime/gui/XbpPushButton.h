#pragma once
// The runtime's push button: a native part holding a Qt push button that
// shows `caption` ("&" marks the mnemonic, "&&" shows "&"). A click (press and
// release over the button) on an enabled button queues EVENT_ACTIVATE for it,
// which reaches the `activate` callback. Keys do not activate it: Enter and
// Space are left to the program (Tab and Shift+Tab move the focus). The
// button that holds the runtime's focus shows the platform's focus mark, so
// the keyboard user sees which button the program's keys press. The button
// may hold child parts (an icon over its face).

#include "runtime/gui/XbpNativePart.h"

class QPushButton;

namespace rt {

class XbpPushButton : public XbpNativePart {
    RT_PART_CLASS(XbpPushButton, XbpNativePart)

public:
    Value caption; // a text (or NIL: no text)

    // Stores the caption and shows it; true on a created part.
    virtual bool setCaption(const Value& caption);

    // Enter and Space never reach the control; other keys as for any part.
    void keyboard(int nKey) override;
    // Reports a click the control made while handling the event.
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;
    // The focus mark follows the runtime's focus.
    void setInputFocus() override;
    void killInputFocus() override;

    // Shows the face pressed (true) or raised, for a press the control itself
    // does not see (one on a part over the face).
    void setPressedLook(bool pressed);

protected:
    QWidget* makeControl(QWidget* box) override;
    void applyToWidget() override;
    void onPresParamChanged() override;

private:
    bool clicked_ = false; // the control clicked during the current event
};

} // namespace rt
