#pragma once
// What the runtime's check box, radio button and 3-state box share: a native
// part holding a Qt toggle (its indicator of a fixed size, its caption beside
// it) and a value with a data link (DataRef). The platform's reactions come
// from the control itself: a click on the part, or Space typed while it has
// the focus, steps the value (check box: inverts; radio button: selects;
// 3-state box: 0 -> 1 -> 2 -> 0); the part then queues EVENT_SELECTED with the
// new value for itself, whose `selected` callback receives it. A disabled
// part does neither. setData shows a value and runs no callback.

#include "runtime/gui/DataRef.h"
#include "runtime/gui/XbpNativePart.h"

class QAbstractButton;

namespace rt {

class XbpToggle : public XbpNativePart, public DataRef {
    RT_PART_CLASS(XbpToggle, XbpNativePart)

public:
    explicit XbpToggle(Value initial) : value_(std::move(initial)) {}

    // Size of the indicator; a part with autoSize and no caption takes it.
    // Qt's styles draw a 14 x 14 box or circle and need one line more below
    // it: a lower part cuts the indicator's bottom edge off.
    static constexpr Size kIndicatorSize{15, 15};

    // Members read at create. `caption` is the text beside the indicator.
    Value caption;
    bool autoSize = false;

    // Stores the caption and shows it; true on a created part.
    virtual bool setCaption(const Value& caption);

    Value editBuffer() const override { return value_; }

    // Notices a change the control made while handling the event and
    // reports it with EVENT_SELECTED.
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

protected:
    // The control's kind of value for any x.
    virtual Value normalised(const Value& x) const = 0;
    // The value the control shows now.
    virtual Value shownValue(const QAbstractButton& control) const = 0;
    // Shows the value on the control.
    virtual void showValue(QAbstractButton& control) const = 0;
    // Runs after the control changed the value (radio: clears siblings).
    virtual void afterStep() {}

    void setEditBuffer(const Value& v) override;
    void applyToWidget() override;
    void afterCreate() override;
    void onPresParamChanged() override;

    QAbstractButton* button() const;

private:
    Value value_;
};

} // namespace rt
