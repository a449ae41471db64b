// A dialog's size is its outer frame's; its drawing area is what the frame
// leaves. The frame is the window manager's: a fake one checks the
// arithmetic, the frameless offscreen platform gives equal sizes.

#include "tests/support/DesktopTest.h"

#include "runtime/gui/DialogFrame.h"
#include "runtime/gui/XbpDialog.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(DialogFrame, DrawingAreaIsWhatTheFrameLeaves) {
    struct Case {
        rt::Size outer;
        rt::FrameMargins frame;
        rt::Size client;
    };
    const Case cases[] = {
        {{750, 160}, {0, 0, 0, 0}, {750, 160}},  // no frame
        {{750, 160}, {1, 24, 1, 1}, {748, 135}}, // borders of 1, a title bar of 23
        {{750, 160}, {4, 30, 4, 4}, {742, 126}}, // thicker borders
        {{300, 100}, {3, 20, 4, 3}, {293, 77}},  // odd: (300 - 293) / 2 = 3.5 each side
        {{750.5, 160}, {1, 24, 1, 1}, {748.5, 135}},
        {{10, 10}, {8, 24, 8, 8}, {0, 0}}, // a frame larger than the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer.w << "x" << c.outer.h);
        EXPECT_EQ(rt::clientSizeFor(c.outer, c.frame), c.client);
    }
}

class DialogFrameOnDesktop : public testutil::DesktopTest {};

TEST_F(DialogFrameOnDesktop, FramelessPlatformGivesEqualSizes) {
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{137, 304}, rt::Size{750, 160});
    dlg->create();
    QWidget* w = dlg->widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rt::frameMarginsOf(*w), rt::FrameMargins{});
    EXPECT_EQ(dlg->currentSize(), (rt::Size{750, 160}));
    EXPECT_EQ(dlg->drawingArea()->currentSize(), (rt::Size{750, 160}));
    EXPECT_EQ(dlg->currentPos(), (rt::Point{137, 304}));

    QWidget hidden;
    EXPECT_EQ(rt::frameMarginsOf(hidden), rt::FrameMargins{});
}

} // namespace
