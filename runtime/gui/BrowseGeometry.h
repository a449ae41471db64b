#pragma once
// Where the parts of a browse lie, in the browse's own bottom-left
// coordinates, without any drawing.
//
//   +---------------------------------------+---+
//   | heading (headingHeight)               | v |
//   |   kHeadingGap                         | s |
//   | data area: rows from the top,         | c |
//   |   rowHeight each                      | r |
//   | footing (footingHeight, 0: none)      | o |
//   +---------------------------------------+---+
//   | horizontal scroll bar (when shown)    | c |  c: the corner square
//   +---------------------------------------+---+
//
// Frozen columns stand at the left from x 0 and never scroll; the other
// columns lie in a pane right of them, shifted left by the horizontal
// offset. A frozen column's position is measured in the browse (y = the
// height of the horizontal scroll bar when shown), a scrolling column's in
// its pane (y = 0, the pane starting above the scroll bar). Within a
// column, cell rectangles are {x1, y1, x2, y2} with x2 - x1 the column's
// width: the footing cell at y 0, data rows counted from the data area's top.
// Without a horizontal scroll bar the browse needs
// heading + rows * rowHeight + footing + kHeadingGap units of height.

#include "runtime/gui/Geometry.h"

#include <optional>
#include <vector>

namespace rt {

class BrowseGeometry {
public:
    static constexpr double kHeadingGap = 3;
    static constexpr double kMinColumnWidth = 1;
    static constexpr double kSizingGrip = 3; // units either side of a column edge

    Size size;
    double headingHeight = 0;
    double footingHeight = 0;
    double rowHeight = 1;
    double scrollBarExtent = 0;
    bool hScroll = false;
    bool vScroll = false;
    int frozen = 0;     // leading columns that never scroll
    double hOffset = 0; // horizontal scroll position of the pane
    std::vector<double> widths;

    int colCount() const { return static_cast<int>(widths.size()); }
    double hBarHeight() const { return hScroll ? scrollBarExtent : 0; }
    double vBarWidth() const { return vScroll ? scrollBarExtent : 0; }
    double dataHeight() const;
    int rowCount() const;

    double width(int col) const; // 0 outside the columns
    // Never below kMinColumnWidth.
    void setWidth(int col, double w);
    double frozenWidth() const;
    double scrollingWidth() const; // the columns right of the frozen ones
    double paneWidth() const;      // room for them
    double maxHOffset() const;
    void setHOffset(double offset); // clamped to 0..maxHOffset()
    // Scrolls so that column col is wholly in view when it can be (its left
    // edge first when it is wider than the pane). Answers whether it moved.
    bool scrollToColumn(int col);

    // The column's position as the column reports it (see above).
    Point columnPos(int col) const;
    // The column's left edge in browse coordinates, as drawn.
    double columnX(int col) const;
    double columnHeight() const { return size.h - hBarHeight(); }
    // Cell rectangles within the column's groups.
    Rect dataCellRect(int col, int row) const;
    std::optional<Rect> footingCellRect(int col) const;
    std::optional<Rect> headingCellRect(int col) const;

    Rect vScrollBarRect() const;
    Rect hScrollBarRect() const;
    Rect cornerRect() const;
    // The columns wholly or partly in view, left to right.
    std::vector<int> visibleColumns() const;

    struct Cell {
        int row = 0;
        int col = 0;
    };
    // The data cell under a point of the browse; nullopt outside data rows.
    std::optional<Cell> cellAt(const Point& p) const;
    // The column whose right edge lies within kSizingGrip of a point in the
    // heading; nullopt elsewhere.
    std::optional<int> sizingEdgeAt(const Point& p) const;

private:
    bool inView(int col) const;
};

} // namespace rt
