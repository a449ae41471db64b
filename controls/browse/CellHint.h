#pragma once
// The browse's cell hint: the text it shows for a cell's value and where it
// goes, as pure arithmetic. Positions are {x, y} from the bottom left.

#include "runtime/core/Value.h"
#include "runtime/gui/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace controls {

// The text of a value as the hint shows it: a date in the runtime's date
// format; a number in the runtime's default number form, leading blanks
// kept, every "." replaced by ","; a text unchanged. Any other value (NIL,
// logical, array, block, object) has no hint.
std::optional<std::string> cellHintText(const rt::Value& v);

struct CellHintInput {
    rt::Point browsePos; // the browse in its parent
    double browseWidth = 0;
    std::vector<double> columnWidths; // every column, frozen ones included
    int colPos = 1;
    int leftColFroz = 0;
    double hScrollOffset = 0; // the horizontal scroll bar's data (0 without one)
    double hScrollHeight = 0; // its height (0 without one)
    bool hScroll = false;
    double columnY = 0;               // the current column's y
    std::optional<double> footingTop; // top of its first footing cell, if any
    double cellTop = 0;               // top of the cell in the data area
    rt::Size textSize;                // " " + trimmed text in the hint's font
};

inline constexpr double kHintExtraWidth = 4;
inline constexpr double kHintExtraHeight = 2;
inline constexpr double kHintLeftInset = 2;
inline constexpr double kHintMinX = 1;

struct CellHintBox {
    rt::Point pos; // in the browse's parent, before adding its desktop origin
    rt::Size size;
};

// The hint's place and size: right of the columns before the current one,
// less the scroll position, its lower edge on the cell's upper edge; pulled
// back inside the browse when it would pass the browse's right edge (the
// comparison is made within the browse, so a browse anywhere in its parent
// keeps the hint over itself), never left of 1 unit into the browse.
CellHintBox placeCellHint(const CellHintInput& in);

// The frame of a hint of size {w, h}: four lines as point pairs.
std::vector<std::pair<rt::Point, rt::Point>> cellHintFrame(const rt::Size& size);

} // namespace controls
