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
    Value stepped(const Value& current) const override { return !current.logical(); }
    QAbstractButton* makeControl(QWidget* parent) const override;
    void showValue(QAbstractButton& control) const override;
};

} // namespace rt
