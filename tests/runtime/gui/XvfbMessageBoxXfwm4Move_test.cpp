// The Yes/No box dragged by its own title line on a real X display under
// xfwm4 with its default settings: every drag is exact, a drag past the
// screen's edges leaves the box whole on the screen once the window manager's
// move has ended (xfwm4 ignores a move asked while its own runs), and a click
// leaves it where it is. Driven by the X server's own pointer input
// (xdotool); skipped when xfwm4 is missing.

#include "tests/runtime/gui/TitleLineDrag.h"
#include "tests/support/XvfbDisplay.h"

#include <gtest/gtest.h>

namespace {

class XvfbMessageBoxXfwm4Move : public testutil::TitleLineDragTest {
protected:
    XvfbMessageBoxXfwm4Move() : TitleLineDragTest(testutil::WindowManager::Xfwm4) {}
};

TEST_F(XvfbMessageBoxXfwm4Move, EveryDragOfTheTitleLineMovesTheBoxByExactlyTheDrag) {
    testutil::expectEveryDragExact();
}

TEST_F(XvfbMessageBoxXfwm4Move, ADragPastTheScreenEdgesLeavesTheBoxWholeOnTheScreen) {
    testutil::expectKeptOnScreen();
}

TEST_F(XvfbMessageBoxXfwm4Move, AClickOnTheTitleLineLeavesTheBoxWhereItIs) {
    testutil::expectAClickLeavesTheBox();
}

TEST_F(XvfbMessageBoxXfwm4Move, AClickWhosePressAndReleaseArriveTogetherLeavesTheBoxWhereItIs) {
    testutil::expectAQuickClickLeavesTheBox();
}

} // namespace
