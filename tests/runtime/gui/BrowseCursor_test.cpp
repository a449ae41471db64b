#include "runtime/gui/BrowseCursor.h"
#include "runtime/gui/EventCodes.h"
#include "tests/runtime/gui/CountingRows.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

struct Browse {
    CountingRows rows;
    BrowseCursor cursor;
    std::vector<std::pair<int, int>> marks;
    Browse(long long n, int visible, int cols = 3) {
        rows.n = n;
        cursor.setSource(rows.source());
        for (int c = 1; c <= cols; ++c)
            cursor.addColumn([this, c] {
                ++rows.reads;
                return Value(static_cast<double>(rows.cur * 10 + c));
            });
        cursor.setRowCount(visible);
        cursor.itemMarked = [this](int r, int c) { marks.emplace_back(r, c); };
        cursor.goTop();
        marks.clear();
    }
    long long top() const { return static_cast<long long>(cursor.cell(1, 1).number()) / 10; }
    // The invariant of a stable browse: the source stands on the cursor row.
    void expectStable() const {
        if (cursor.filledRows() > 0) {
            EXPECT_EQ(cursor.cell(cursor.rowPos(), 1).number(), rows.cur * 10 + 1);
        }
    }
};

} // namespace

TEST(BrowseCursor, NavigationTable) {
    struct Case {
        const char* what;
        long long n;
        int visible;
        std::vector<int> keys;
        int rowPos;
        long long record, top;
        int colPos;
    };
    const std::vector<Case> cases = {
        {"start", 100, 10, {}, 1, 1, 1, 1},
        {"down", 100, 10, {KEY_DOWN, KEY_DOWN}, 3, 3, 1, 1},
        {"down past the window scrolls", 100, 10, std::vector<int>(12, KEY_DOWN), 10, 13, 4, 1},
        {"up at the top does nothing", 100, 10, {KEY_UP}, 1, 1, 1, 1},
        {"page down keeps the row", 100, 10, {KEY_DOWN, KEY_PGDN}, 2, 12, 11, 1},
        {"page down near the end keeps the window full", 15, 10, {KEY_PGDN}, 6, 11, 6, 1},
        {"page down at the end goes to the last row", 15, 10, {KEY_PGDN, KEY_PGDN}, 10, 15, 6, 1},
        {"page up at the start goes to row 1", 100, 10, {KEY_DOWN, KEY_DOWN, KEY_PGUP}, 1, 1, 1, 1},
        {"page up", 100, 10, {KEY_CTRL + KEY_PGDN, KEY_PGUP}, 10, 90, 81, 1},
        {"bottom", 100, 10, {KEY_CTRL + KEY_PGDN}, 10, 100, 91, 1},
        {"bottom then up scrolls nothing", 100, 10, {KEY_CTRL + KEY_END, KEY_UP}, 9, 99, 91, 1},
        {"top", 100, 10, {KEY_CTRL + KEY_END, KEY_CTRL + KEY_HOME}, 1, 1, 1, 1},
        {"bottom of a short source", 4, 10, {KEY_CTRL + KEY_PGDN}, 4, 4, 1, 1},
        {"page down in a short source", 4, 10, {KEY_PGDN}, 4, 4, 1, 1},
        {"one row", 1, 10, {KEY_DOWN, KEY_PGDN, KEY_CTRL + KEY_PGDN, KEY_UP}, 1, 1, 1, 1},
        {"right and left", 100, 10, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_LEFT}, 1, 1, 1, 2},
        {"end and home", 100, 10, {KEY_END, KEY_HOME}, 1, 1, 1, 1},
        {"end", 100, 10, {KEY_END}, 1, 1, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Browse b(c.n, c.visible);
        for (int k : c.keys)
            b.cursor.navigate(browseNavForKey(k));
        EXPECT_EQ(b.cursor.rowPos(), c.rowPos);
        EXPECT_EQ(b.rows.cur, c.record);
        EXPECT_EQ(b.top(), c.top);
        EXPECT_EQ(b.cursor.colPos(), c.colPos);
        EXPECT_EQ(b.cursor.filledRows(), std::min<long long>(c.n, c.visible));
        b.expectStable();
    }
}

