#include "runtime/gui/PresParam.h"

#include "runtime/core/ToInt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace rt {

Value toValue(const PresParams& pp) {
    Array a;
    a.reserve(pp.size());
    for (const auto& p : pp)
        a.emplace_back(Array{p.id, p.value});
    return Value(std::move(a));
}

PresParams presParamsFrom(const Value& v) {
    PresParams out;
    if (!v.isArray())
        return out;
    for (const Value& e : v.array()) {
        if (!e.isArray() || e.array().size() < 2 || !e.array()[0].isNumber())
            continue;
        out.push_back({toInt(e.array()[0].number()), e.array()[1]});
    }
    return out;
}

double GraMakeRGBColor(int r, int g, int b) {
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return 16777216.0 + r + 256.0 * g + 65536.0 * b;
}

double GraMakeRGBColor(const Value& rgb) {
    if (!rgb.isArray() || rgb.array().size() < 3)
        return COLOR_DEFAULT;
    const Array& a = rgb.array();
    return GraMakeRGBColor(toInt(a[0].number()), toInt(a[1].number()), toInt(a[2].number()));
}

bool colorToRGB(double color, int& r, int& g, int& b) {
    if (!(color >= 16777216.0) || color > 16777216.0 + 16777215.0)
        return false;
    const long n = static_cast<long>(color) - 16777216L;
    r = static_cast<int>(n & 0xFF);
    g = static_cast<int>((n >> 8) & 0xFF);
    b = static_cast<int>((n >> 16) & 0xFF);
    return true;
}

std::string Font::compoundName() const {
    if (!isSet())
        return "";
    std::string out;
    if (points > 0) {
        std::ostringstream os;
        os << points;
        out = os.str() + ".";
    }
    out += face;
    if (bold)
        out += " Bold";
    if (italic)
        out += " Italic";
    return out;
}

Font Font::fromCompoundName(const std::string& name) {
    Font f;
    std::string rest = name;
    // Leading "points." when the text starts with a number followed by a full stop.
    std::size_t i = 0;
    while (i < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[i])) || rest[i] == '.'))
        ++i;
    if (i > 0) {
        std::size_t dot = rest.rfind('.', i - 1);
        if (dot != std::string::npos && dot > 0) {
            // Read with "." whatever the process locale (the GUI library sets
            // it from the environment: an Italian user's decimal comma).
            std::from_chars(rest.data(), rest.data() + dot, f.points);
            rest = rest.substr(dot + 1);
        }
    }
    auto strip = [&rest](const std::string& suffix) {
        if (rest.size() > suffix.size() &&
            rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) == 0) {
            rest.erase(rest.size() - suffix.size());
            return true;
        }
        return false;
    };
    for (int k = 0; k < 2; ++k) {
        if (strip(" Italic"))
            f.italic = true;
        if (strip(" Bold"))
            f.bold = true;
    }
    f.face = rest;
    return f;
}

Font defaultFont() {
    return Font{9, "Arial"};
}

} // namespace rt
