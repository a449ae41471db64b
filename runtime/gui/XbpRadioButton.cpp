#include "runtime/gui/XbpRadioButton.h"

#include <QRadioButton>

namespace rt {

namespace {
// A radio button that a click selects and never clears; which others clear is
// the runtime's business, so it is not exclusive on its own.
class SelectingRadioButton : public QRadioButton {
public:
    explicit SelectingRadioButton(QWidget* parent) : QRadioButton(parent) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};
} // namespace

QWidget* XbpRadioButton::makeControl(QWidget* box) {
    return new SelectingRadioButton(box);
}

Value XbpRadioButton::shownValue(const QAbstractButton& control) const {
    return control.isChecked();
}

void XbpRadioButton::showValue(QAbstractButton& control) const {
    control.setChecked(editBuffer().logical());
}

void XbpRadioButton::afterStep() {
    PartRef p = parent();
    if (!p || !editBuffer().logical())
        return;
    for (const PartRef& sibling : p->childList())
        if (auto radio = std::dynamic_pointer_cast<XbpRadioButton>(sibling);
            radio && radio.get() != this && radio->editBuffer().logical())
            radio->setData(false);
}

} // namespace rt