TEST(BrowseCursor, EmptySourceReadsNothingAndNeverMoves) {
    Browse b(0, 10);
    EXPECT_EQ(b.cursor.filledRows(), 0);
    for (int code = NAV_UP; code <= NAV_CELL; ++code)
        b.cursor.navigate(code, Value(Array{Value(1), Value(1)}));
    EXPECT_EQ(b.rows.reads, 0);
    EXPECT_EQ(b.cursor.rowPos(), 1);
    EXPECT_TRUE(b.cursor.cell(1, 1).isNil());
    b.cursor.refreshAll();
    b.cursor.refreshCurrent();
    EXPECT_EQ(b.rows.reads, 0);
}

TEST(BrowseCursor, AnEmptyWindowReadsNothing) {
    Browse b(100, 0);
    b.cursor.pageDown();
    b.cursor.down();
    EXPECT_EQ(b.rows.reads, 0);
}

TEST(BrowseCursor, AWindowMadeSmallerHoldsNoRowBeyondItself) {
    Browse b(100, 10);
    for (int i = 0; i < 7; ++i)
        b.cursor.down();
    b.cursor.setRowCount(3); // before the next stabilisation
    EXPECT_EQ(b.cursor.filledRows(), 3);
    EXPECT_TRUE(b.cursor.cell(8, 1).isNil());
    b.cursor.forceStable();
    EXPECT_EQ(b.cursor.rowPos(), 3);
    b.expectStable();
}

TEST(BrowseCursor, ReadsOnlyTheRowsItShows) {
    const int visible = 20;
    Browse b(1'000'000, visible);
    EXPECT_EQ(b.rows.reads, visible * 3);
    b.rows.reads = 0;
    b.cursor.setRowPos(visible);
    b.cursor.down(); // scrolls: one new row
    EXPECT_EQ(b.rows.reads, 3);
    b.rows.reads = 0;
    for (int i = 0; i < 1000; ++i)
        b.cursor.pageDown();
    EXPECT_EQ(b.rows.reads, 1000LL * visible * 3);
    b.rows.reads = 0;
    b.cursor.goBottom();
    EXPECT_EQ(b.rows.reads, visible * 3);
    EXPECT_EQ(b.rows.cur, 1'000'000);
    b.expectStable();
}

TEST(BrowseCursor, ItemMarkedOncePerChangedCell) {
    Browse b(100, 10);
    b.cursor.down();
    b.cursor.up();
    b.cursor.up(); // no move: no mark
    b.cursor.left();
    b.cursor.right();
    EXPECT_EQ(b.marks, (std::vector<std::pair<int, int>>{{2, 1}, {1, 1}, {1, 2}}));
}

TEST(BrowseCursor, RowPosAssignmentMovesTheSourceWithinTheFilledRows) {
    Browse b(5, 10);
    b.cursor.setRowPos(4);
    EXPECT_EQ(b.rows.cur, 4);
    b.cursor.setRowPos(99);
    EXPECT_EQ(b.cursor.rowPos(), 5);
    EXPECT_EQ(b.rows.cur, 5);
    b.cursor.setRowPos(-3);
    EXPECT_EQ(b.cursor.rowPos(), 1);
    EXPECT_TRUE(b.marks.empty());
}

TEST(BrowseCursor, RefreshReReadsAndKeepsTheCursorRecord) {
    Browse b(50, 10);
    for (int i = 0; i < 15; ++i)
        b.cursor.down();
    const long long record = b.rows.cur;
    const int row = b.cursor.rowPos();
    b.rows.reads = 0;
    b.cursor.refreshCurrent();
    EXPECT_EQ(b.rows.reads, 3);
    b.cursor.refreshAll();
    EXPECT_EQ(b.rows.reads, 3 + 30);
    EXPECT_EQ(b.rows.cur, record);
    EXPECT_EQ(b.cursor.rowPos(), row);
    // Rows removed at the end: the window is filled again from what is left.
    b.rows.n = 12;
    b.rows.cur = 12;
    b.cursor.refreshAll();
    EXPECT_EQ(b.cursor.filledRows(), 10);
    EXPECT_EQ(b.top(), 3);
    b.expectStable();
}

