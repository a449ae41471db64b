#include "runtime/gui/Xbp3State.h"

#include <QCheckBox>

namespace rt {

Value Xbp3State::nextState(const Value& current) {
    const double n = current.number();
    return n < STATE_UNDETERMINED ? Value(n + 1) : Value(STATE_CLEAR);
}

Value Xbp3State::normalised(const Value& x) const {
    const double n = x.number();
    return n == STATE_CHECKED || n == STATE_UNDETERMINED ? Value(n) : Value(STATE_CLEAR);
}

QAbstractButton* Xbp3State::makeControl(QWidget* parent) const {
    auto* b = new QCheckBox(parent);
    b->setTristate(true);
    return b;
}

void Xbp3State::showValue(QAbstractButton& control) const {
    static const Qt::CheckState shown[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    static_cast<QCheckBox&>(control).setCheckState(shown[static_cast<int>(editBuffer().number())]);
}

} // namespace rt
