#pragma once
// The runtime's check box: a logical value; a click or Space inverts it.

#include "runtime/gui/XbpToggle.h"

namespace rt {

class XbpCheckBox : public XbpToggle {
    RT_PART_CLASS(XbpCheckBox, XbpToggle)

public:
    XbpCheckBox() : XbpToggle(false) {}

protected:
    Value normalised(const Value& x) const override { return x.logical(); }
    Value shownValue(const QAbstractButton& control) const override;
    void showValue(QAbstractButton& control) const override;
    QWidget* makeControl(QWidget* box) override;
};

} // namespace rt