TEST(BrowseCursor, RowsAddedBelowFillTheEmptyRowsBeforeScrolling) {
    Browse b(3, 5);
    b.cursor.goBottom();
    ASSERT_EQ(b.cursor.rowPos(), 3);
    b.rows.n = 7; // two rows appended while the browse shows the others
    for (int expectRow : {4, 5}) {
        b.cursor.down();
        EXPECT_EQ(b.cursor.rowPos(), expectRow);
        EXPECT_EQ(b.cursor.filledRows(), expectRow);
        EXPECT_EQ(b.top(), 1); // the first row stays in view
        b.expectStable();
    }
    b.cursor.down(); // the window is full: now it scrolls
    EXPECT_EQ(b.cursor.rowPos(), 5);
    EXPECT_EQ(b.top(), 2);
    b.expectStable();
}

TEST(BrowseCursor, HiliteAndDeHiliteAreIdempotent) {
    BrowseCursor c;
    EXPECT_TRUE(c.hilite());
    EXPECT_FALSE(c.hilite());
    EXPECT_TRUE(c.deHilite());
    EXPECT_FALSE(c.deHilite());
}

TEST(BrowseCursor, ScrollPositionUsesGoPosOrTheDefault) {
    Browse b(100, 10);
    b.cursor.goPosition(40); // no goPos block: top, then skip 39
    EXPECT_EQ(b.rows.cur, 40);
    b.expectStable();
    double asked = 0;
    BrowseSource s = b.rows.source();
    s.goPos = [&](double p) {
        asked = p;
        b.rows.cur = 77;
    };
    b.cursor.setSource(s);
    b.cursor.goPosition(12.5);
    EXPECT_EQ(asked, 12.5);
    EXPECT_EQ(b.rows.cur, 77);
    b.expectStable();
}

TEST(BrowseCursor, ASourceWithoutBlocksIsEmpty) {
    BrowseCursor c;
    c.setSource({});
    c.addColumn([] { return Value(1); });
    c.setRowCount(5);
    EXPECT_TRUE(c.forceStable());
    c.down();
    c.goBottom();
    EXPECT_EQ(c.filledRows(), 0);
}

// The wheel's scroll: the window moves by the rows asked for, as far as the
// source goes while it stays full, and the cursor keeps its row of it.
TEST(BrowseCursor, ScrollingRowsMovesTheWindowUnderTheCursorRow) {
    struct Case {
        const char* what;
        long long n;
        std::vector<int> keys; // before the scroll
        std::vector<long long> scrolls;
        int rowPos;
        long long record, top;
        std::size_t marks;
    };
    const std::vector<Case> cases = {
        {"down three", 100, {KEY_DOWN}, {3}, 2, 5, 4, 1},
        {"down and up again", 100, {KEY_DOWN}, {3, 3, -3}, 2, 5, 4, 3},
        {"up at the top moves nothing", 100, {KEY_DOWN, KEY_DOWN}, {-3}, 3, 3, 1, 0},
        {"up near the top stops at it", 100, std::vector<int>(10, KEY_DOWN), {-3}, 10, 10, 1, 1},
        {"down near the end stops at it", 100, {KEY_CTRL + KEY_PGDN}, {-1, 3}, 10, 100, 91, 2},
        {"down at the end moves nothing", 100, {KEY_CTRL + KEY_PGDN, KEY_UP}, {3}, 9, 99, 91, 0},
        {"a source shorter than the window", 4, {KEY_DOWN}, {3, -3}, 2, 2, 1, 0},
        {"a scroll of no rows", 100, {}, {0}, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Browse b(c.n, 10);
        for (int k : c.keys)
            b.cursor.navigate(browseNavForKey(k));
        b.marks.clear();
        for (long long s : c.scrolls)
            b.cursor.navigate(NAV_ROWS, Value(static_cast<double>(s)));
        EXPECT_EQ(b.cursor.rowPos(), c.rowPos);
        EXPECT_EQ(b.rows.cur, c.record);
        EXPECT_EQ(b.top(), c.top);
        EXPECT_EQ(b.marks.size(), c.marks);
        EXPECT_EQ(b.cursor.filledRows(), std::min<long long>(c.n, 10));
        b.expectStable();
    }
}
