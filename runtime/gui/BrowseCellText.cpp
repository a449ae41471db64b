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
// More than any finite number's integer part and sign.
constexpr int kMaxIntegerPlaces = 310;

int decimalsOfValue(double n) {
    int dec = 0;
    while (dec < kMaxDecimals) {
        const double scaled = n * std::pow(10.0, dec);
        if (std::abs(scaled - std::round(scaled)) <
            kDecimalTolerance * std::max(1.0, std::abs(scaled)))
            break;
        ++dec;
    }
    return dec;
}

} // namespace

std::string defaultNumberText(const Value& v) {
    const double n = v.number();
    const int dec = v.decimals() >= 0 ? v.decimals() : decimalsOfValue(n);
    const int fraction = dec > 0 ? dec + 1 : 0;
    // The default places, or as many as the integer part needs.
    const std::string wide = Str(n, kMaxIntegerPlaces + fraction, dec);
    const std::string text = wide.substr(std::min(wide.find_first_not_of(' '), wide.size()));
    const std::size_t width =
        std::max(static_cast<std::size_t>(kIntegerPlaces + fraction), text.size());
    return std::string(width - text.size(), ' ') + text;
}

std::string browseCellText(const Value& v) {
    if (v.isText())
        return v.text();
    if (v.isNumber())
        return defaultNumberText(v);
    if (v.isDate())
        return DToC(v.date());
    if (v.isLogical())
        return v.logical() ? "T" : "F";
    return {};
}

} // namespace rt
