#include "services/NumberHelpers.h"

#include "runtime/core/Numbers.h"

namespace services {

double MY_DIVISION(double dividend, double divisor) {
    if (divisor == 0) {
        return 0;
    }
    return dividend / divisor;
}

bool ISEMPTYNUMBER(double number, std::optional<int> decimals) {
    // Rounded half away from zero, as the number written with that many
    // decimals would show it; judged by value, whatever its size.
    return rt::Round(number, decimals.value_or(2)) == 0;
}

} // namespace services
