#include "runtime/gui/XbpCheckBox.h"

#include <QCheckBox>

namespace rt {

QWidget* XbpCheckBox::makeControl(QWidget* box) {
    return new QCheckBox(box);
}

Value XbpCheckBox::shownValue(const QAbstractButton& control) const {
    return control.isChecked();
}

void XbpCheckBox::showValue(QAbstractButton& control) const {
    control.setChecked(editBuffer().logical());
}

} // namespace rt
