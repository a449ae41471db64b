#pragma once
// The cell cursor and row buffer of the runtime's browse part, without any
// drawing: rowPos/colPos, the values of the visible rows, and the moves.
//
// The browse reads only the rows it shows: filling the window evaluates the
// column blocks for at most rowCount() rows. While stable, the source's
// current row is the row shown at rowPos(). Moves by one row that scroll the
// window read the one new row only.

#include "runtime/core/Value.h"
#include "runtime/gui/BrowseSource.h"

#include <functional>
#include <vector>

namespace rt {

// Navigation codes of the browse's navigate(code, data). Code 9 is the step
// one column left; the others are this runtime's.
enum BrowseNav : int {
    NAV_UP = 1,
    NAV_DOWN = 2,
    NAV_PAGEUP = 3,
    NAV_PAGEDOWN = 4,
    NAV_TOP = 5,       // first row of the source
    NAV_BOTTOM = 6,    // last row of the source
    NAV_HOME = 7,      // first column the cursor may take (data: that column)
    NAV_END = 8,       // last column
    NAV_LEFT = 9,      // one column left
    NAV_RIGHT = 10,    // one column right
    NAV_POSITION = 11, // data: a logical position (vertical scroll bar)
    NAV_CELL = 12,     // data: {row, column} of the window (a click)
    NAV_ROWS = 13,     // data: rows to scroll the window by (the wheel), + down
};

// The navigation code of a key (0 when the key does not navigate).
int browseNavForKey(int nKey);

class BrowseCursor {
public:
    using ColumnBlock = std::function<Value()>;

    void setSource(BrowseSource source);
    const BrowseSource& source() const { return source_; }
    void addColumn(ColumnBlock block);
    void setColumnBlock(int col, ColumnBlock block);
    void removeColumn(int col);
    // Number of visible data rows (the window's height in rows).
    void setRowCount(int rows);

    int rowCount() const { return rowCount_; }
    int colCount() const { return static_cast<int>(blocks_.size()); }
    int rowPos() const { return rowPos_; }
    int colPos() const { return colPos_; }
    // Rows of the window that hold a source row (the rest are empty).
    int filledRows() const { return filled_; }
    // Value of the column at a window row; NIL for an empty row.
    Value cell(int row, int col) const;
    Value phyPosOf(int row) const;

    // Completes any pending refill; always true.
    bool forceStable();
    bool stable() const { return stable_; }
    void invalidate() { stable_ = false; }
    // Re-reads every visible row / the cursor row.
    void refreshAll();
    void refreshCurrent();

    // Moves; each answers true when the cell changed (then itemMarked runs).
    bool up();
    bool down();
    bool pageUp();
    bool pageDown();
    bool goTop();
    bool goBottom();
    bool left();
    bool right();
    bool firstColumn(int first = 1);
    bool lastColumn();
    bool goPosition(double position);
    // Scrolls the window by n rows (n > 0 towards the end) as far as the
    // source goes while the window stays full; the cursor keeps its row of
    // the window, so its source row moves with the window.
    bool scrollRows(long long n);
    bool gotoCell(int row, int col);
    bool navigate(int code, const Value& data = {});

    // Assigning: the cursor moves within the filled rows (the source moves
    // with it) / to the column; clamped, no itemMarked.
    void setRowPos(int row);
    void setColPos(int col);

    // The cell highlight; answers true when the state changed.
    bool hilite();
    bool deHilite();
    bool hilited() const { return hilited_; }

    // Called after every move that changed the cell, with {rowPos, colPos}.
    std::function<void(int row, int col)> itemMarked;

private:
    struct Row {
        std::vector<Value> cells;
        Value phyPos;
    };
    void readRow(int row);
    void clearRows(int from);
    void fill(int wantedRowPos);
    bool marked(int oldRow, int oldCol, bool scrolled);

    BrowseSource source_;
    std::vector<ColumnBlock> blocks_;
    std::vector<Row> rows_;
    int rowCount_ = 0;
    int rowPos_ = 1;
    int colPos_ = 1;
    int filled_ = 0;
    bool stable_ = false;
    bool hilited_ = false;
};

} // namespace rt
