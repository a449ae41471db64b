#pragma once
// Positions, sizes and rectangles of the GUI layer. Coordinates count from the
// bottom-left corner of the parent (or of the part itself for rectangles and
// drawing), y grows upward, fractions are allowed.

#include "runtime/core/Value.h"

#include <optional>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double w = 0;
    double h = 0;
    bool operator==(const Size&) const = default;
};

// {x1, y1, x2, y2}: two corners, both included.
struct Rect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const Rect&) const = default;
    // Inside test with every border included.
    bool contains(const Point& p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
};

// Conversions to and from the runtime's arrays {x, y}, {w, h}, {x1, y1, x2, y2}.
Value toValue(const Point& p);
Value toValue(const Size& s);
Value toValue(const Rect& r);
// NIL (or anything that is not an array of numbers of the right length)
// answers std::nullopt; missing numbers count as 0 only when the array is long enough.
std::optional<Point> pointFrom(const Value& v);
std::optional<Size> sizeFrom(const Value& v);
std::optional<Rect> rectFrom(const Value& v);

} // namespace rt
