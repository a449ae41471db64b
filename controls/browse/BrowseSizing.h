#pragma once
// The browse's size arithmetic: when the horizontal scroll bar is needed,
// fitting the browse and its dialog to the columns (enlarge), following a
// change of size of the surroundings (reSizing), the cell a refresh moves
// to, and the lock button's place.

#include "runtime/gui/BrowseGeometry.h"
#include "runtime/gui/Geometry.h"

#include <optional>
#include <vector>

namespace controls {

// Whether the columns and the vertical scroll bar need more than the width.
bool browseNeedsHScroll(double vScrollWidth, const std::vector<double>& widths, double browseWidth);

struct EnlargeInput {
    double vScrollWidth = 0;      // widthScrollBar()
    double dialogParentWidth = 0; // the dialog's parent (the desktop for a top-level one)
    rt::Point dialogPos;
    rt::Size dialogSize;
    double drawingAreaWidth = 0; // the dialog's drawing area
    rt::Point browsePos;
    rt::Size browseSize;
    double margin = 0;
    bool fill = false;
    std::vector<double> widths;
    std::vector<bool> canEnlarge; // per column, read only with fill
    std::optional<double> minXDimension;
    std::optional<int> numMaxRow;
    std::optional<double> rowHeight; // nullopt: no first data row
    double headingHeight = 0;
    double footingHeight = 0;
};

struct EnlargeResult {
    rt::Size browseSize;
    std::vector<double> widths;
    rt::Size dialogSize;
};

inline constexpr double kEnlargeRoomReserve = 20;
inline constexpr double kEnlargeDialogExtra = 15; // 5 + 10 right of the browse
inline constexpr double kEnlargeHeightExtra = 3;
inline constexpr double kEnlargeTopExtra = 40;

EnlargeResult enlargeBrowse(const EnlargeInput& in);

struct ResizeInput {
    double vScrollWidth = 0;
    rt::Size oldSize, newSize; // of the surroundings
    rt::Point browsePos;
    rt::Size browseSize;
    double parentHeight = 0;
    std::vector<double> widths;
};

struct ResizeResult {
    rt::Size browseSize;
    std::vector<double> widths;
};

inline constexpr double kResizeTopReserve = 10;

// Only called when the browse may be resized. Column widths never go below
// rt::BrowseGeometry::kMinColumnWidth.
ResizeResult resizeBrowse(const ResizeInput& in);

// The cell {row, column} a refresh moves to: each clamped into 1..count and
// written back; an axis whose count is 0 is left as given (and not applied).
struct RefreshCell {
    int row = 0;
    int col = 0;
    bool rowValid = false;
    bool colValid = false;
};
RefreshCell clampRefreshCell(int row, int col, int rowCount, int colCount);

// The lock button: right below the browse, 1 unit apart (its width then
// follows its caption, MyPushButton::settingDimension).
inline constexpr double kLockButtonWidth = 140;
inline constexpr double kLockButtonHeight = 22;
rt::Point lockButtonPos(const rt::Point& browsePos, double rappWin);
rt::Size lockButtonSize(double rappWin);

} // namespace controls
