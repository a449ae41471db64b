#include "runtime/gui/BrowseTracking.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(BrowseTracking, ThumbWithAndWithoutSoftTrack) {
    BrowseThumbTrack soft(true);
    EXPECT_EQ(soft.moved(10), 10);
    EXPECT_EQ(soft.moved(10), std::nullopt); // already there
    EXPECT_EQ(soft.moved(25), 25);
    EXPECT_EQ(soft.released(), std::nullopt); // followed all along

    BrowseThumbTrack hard(false);
    EXPECT_EQ(hard.moved(10), std::nullopt);
    EXPECT_EQ(hard.moved(40), std::nullopt);
    EXPECT_EQ(hard.released(), 40); // once, at the release
    EXPECT_EQ(hard.released(), std::nullopt);

    BrowseThumbTrack untouched(false);
    EXPECT_EQ(untouched.released(), std::nullopt);
}

TEST(BrowseTracking, ColumnSizingByTheHeadingEdge) {
    BrowseGeometry g;
    g.size = {300, 200};
    g.headingHeight = 20;
    g.rowHeight = 16;
    g.widths = {60, 80, 100};
    const double y = 190;
    BrowseColumnSizer s;
    EXPECT_FALSE(s.press(g, {60, y}, false)); // sizeCols off
    EXPECT_FALSE(s.drag({90, y}));
    EXPECT_FALSE(s.press(g, {100, y}, true)); // not on an edge
    ASSERT_TRUE(s.press(g, {141, y}, true));  // column 2's edge (at 140), within the grip
    auto c = s.drag({171, y});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->col, 2);
    EXPECT_EQ(c->width, 110);
    EXPECT_EQ(s.drag({0, y})->width, 1); // never below the least width
    EXPECT_TRUE(s.release());
    EXPECT_FALSE(s.release());
    EXPECT_FALSE(s.active());
}

// Turns of the wheel as X gives them (120 a notch, positive away from the
// user) and as a finer wheel does, for 3 lines a notch.
TEST(BrowseTracking, WheelTurnsAsRows) {
    struct Case {
        const char* what;
        std::vector<int> turns;
        std::vector<int> rows;
    };
    const std::vector<Case> cases = {
        {"a notch towards the user", {-120}, {3}},
        {"a notch away", {120}, {-3}},
        {"two notches at once", {-240}, {6}},
        {"a finer wheel adds its parts up", {-20, -20, -20, -20}, {0, 1, 0, 1}},
        {"turning back drops what was left", {-30, 30, 30}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BrowseWheelRows wheel;
        std::vector<int> rows;
        for (int t : c.turns)
            rows.push_back(wheel.turned(t, 3));
        EXPECT_EQ(rows, c.rows);
    }
    BrowseWheelRows one;
    EXPECT_EQ(one.turned(-120, 0), 1); // never less than a row a notch
}
