#pragma once
// Arithmetic helpers that never fail: a division that answers 0 for a zero
// divisor, and the test whether a number shows as zero at a given precision.

#include <optional>

namespace services {

// dividend / divisor at full precision; 0 when the divisor equals 0.
double MY_DIVISION(double dividend, double divisor);

// True when `number` rounded to `decimals` places (2 when the argument is
// missing) is zero. Numbers of any size are judged by value, so a number too
// large to be written in twenty places is never "empty".
bool ISEMPTYNUMBER(double number, std::optional<int> decimals = std::nullopt);

} // namespace services
