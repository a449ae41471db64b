#pragma once
// The spin button's arithmetic, apart from Qt: which arrow lies under a
// point, how many repeat steps a held arrow has earned, and the stepped value.

#include "runtime/gui/Geometry.h"

namespace rt {

enum class SpinArrow { None, Up, Down };

// The arrow column is the rightmost arrowWidth units of the part; the up
// arrow is its upper half (the top edge y == h included), the down arrow the
// lower half. Positions count from the bottom left.
SpinArrow spinArrowAt(const Point& pos, const Size& size, double arrowWidth);

// Repeat steps due after the first step when an arrow has been held for
// heldSeconds: none before delay, then one at delay and one every interval.
int spinRepeatsDue(double heldSeconds, double delay, double interval);

// value moved by n steps (negative: down), kept inside [minimum, maximum].
long long spinStepped(long long value, long long n, long long minimum, long long maximum);

} // namespace rt
