#include "runtime/gui/XbpSpinButtonArithmetic.h"

#include <algorithm>
#include <cmath>

namespace rt {

SpinArrow spinArrowAt(const Point& pos, const Size& size, double arrowWidth) {
    if (pos.x < size.w - arrowWidth || pos.x > size.w || pos.y < 0 || pos.y > size.h)
        return SpinArrow::None;
    return pos.y >= size.h / 2 ? SpinArrow::Up : SpinArrow::Down;
}

int spinRepeatsDue(double heldSeconds, double delay, double interval) {
    // A tolerance far below a clock tick keeps 0.45 s from reading as 0.4499.
    constexpr double kTolerance = 1e-9;
    if (heldSeconds + kTolerance < delay || interval <= 0)
        return 0;
    return 1 + static_cast<int>(std::floor((heldSeconds - delay) / interval + kTolerance));
}

long long spinStepped(long long value, long long n, long long minimum, long long maximum) {
    if (maximum < minimum)
        std::swap(minimum, maximum);
    return std::clamp(value + n, minimum, maximum);
}

} // namespace rt
