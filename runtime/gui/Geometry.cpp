#include "runtime/gui/Geometry.h"

namespace rt {

namespace {
bool numbers(const Value& v, std::size_t n) {
    if (!v.isArray() || v.array().size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (!v.array()[i].isNumber())
            return false;
    return true;
}
} // namespace

Value toValue(const Point& p) {
    return Value(Array{p.x, p.y});
}
Value toValue(const Size& s) {
    return Value(Array{s.w, s.h});
}
Value toValue(const Rect& r) {
    return Value(Array{r.x1, r.y1, r.x2, r.y2});
}

std::optional<Point> pointFrom(const Value& v) {
    if (!numbers(v, 2))
        return std::nullopt;
    return Point{v.array()[0].number(), v.array()[1].number()};
}
std::optional<Size> sizeFrom(const Value& v) {
    if (!numbers(v, 2))
        return std::nullopt;
    return Size{v.array()[0].number(), v.array()[1].number()};
}
std::optional<Rect> rectFrom(const Value& v) {
    if (!numbers(v, 4))
        return std::nullopt;
    const Array& a = v.array();
    return Rect{a[0].number(), a[1].number(), a[2].number(), a[3].number()};
}

} // namespace rt
