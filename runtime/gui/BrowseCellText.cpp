#include "runtime/gui/BrowseCellText.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr int kIntegerPlaces = 10;
constexpr int kMaxDecimals = 8;
constexpr double kDecimalTolerance = 1e-9;
} // namespace

std::string defaultNumberText(double n) {
    int dec = 0;
    while (dec < kMaxDecimals) {
        const double scaled = n * std::pow(10.0, dec);
        if (std::abs(scaled - std::round(scaled)) <
            kDecimalTolerance * std::max(1.0, std::abs(scaled)))
            break;
        ++dec;
    }
    return Str(n, kIntegerPlaces + (dec > 0 ? dec + 1 : 0), dec);
}

std::string browseCellText(const Value& v) {
    if (v.isText())
        return v.text();
    if (v.isNumber())
        return defaultNumberText(v.number());
    if (v.isDate())
        return DToC(v.date());
    if (v.isLogical())
        return v.logical() ? "T" : "F";
    return {};
}

} // namespace rt
