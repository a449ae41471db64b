#pragma once
// The runtime's radio button: a logical value; a click or Space selects it
// and clears the radio buttons beside it (the same parent); setData never
// touches the others.

#include "runtime/gui/XbpToggle.h"

namespace rt {

class XbpRadioButton : public XbpToggle {
public:
    XbpRadioButton() : XbpToggle(false) {}
    std::string className() const override { return "XbpRadioButton"; }
    std::vector<std::string> classChain() const override {
        return {"XbpRadioButton", "XbpIWindow"};
    }

protected:
    Value normalised(const Value& x) const override { return x.logical(); }
    Value stepped(const Value&) const override { return true; }
    void afterStep() override;
    QAbstractButton* makeControl(QWidget* parent) const override;
    void showValue(QAbstractButton& control) const override;
};

} // namespace rt
