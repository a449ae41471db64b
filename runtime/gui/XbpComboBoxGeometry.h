#pragma once
// Where the pieces of a combo box lie, apart from Qt. The part's window spans
// the entry field at the top and the list area below it; its position is the
// bottom of the list area. The list area overlaps the entry by 2 units.

#include "runtime/gui/Geometry.h"

namespace rt {

inline constexpr double kComboListOverlap = 2;  // list area over the entry's bottom edge
inline constexpr double kComboEntryPadding = 8; // entry height beyond the font's line
inline constexpr double kComboButtonWidth = 18; // the drop button of types 2 and 3

struct ComboLayout {
    Rect entry;  // in the part's own bottom-left coordinates
    Rect button; // empty for type 1
    Rect list;
};

// The entry height for a font line height: the font alone decides it.
double comboEntryHeight(double lineHeight);
// The pieces of a combo of the given type (1 simple, 2 drop-down, 3
// drop-down list) and size, with the entry height given.
ComboLayout comboLayout(int type, const Size& size, double entryHeight);

} // namespace rt
