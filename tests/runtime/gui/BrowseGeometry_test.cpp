#include "runtime/gui/BrowseGeometry.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

BrowseGeometry sample(bool hScroll, bool vScroll, int frozen, double footing) {
    BrowseGeometry g;
    g.size = {300, 20 + 10 * 16 + footing + 3 + (hScroll ? 14 : 0)};
    g.headingHeight = 20;
    g.footingHeight = footing;
    g.rowHeight = 16;
    g.scrollBarExtent = 14;
    g.hScroll = hScroll;
    g.vScroll = vScroll;
    g.frozen = frozen;
    g.widths = {60, 80, 100, 90, 70};
    return g;
}

} // namespace

TEST(BrowseGeometry, HeightForRowsAndRowCount) {
    BrowseGeometry g = sample(false, true, 0, 0);
    EXPECT_EQ(g.size.h, 183);
    EXPECT_EQ(g.rowCount(), 10);
    g.size.h -= 1;
    EXPECT_EQ(g.rowCount(), 9);
    g.hScroll = true;
    g.size.h = 183;
    EXPECT_EQ(g.rowCount(), 9); // the scroll bar takes 14 of the height
    g.size.h = 10;
    EXPECT_EQ(g.rowCount(), 0);
}

TEST(BrowseGeometry, TheHintArithmeticLandsOnTheDrawnCell) {
    // Column y + footing top + cell top (+ the scroll bar's height for a
    // scrolling column while it is shown) is the top edge of the cell as drawn.
    for (bool hScroll : {false, true})
        for (int frozen : {0, 2})
            for (double footing : {0.0, 18.0}) {
                const BrowseGeometry g = sample(hScroll, true, frozen, footing);
                for (int col = 1; col <= g.colCount(); ++col)
                    for (int row = 1; row <= g.rowCount(); ++row) {
                        SCOPED_TRACE(::testing::Message()
                                     << hScroll << frozen << footing << " " << col << "," << row);
                        const double drawnTop =
                            g.hBarHeight() + footing + g.dataHeight() - (row - 1) * g.rowHeight;
                        double y = g.columnPos(col).y + g.dataCellRect(col, row).y2;
                        if (auto f = g.footingCellRect(col))
                            y += f->y2;
                        if (hScroll && col > frozen)
                            y += g.hBarHeight();
                        EXPECT_EQ(y, drawnTop);
                        const Rect cell = g.dataCellRect(col, row);
                        EXPECT_EQ(cell.x2 - cell.x1, g.width(col));
                    }
            }
}

TEST(BrowseGeometry, ScrollingColumnsMoveUnderTheFrozenOnes) {
    BrowseGeometry g = sample(true, true, 1, 0);
    // 286 wide for columns; frozen 60; pane 226; scrolling 340 wide.
    EXPECT_EQ(g.paneWidth(), 226);
    EXPECT_EQ(g.maxHOffset(), 114);
    EXPECT_EQ(g.visibleColumns(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(g.scrollToColumn(5));
    EXPECT_EQ(g.hOffset, 114);
    EXPECT_EQ(g.columnX(5) + g.width(5), 286);
    EXPECT_EQ(g.visibleColumns(), (std::vector<int>{1, 3, 4, 5})); // 2 went under column 1
    EXPECT_FALSE(g.scrollToColumn(4));
    EXPECT_TRUE(g.scrollToColumn(2));
    EXPECT_EQ(g.hOffset, 0);
    EXPECT_FALSE(g.scrollToColumn(1)); // frozen: nothing to scroll
    g.setHOffset(1000);
    EXPECT_EQ(g.hOffset, 114);
    g.setHOffset(-5);
    EXPECT_EQ(g.hOffset, 0);
}

TEST(BrowseGeometry, CellUnderAPoint) {
    BrowseGeometry g = sample(true, true, 1, 18);
    g.setHOffset(50);
    for (int col : g.visibleColumns())
        for (int row = 1; row <= g.rowCount(); ++row) {
            const Rect r = g.dataCellRect(col, row);
            const double left = std::max(g.columnX(col), col > 1 ? g.frozenWidth() : 0.0);
            const Point p{left + 1, g.hBarHeight() + 18 + (r.y1 + r.y2) / 2};
            auto cell = g.cellAt(p);
            ASSERT_TRUE(cell) << col << "," << row;
            EXPECT_EQ(cell->row, row);
            EXPECT_EQ(cell->col, col);
        }
    EXPECT_FALSE(g.cellAt({10, 5}));            // on the scroll bar
    EXPECT_FALSE(g.cellAt({10, g.size.h - 2})); // on the heading
    EXPECT_FALSE(g.cellAt({295, 100}));         // on the vertical scroll bar
}

TEST(BrowseGeometry, ColumnEdgesForSizingAndWidthsNeverBelowOne) {
    BrowseGeometry g = sample(false, false, 0, 0);
    const double y = g.size.h - 5;
    EXPECT_EQ(g.sizingEdgeAt({60, y}), 1);
    EXPECT_EQ(g.sizingEdgeAt({142, y}), 2);
    EXPECT_FALSE(g.sizingEdgeAt({100, y}));
    EXPECT_FALSE(g.sizingEdgeAt({60, 50})); // not in the heading
    g.setWidth(2, -40);
    EXPECT_EQ(g.width(2), 1);
    g.setWidth(2, 0.5);
    EXPECT_EQ(g.width(2), 1);
}
