#include "controls/browse/BrowseSizing.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace controls;

TEST(BrowseSizing, HorizontalScrollBarWhenTheColumnsDoNotFit) {
    EXPECT_FALSE(browseNeedsHScroll(14, {100, 76}, 200));
    EXPECT_FALSE(browseNeedsHScroll(14, {100, 86}, 200));
    EXPECT_TRUE(browseNeedsHScroll(14, {100, 87}, 200));
    EXPECT_FALSE(browseNeedsHScroll(0, {}, 0));
}

namespace {

// A dialog at x 0; the browse at {10, 40} in it, a margin of 4.
EnlargeInput roomFor250() {
    EnlargeInput in;
    in.dialogParentWidth = 384 + 20;
    in.dialogPos = {0, 0};
    in.dialogSize = {500, 300};
    in.drawingAreaWidth = 500;
    in.browsePos = {10, 40};
    in.browseSize = {200, 150};
    in.margin = 4;
    in.vScrollWidth = 0;
    in.widths = {100, 100, 100};
    in.canEnlarge = {true, false, true};
    return in;
}

} // namespace

TEST(BrowseSizing, EnlargeTable) {
    {
        EnlargeInput in = roomFor250();
        in.dialogParentWidth = 250 + 0 + 10 + 4 + 0 + 20; // room: 250
        const EnlargeResult r = enlargeBrowse(in);
        EXPECT_EQ(r.browseSize.w, 250);
        EXPECT_EQ(r.dialogSize.w, 10 + 250 + 15 + 4);
        EXPECT_EQ(r.browseSize.h, 150);
        EXPECT_EQ(r.dialogSize.h, 300);
        in.minXDimension = 400;
        EXPECT_EQ(enlargeBrowse(in).browseSize.w, 400);
    }
    for (double free : {90.0, 91.0}) {
        EnlargeInput in = roomFor250();
        in.dialogParentWidth = 2000;
        in.fill = true;
        in.drawingAreaWidth = 300 + free + 4; // browse 300, margin 4
        const EnlargeResult r = enlargeBrowse(in);
        EXPECT_EQ(r.widths, (std::vector<double>{145, 100, 145})) << free;
        EXPECT_EQ(r.browseSize.w, 390) << free;
    }
    {
        EnlargeInput in = roomFor250();
        in.dialogParentWidth = 2000;
        in.fill = true;
        in.drawingAreaWidth = 300 + 4 - 20; // no room left: nothing narrowed
        const EnlargeResult r = enlargeBrowse(in);
        EXPECT_EQ(r.widths, in.widths);
        EXPECT_EQ(r.browseSize.w, 300);
    }
    {
        EnlargeInput in = roomFor250();
        in.dialogParentWidth = 2000;
        in.fill = true;
        in.canEnlarge = {false, false, false}; // nothing to widen: no division by 0
        EXPECT_EQ(enlargeBrowse(in).widths, in.widths);
        in.numMaxRow = 10;
        in.rowHeight = 16;
        in.headingHeight = 20;
        const EnlargeResult r = enlargeBrowse(in);
        EXPECT_EQ(r.browseSize.h, 183);
        EXPECT_EQ(r.dialogSize.h, 40 + 183 + 40);
        in.rowHeight.reset(); // no first row: the height is left alone
        EXPECT_EQ(enlargeBrowse(in).browseSize.h, 150);
    }
}

TEST(BrowseSizing, ResizeFollowsTheSurroundings) {
    ResizeInput in;
    in.oldSize = {400, 300};
    in.newSize = {500, 300};
    in.browsePos = {10, 10};
    in.browseSize = {300, 200};
    in.parentHeight = 300;
    in.widths = {100, 100, 100};
    ResizeResult r = resizeBrowse(in);
    EXPECT_EQ(r.browseSize, (Size{400, 200}));
    EXPECT_EQ(r.widths, (std::vector<double>{133, 133, 133})); // Int(100 / 3) each
    // Taller than the parent: cut to the parent's height less 10.
    in.newSize = {500, 400};
    EXPECT_EQ(resizeBrowse(in).browseSize.h, 290);
    // Shrinking never takes a column below 1.
    in.oldSize = {400, 300};
    in.newSize = {420, 300};
    in.browseSize = {100, 200};
    in.widths = {200, 5, 5};
    r = resizeBrowse(in);
    EXPECT_EQ(r.browseSize.w, 120);
    EXPECT_EQ(r.widths, (std::vector<double>{170, 1, 1}));
    // Columns wider than the new width keep their widths.
    in.widths = {300, 300, 300};
    EXPECT_EQ(resizeBrowse(in).widths, in.widths);
    // No columns: nothing to divide.
    in.widths = {};
    EXPECT_TRUE(resizeBrowse(in).widths.empty());
}

TEST(BrowseSizing, RefreshCellIsClampedBothWays) {
    struct Case {
        int row, col, rows, cols;
        RefreshCell want;
    };
    const std::vector<Case> cases = {
        {99, 99, 10, 5, {10, 5, true, true}}, {3, 2, 10, 5, {3, 2, true, true}},
        {0, -4, 10, 5, {1, 1, true, true}},   {4, 4, 0, 5, {4, 4, false, true}},
        {4, 4, 10, 0, {4, 4, true, false}},
    };
    for (const auto& c : cases) {
        const RefreshCell got = clampRefreshCell(c.row, c.col, c.rows, c.cols);
        EXPECT_EQ(got.row, c.want.row);
        EXPECT_EQ(got.col, c.want.col);
        EXPECT_EQ(got.rowValid, c.want.rowValid);
        EXPECT_EQ(got.colValid, c.want.colValid);
    }
}

TEST(BrowseSizing, LockButtonRightBelowTheBrowse) {
    EXPECT_EQ(lockButtonPos({30, 100}, 1), (Point{30, 77}));
    EXPECT_EQ(lockButtonSize(1), (Size{140, 22}));
    EXPECT_EQ(lockButtonSize(1.5), (Size{210, 33}));
}
