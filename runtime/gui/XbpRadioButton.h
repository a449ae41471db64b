#pragma once
// The runtime's radio button: a logical value; a click or Space selects it
// (never clears it) and clears the radio buttons beside it (the same
// parent); setData never touches the others.

#include "runtime/gui/XbpToggle.h"

namespace rt {

class XbpRadioButton : public XbpToggle {
    RT_PART_CLASS(XbpRadioButton, XbpToggle)

public:
    XbpRadioButton() : XbpToggle(false) {}

protected:
    Value normalised(const Value& x) const override { return x.logical(); }
    Value shownValue(const QAbstractButton& control) const override;
    void showValue(QAbstractButton& control) const override;
    void afterStep() override;
    QWidget* makeControl(QWidget* box) override;
};

} // namespace rt
