#pragma once
// Presentation parameters, colour numbers and fonts.

#include "runtime/core/Value.h"

#include <string>
#include <vector>

namespace rt {

// Presentation-parameter ids.
inline constexpr int PP_FOREGROUND = 2;
inline constexpr int PP_BACKGROUND = 4;
inline constexpr int PP_DISABLED_FOREGROUND = 10;
inline constexpr int PP_DISABLED_BACKGROUND = 12;
inline constexpr int PP_FONT = 15; // a font compound name "11.Arial"

// One {id, value} pair. A list keeps the pairs in the order given, repeats
// included; for a repeated id the last pair is the one shown.
struct PresParamPair {
    int id = 0;
    Value value;
    bool operator==(const PresParamPair& o) const { return id == o.id && value == o.value; }
};
using PresParams = std::vector<PresParamPair>;

// To and from the runtime's array form {{id, value}, ...}. Entries that are
// not two-element arrays with a numeric id are skipped.
Value toValue(const PresParams& pp);
PresParams presParamsFrom(const Value& v);

// Colour numbers: 16777216 + r + 256 g + 65536 b (each part clamped to 0..255).
// COLOR_GROUND (-2.0) stands for the ground the part stands on (its parent's
// background); COLOR_DEFAULT (-1.0) for the part's own default.
inline constexpr double COLOR_DEFAULT = -1.0;
inline constexpr double COLOR_GROUND = -2.0;
double GraMakeRGBColor(int r, int g, int b);
double GraMakeRGBColor(const Value& rgb); // {r, g, b}; anything else answers COLOR_DEFAULT
// The {r, g, b} of a colour number; false for the special values.
bool colorToRGB(double color, int& r, int& g, int& b);

// A font: point size and face name; the compound name is "11.Arial"
// (points, full stop, face; a fractional size keeps its fraction).
struct Font {
    double points = 0; // 0: no font set (the part's default)
    std::string face;
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
    bool isSet() const { return points > 0 || !face.empty(); }
    std::string compoundName() const; // "" when not set
    // "11.Arial", "8.Tahoma Bold", "Arial" (no size: 0); "" answers an unset font.
    static Font fromCompoundName(const std::string& name);
};

// The font of a part without any font of its own.
Font defaultFont();

} // namespace rt
