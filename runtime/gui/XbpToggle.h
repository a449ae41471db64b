#pragma once
// What the runtime's check box, radio button and 3-state box share: a part
// holding a native Qt toggle (its indicator of a fixed size, its caption
// beside it), a value shown by the control, a data link, and the platform's
// reactions: a left click on the part, or Space typed while it has the focus,
// steps the value (check box: inverts; radio button: selects; 3-state box:
// 0 -> 1 -> 2 -> 0) and queues EVENT_SELECTED with the new value for the part,
// whose `selected` callback then receives it. A disabled part does neither.
//
// The native control never acts on input itself: it takes neither the Qt
// focus nor mouse input; the runtime changes its state through its API when
// it dispatches the click or the key.

#include "runtime/gui/XbpIWindow.h"

class QAbstractButton;

namespace rt {

class XbpToggle : public XbpIWindow {
public:
    explicit XbpToggle(Value initial) : value_(std::move(initial)) {}
    std::string className() const override { return "XbpToggle"; }

    // Size of the indicator; a part with autoSize and no caption takes it.
    static constexpr Size INDICATOR_SIZE{15, 13};

    // Members read at create. `caption` is the text beside the indicator.
    Value caption;
    bool autoSize = false;
    // The data link: a block called with NIL to read the linked value and
    // with a value to write it.
    Value dataLink;

    // Stores the caption and shows it; true on a created part.
    virtual bool setCaption(const Value& caption);

    // The value the control shows.
    virtual Value editBuffer() const { return value_; }
    // Shows x (brought to the control's kind of value); without a value (NIL)
    // reads it through the data link first (nothing changes without a link).
    // Runs no callback. Answers the value shown.
    virtual Value setData(const Value& x = Value());
    // Hands editBuffer() to the data link; answers the value.
    virtual Value getData();

    bool focusOnClick() const override { return true; }
    // Space on an enabled part steps the value; Tab / Shift+Tab move the
    // focus; then the slot.
    void keyboard(int nKey) override;
    // A click (press and release over the part) steps the value of an enabled
    // part after the lbClick callback, whatever an override of it does.
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

protected:
    // The control's kind of value for any x.
    virtual Value normalised(const Value& x) const = 0;
    // The value a click or Space gives.
    virtual Value stepped(const Value& current) const = 0;
    // Runs after a click or Space changed the value (radio: clears siblings).
    virtual void afterStep() {}
    // Makes the native control inside the part's widget.
    virtual QAbstractButton* makeControl(QWidget* parent) const = 0;
    // Shows the value on the native control.
    virtual void showValue(QAbstractButton& control) const = 0;

    QWidget* makeWidget(QWidget* parentWidget) override;
    void applyToWidget() override;
    void afterCreate() override;
    void onPresParamChanged() override;

    QAbstractButton* control() const;

private:
    void step();
    Value value_;
};

} // namespace rt
