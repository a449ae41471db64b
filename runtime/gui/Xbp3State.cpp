#include "runtime/gui/Xbp3State.h"

#include <QCheckBox>

#include <array>

namespace rt {

namespace {
// How each state shows, by value.
constexpr std::array<Qt::CheckState, 3> kShown{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

int stateOf(Qt::CheckState s) {
    for (std::size_t i = 0; i < kShown.size(); ++i)
        if (kShown[i] == s)
            return static_cast<int>(i);
    return Xbp3State::STATE_CLEAR;
}

// A tristate box that steps clear -> checked -> undetermined -> clear.
class SteppingCheckBox : public QCheckBox {
public:
    explicit SteppingCheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

protected:
    void nextCheckState() override {
        setCheckState(
            kShown[static_cast<std::size_t>(Xbp3State::nextState(stateOf(checkState())).number())]);
    }
};
} // namespace

Value Xbp3State::nextState(const Value& current) {
    const double n = current.number();
    return n < STATE_UNDETERMINED ? Value(n + 1) : Value(STATE_CLEAR);
}

Value Xbp3State::normalised(const Value& x) const {
    const double n = x.number();
    return n == STATE_CHECKED || n == STATE_UNDETERMINED ? Value(n) : Value(STATE_CLEAR);
}

QWidget* Xbp3State::makeControl(QWidget* box) {
    return new SteppingCheckBox(box);
}

Value Xbp3State::shownValue(const QAbstractButton& control) const {
    return stateOf(static_cast<const QCheckBox&>(control).checkState());
}

void Xbp3State::showValue(QAbstractButton& control) const {
    static_cast<QCheckBox&>(control).setCheckState(
        kShown[static_cast<std::size_t>(editBuffer().number())]);
}

} // namespace rt
