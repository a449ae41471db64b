#pragma once
// The runtime's check box: a logical value; a click or Space inverts it.

#include "runtime/gui/XbpToggle.h"

namespace rt {

class XbpCheckBox : public XbpToggle {
public:
    XbpCheckBox() : XbpToggle(false) {}
    std::string className() const override { return "XbpCheckBox"; }
    std::vector<std::string> classChain() const override { return {"XbpCheckBox", "XbpIWindow"}; }

protected:
    Value normalised(const Value& x) const override { return x.logical(); }
    Value shownValue(const QAbstractButton& control) const override;
    void showValue(QAbstractButton& control) const override;
    QWidget* makeControl(QWidget* box) override;
};

} // namespace rt
