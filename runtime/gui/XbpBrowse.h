#pragma once
// The runtime's browse part: rows of a data source shown in columns, with a
// cell cursor. The source is a set of navigation blocks; the columns are
// XbpColumn parts. Only the visible rows are read and drawn (BrowseCursor.h,
// BrowseGeometry.h, XbpBrowsePainter.h).
//
// Keys: the arrows, PgUp/PgDn, Home/End (first free and last column),
// Ctrl+PgUp/Ctrl+Home and Ctrl+PgDn/Ctrl+End (first and last row) go to
// navigate(); Tab and Shift+Tab move the focus. A click on a cell moves the
// cursor there; with sizeCols, a press on a column's edge in the heading and
// the release elsewhere size the column.
//
// Scroll bars: the browse's children include a horizontal and a vertical
// XbpScrollBar (shown as hScroll and vScroll say, from configure() on) and,
// where the two meet, a static of type STATIC_RECESSEDBOX. The vertical bar
// spans the source's positions firstPos..lastPos with its thumb at pos after
// every change; its arrows and page areas move the cursor like the arrow and
// page keys, and dragging its thumb goes to the thumb's position (while it
// moves with softTrack, when it is let go without). The horizontal bar's
// position (getData) is the pixel offset of the columns right of the frozen
// ones. A press on either bar gives the browse the focus first, as a press
// on its cells does; the bar acts only when the browse then has it.
//
// The wheel over the browse or its vertical bar scrolls the rows, as many a
// notch as the application's wheelScrollLines (3 by default), through
// navigate(NAV_ROWS, n): the cursor keeps its row of the window and its
// source row moves with the rows; the window stops at either end of the
// source; the columns stay where they are. A disabled browse scrolls by no
// wheel.
//
// itemMarked: after every move that changes the cell, itemMarked({row, col})
// runs; its slot (itemMarkedSlot) is evaluated exactly once per marked cell,
// by the base method or by evalItemMarkedSlot() in an override, else after
// the override returns.

#include "runtime/gui/BrowseCursor.h"
#include "runtime/gui/BrowseGeometry.h"
#include "runtime/gui/BrowseTracking.h"
#include "runtime/gui/XbpColumn.h"
#include "runtime/gui/XbpScrollBar.h"
#include "runtime/gui/XbpStatic.h"

namespace rt {

class XbpBrowse : public XbpIWindow {
    RT_PART_CLASS(XbpBrowse, XbpIWindow)

public:
    XbpBrowse();

    // ---- navigation blocks (each called with its argument and the browse) ---
    Value skipBlock;     // (n) -> rows moved
    Value goTopBlock;    // ()
    Value goBottomBlock; // ()
    Value posBlock;      // () -> logical position
    Value phyPosBlock;   // () -> identity of the row
    Value goPosBlock;    // (p); NIL: goTopBlock, then skipBlock(p - first)
    Value lastPosBlock;  // () -> end of the position scale
    Value firstPosBlock; // () -> start of the position scale

    // ---- switches ------------------------------------------------------------
    bool softTrack = true;
    bool sizeCols = true;
    bool hScroll = true; // take effect at configure()
    bool vScroll = true;
    int cursorMode = 1; // 1: a cell cursor
    Value itemMarkedSlot;

    // ---- columns ---------------------------------------------------------------
    // Adds a column at the right (created with the browse, or at once when the
    // browse exists); answers the browse.
    XbpBrowse& addColumn(const std::shared_ptr<XbpColumn>& column);
    std::shared_ptr<XbpColumn> getColumn(int n) const; // nullptr outside 1..colCount
    int colCount() const { return static_cast<int>(columns_.size()); }
    int indexOf(const XbpColumn* column) const;
    // The columns {1..k} stay at the left and never scroll.
    void setLeftFrozen(const std::vector<int>& columns);
    std::vector<int> leftFrozen() const;

    // ---- cursor ----------------------------------------------------------------
    int rowPos() const { return cursor_.rowPos(); }
    int colPos() const { return cursor_.colPos(); }
    int rowCount() const { return cursor_.rowCount(); }
    void setRowPos(int row);
    void setColPos(int col);
    Value cellValue(int row, int col) const { return cursor_.cell(row, col); }

    bool forceStable();
    XbpBrowse& refreshAll();
    XbpBrowse& refreshCurrent();
    XbpBrowse& goTop();
    XbpBrowse& goBottom();
    XbpBrowse& up();
    XbpBrowse& down();
    XbpBrowse& pageUp();
    XbpBrowse& pageDown();
    XbpBrowse& left();
    XbpBrowse& right();
    // Show / remove the cell cursor; idempotent (no repaint without a change).
    XbpBrowse& hilite();
    XbpBrowse& deHilite();
    bool hilited() const { return cursor_.hilited(); }
    // Applies hScroll and vScroll and lays the browse out again.
    XbpBrowse& configure();
    // The horizontal scroll position of the columns right of the frozen ones.
    double hScrollOffset() const { return geometry_.hOffset; }

    // ---- callbacks ---------------------------------------------------------------
    virtual void navigate(int code, const Value& data = {});
    virtual void itemMarked(const Value& cell);
    void evalItemMarkedSlot(const Value& cell);
    void keyboard(int nKey) override;
    void lbDown(const Point& pos) override;
    void lbUp(const Point& pos) override;
    void wheel(const Point& pos, const Value& turn) override;
    bool focusOnClick() const override { return true; }
    bool setPosAndSize(const Point& pos, const Size& size, bool repaint = true) override;

    // ---- layout (read by columns and cell groups) ------------------------------
    const BrowseGeometry& geometry() const { return geometry_; }
    const BrowseCursor& cursor() const { return cursor_; }
    void columnWidthChanged(int col, double width);
    // The width of a vertical scroll bar and the height of a horizontal one,
    // as the style draws them.
    static double scrollBarExtent();

protected:
    void afterCreate() override;
    void drawNative(QPainter& painter, int w, int h) override;
    void onPresParamChanged() override;

private:
    BrowseSource blockSource();
    Value callBlock(const Value& block, const Value* arg = nullptr);
    void layout();
    void placeColumns();
    void changed(); // repaint after a change of state
    void deliverItemMarked(int row, int col);
    void makeScrollBars();
    void placeScrollBars();
    void syncScrollBars();
    void vScrolled(int position, int command);
    void hScrolled(int position);

    BrowseCursor cursor_;
    BrowseGeometry geometry_;
    BrowseColumnSizer sizer_;
    std::optional<BrowseThumbTrack> thumb_; // a drag of the vertical thumb
    BrowseWheelRows wheelRows_;
    std::shared_ptr<XbpScrollBar> hBar_;
    std::shared_ptr<XbpScrollBar> vBar_;
    std::shared_ptr<XbpStatic> corner_;
    std::vector<std::shared_ptr<XbpColumn>> columns_;
    bool itemMarkedSlotDone_ = true;
};

} // namespace rt
