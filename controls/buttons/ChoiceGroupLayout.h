#pragma once
// The measures of a choice group (check group, radio group): the group's size
// from the measured texts, and the place of each item inside it. Items stand
// in a column (one under the other, `interLinea` apart) or in a row (each in a
// slot as wide as its text plus a gap). No GUI here: the group measures the
// texts and hands the numbers in.

#include "runtime/gui/Geometry.h"

#include <optional>
#include <vector>

namespace controls {

// Added to the text height of a line to make the line height.
inline constexpr double kGroupLineMargin = 4;
// In a row: the gap after each item's measured width.
inline constexpr double kGroupRowGap = 15;
// In a column: room beside the title text, and beside an item's width.
inline constexpr double kGroupTitleMargin = 10;
inline constexpr double kGroupItemMargin = 4;
// Items are this much narrower than the group in a column.
inline constexpr double kGroupItemInset = 8;
// The first item's top stands this much above one line below the group's top.
inline constexpr double kGroupFirstItemRaise = 2;

struct ChoiceGroupMeasures {
    double fontHeight = 0;            // the line height
    double titleWidth = 0;            // the group's title text
    std::vector<double> itemWidths;   // each item as created (box and text)
    std::optional<double> interLinea; // column step; empty: fontHeight + margin
    bool horizontal = false;          // items in a row
    bool groupBox = true;             // a framed box with a title line
};

struct ChoiceGroupShape {
    rt::Size size;
    std::vector<double> slotWidths; // in a row: each item's slot; empty in a column
};

// The group's size. `widthMargin` is added to the content width (the check
// group and the radio group add different margins); a group box is one line
// higher, for its title.
ChoiceGroupShape choiceGroupShape(const ChoiceGroupMeasures& m, double widthMargin);

struct ItemPlace {
    rt::Point pos;
    rt::Size size;
};

// Where the items stand in a group of `groupSize`: the first at x `firstX`,
// one line (two for a group box) below the top, raised a little; in a column
// each lower by the step, as wide as the group less the inset; in a row each
// right of the previous one, as wide as its slot. One line high.
std::vector<ItemPlace> choiceGroupItemPlaces(const ChoiceGroupMeasures& m,
                                             const ChoiceGroupShape& shape, double firstX);

} // namespace controls
