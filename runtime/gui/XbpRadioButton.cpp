#include "runtime/gui/XbpRadioButton.h"

#include <QRadioButton>

namespace rt {

void XbpRadioButton::afterStep() {
    PartRef p = parent();
    if (!p)
        return;
    for (const PartRef& sibling : p->childList())
        if (auto radio = std::dynamic_pointer_cast<XbpRadioButton>(sibling);
            radio && radio.get() != this && radio->editBuffer().logical())
            radio->setData(false);
}

QAbstractButton* XbpRadioButton::makeControl(QWidget* parent) const {
    auto* b = new QRadioButton(parent);
    b->setAutoExclusive(false); // the runtime decides which buttons clear
    return b;
}

void XbpRadioButton::showValue(QAbstractButton& control) const {
    control.setChecked(editBuffer().logical());
}

} // namespace rt
