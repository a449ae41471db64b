#pragma once
// The runtime's push button: a part holding a native Qt push button that
// shows `caption` ("&" marks the mnemonic, "&&" shows "&"). A left click (press
// and release over the button) on an enabled button queues EVENT_ACTIVATE for
// it, which reaches the `activate` callback. Keys do not activate it: Enter and
// Space are left to the program (Tab and Shift+Tab move the focus). The
// button may hold child parts (an icon over its face).
//
// The native control never acts on input itself: it takes neither the Qt
// focus nor mouse input; the runtime shows the pressed look while the left
// button is held over it.

#include "runtime/gui/XbpIWindow.h"

class QPushButton;

namespace rt {

class XbpPushButton : public XbpIWindow {
public:
    std::string className() const override { return "XbpPushButton"; }
    std::vector<std::string> classChain() const override { return {"XbpPushButton", "XbpIWindow"}; }

    Value caption;     // a text (or NIL: no text)
    Value tooltipText; // read by the shared tooltip; NIL: none

    // Stores the caption and shows it; true on a created part.
    virtual bool setCaption(const Value& caption);

    bool focusOnClick() const override { return true; }
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

protected:
    QWidget* makeWidget(QWidget* parentWidget) override;
    void applyToWidget() override;
    void onPresParamChanged() override;
    QPushButton* control() const;
};

} // namespace rt
