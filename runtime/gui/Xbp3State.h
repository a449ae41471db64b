#pragma once
// The runtime's 3-state box: the value 0 (clear), 1 (checked) or 2
// (undetermined); a click or Space steps it 0 -> 1 -> 2 -> 0.

#include "runtime/gui/XbpToggle.h"

namespace rt {

class Xbp3State : public XbpToggle {
    RT_PART_CLASS(Xbp3State, XbpToggle)

public:
    Xbp3State() : XbpToggle(STATE_CLEAR) {}

    static constexpr int STATE_CLEAR = 0;
    static constexpr int STATE_CHECKED = 1;
    static constexpr int STATE_UNDETERMINED = 2;
    // The state after `current`: 0 -> 1 -> 2 -> 0.
    static Value nextState(const Value& current);

protected:
    // A number outside 0..2 (or no number) counts as 0.
    Value normalised(const Value& x) const override;
    Value shownValue(const QAbstractButton& control) const override;
    void showValue(QAbstractButton& control) const override;
    QWidget* makeControl(QWidget* box) override;
};

} // namespace rt
