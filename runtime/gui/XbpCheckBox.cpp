#include "runtime/gui/XbpCheckBox.h"

#include <QCheckBox>

namespace rt {

QAbstractButton* XbpCheckBox::makeControl(QWidget* parent) const {
    return new QCheckBox(parent);
}

void XbpCheckBox::showValue(QAbstractButton& control) const {
    control.setChecked(editBuffer().logical());
}

} // namespace rt
