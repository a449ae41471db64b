#pragma once
// The runtime's monotonic clock, for intervals (double clicks, latches, the
// screen update's pace, AppEvent's time-out):
// seconds from an arbitrary start, never going back and never wrapping at
// midnight. Tests inject their own.

#include <functional>

namespace rt {

double monotonicSeconds();

using MonotonicClock = std::function<double()>;
// Replaces the clock; an empty function restores the real one.
void setMonotonicClock(MonotonicClock clock);

} // namespace rt
