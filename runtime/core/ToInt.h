#pragma once
// The one conversion of a number a program hands over (a key code, a row, a
// colour component, a position, a handle) to an integer: the whole part, as a
// cast gives it, but defined for every double: a number beyond the type's
// range gives the nearest end of the range, NaN gives 0. Round first where
// the number is to be rounded (toInt(std::floor(v + 0.5))).

#include <concepts>
#include <limits>

namespace rt {

template <std::integral Int = int> constexpr Int toInt(double v) {
    using Limits = std::numeric_limits<Int>;
    if (v != v) // NaN
        return 0;
    if (v <= static_cast<double>(Limits::min()))
        return Limits::min();
    // The largest value rounds up to a power of two for the wide types, so
    // everything below it converts.
    if (v >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Int>(v);
}

} // namespace rt
