// The wait box's sample text and font fitting, the status line's font, and
// the tooltip's place.
#include "windows/BoxWaitFitting.h"
#include "windows/StatusLineFitting.h"
#include "windows/ToolTipPlacement.h"

#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/DesktopTest.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace windows;
using namespace controls;

namespace {

TEST(BoxWaitFitting, TryStringRepeatsAndCuts) {
    struct Case {
        const char* t;
        int n;
        const char* expected;
    };
    const Case cases[] = {{"abc", 7, "abcabca"},
                          {"abc", 2, "ab"},
                          {"abc", 3, "abc"},
                          {"abc", 0, ""},
                          {"abc", -5, ""},
                          {"", 10, ""},
                          {"x", 1, "x"},
                          {"ab", 9, "ababababa"},
                          // characters, never bytes: a cut never splits one
                          {"perch\u00e9", 7, "perch\u00e9p"},
                          {"\u00e8\u00e8\u00e8", 4, "\u00e8\u00e8\u00e8\u00e8"},
                          {"\u00e8", 1, "\u00e8"}};
    for (const auto& c : cases)
        EXPECT_EQ(MAKETRYSTRING(c.t, c.n), c.expected) << c.t << " " << c.n;
}

TEST(BoxWaitFitting, ShrinksByHalfPointsDownToTheFloor) {
    int calls = 0;
    const auto width = [&](double p) {
        ++calls;
        return 10 * p;
    };
    struct Case {
        double points, limit, expectedPoints;
    };
    const Case cases[] = {
        {14, 200, 14},                  // fits at once
        {14, 120, 12},                  // 12 x 10 = 120: equal fits
        {14, 117, 11.5},                // half steps
        {14, 0, 1},                     // never fits: stops at the floor
        {14, -50, 1},    {0.5, 3, 0.5}, // already below the floor: measured once, kept
    };
    for (const auto& c : cases) {
        const FittedFont f = fitBoxWaitFont(width, c.points, c.limit);
        EXPECT_EQ(f.points, c.expectedPoints) << c.limit;
        EXPECT_EQ(f.width, 10 * f.points);
    }
    calls = 0;
    fitBoxWaitFont(width, 14, 0);
    EXPECT_EQ(calls, 27); // 14, 13.5, ... 1
}

TEST(StatusLineFitting, LargestFittingSizeFromTwelveDown) {
    // 6 characters 0.5 x n wide, 1.25 x n high.
    const auto measure = [](int n) { return Size{3.0 * n, 1.25 * n}; };
    EXPECT_EQ(largestFittingSize(measure, {100, 40}), 12);
    EXPECT_EQ(largestFittingSize(measure, {35, 40}), 10); // 30 <= 35 - 5
    EXPECT_EQ(largestFittingSize(measure, {100, 10}), 8); // height 10 <= 10
    EXPECT_EQ(largestFittingSize(measure, {7, 40}), std::nullopt);
    EXPECT_EQ(largestFittingSize(measure, {100, 1}), std::nullopt);
}

TEST(ToolTipPlacement, JustAboveTheControlAndInsideTheRightEdge) {
    struct Case {
        double ctlX, mouseX, tipW, parentW;
        Point expected;
    };
    const Point origin{100, 50};
    const Case cases[] = {
        {10, 5, 40, 200, {115, 50 + 30 + 20 + 1}},
        {150, 10, 40, 200, {260, 101}},       // ends exactly on the edge: not moved
        {150, 11, 40, 200, {100 + 158, 101}}, // one more: ends 2 inside
        {0, 0, 300, 200, {100 - 102, 101}},   // wider than the parent: may leave it
        {-20, 3, 40, 200, {83, 101}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tooltipPos(origin, {c.ctlX, 30}, {60, 20}, c.mouseX, c.tipW, c.parentW),
                  c.expected)
            << c.ctlX << " " << c.mouseX;
}

TEST(AbsolutePosition, DialogBorderOnBothAxesAndAThickerBottomEdge) {
    struct Case {
        double frameW, areaW;
        Point areaOrigin; // the drawing area's corner inside the frame
        Point border;
    };
    const Case cases[] = {
        {300, 300, {0, 0}, {0, 0}},     // no frame
        {207, 200, {0, 0}, {3.5, 3.5}}, // half the difference, not rounded
        {300, 292, {4, 4}, {4, 4}},     // a drawn frame
        {750, 748, {1, 5}, {1, 5}},     // a window manager's thicker bottom edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogBorder(c.frameW, c.areaW, c.areaOrigin), c.border) << c.frameW;
}

class AbsolutePositionTest : public testutil::DesktopTest {};

TEST_F(AbsolutePositionTest, SumsAncestorsAndDialogBordersUpToTheDesktop) {
    auto dlg = std::make_shared<XbpDialog>();
    dlg->create(AppDesktop(), nullptr, Point{40, 30}, Size{300, 200}, PresParams{}, false);
    auto group = std::make_shared<XbpStatic>();
    group->create(dlg->drawingArea(), nullptr, Point{7, 9}, Size{100, 100}, PresParams{}, false);
    auto ctl = std::make_shared<XbpStatic>();
    ctl->create(group, nullptr, Point{1, 1}, Size{10, 10}, PresParams{}, false);

    EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(ctl), (Point{40 + 7, 30 + 9})); // frameless here

    // A frame 207 wide around a drawing area 200 wide, 40 higher (a title
    // bar): half the side border on both axes, nothing for the title.
    dlg->setSize({207, 140});
    dlg->drawingArea()->setSize({200, 100});
    EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(ctl), (Point{40 + 7 + 3.5, 30 + 9 + 3.5}));

    // A dialog inside that dialog adds its own border (drawn, with a title).
    auto inner = std::make_shared<XbpDialog>();
    inner->create(dlg->drawingArea(), nullptr, Point{20, 10}, Size{100, 80}, PresParams{}, false);
    auto deep = std::make_shared<XbpStatic>();
    deep->create(inner->drawingArea(), nullptr, Point{5, 5}, Size{10, 10}, PresParams{}, false);
    EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(deep),
              (Point{40 + 3.5 + 20 + inner->frameBorder(), 30 + 3.5 + 10 + inner->frameBorder()}));
    EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(dlg), (Point{0, 0})); // the desktop is the parent
    auto loose = std::make_shared<XbpStatic>();               // never created: no parent
    EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(loose), (Point{0, 0}));
    EXPECT_EQ(CALCOLATEABSOLUTEPOSITION(nullptr), (Point{0, 0}));
}

} // namespace
