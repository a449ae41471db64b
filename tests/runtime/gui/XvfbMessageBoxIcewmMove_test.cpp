// The Yes/No box dragged by its own title line on a real X display under
// icewm: every drag is exact, a drag past the screen's edges leaves the box
// whole on the screen once the window manager's move has ended, and a click
// leaves it where it is. Driven by the X server's own pointer input
// (xdotool); skipped when icewm is missing.

#include "tests/runtime/gui/TitleLineDrag.h"
#include "tests/support/XvfbDisplay.h"

#include <gtest/gtest.h>

namespace {

class XvfbMessageBoxIcewmMove : public testutil::TitleLineDragTest {
protected:
    XvfbMessageBoxIcewmMove() : TitleLineDragTest(testutil::WindowManager::Icewm) {}
};

TEST_F(XvfbMessageBoxIcewmMove, EveryDragOfTheTitleLineMovesTheBoxByExactlyTheDrag) {
    testutil::expectEveryDragExact();
}

TEST_F(XvfbMessageBoxIcewmMove, ADragPastTheScreenEdgesLeavesTheBoxWholeOnTheScreen) {
    testutil::expectKeptOnScreen();
}

TEST_F(XvfbMessageBoxIcewmMove, AClickOnTheTitleLineLeavesTheBoxWhereItIs) {
    testutil::expectAClickLeavesTheBox();
}

TEST_F(XvfbMessageBoxIcewmMove, AClickWhosePressAndReleaseArriveTogetherLeavesTheBoxWhereItIs) {
    testutil::expectAQuickClickLeavesTheBox();
}

} // namespace
