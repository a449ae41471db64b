// The Yes/No box on a real X display under a window manager (openbox): the
// box asks for no title bar and draws its own title line, and a drag on that
// line asks the window manager to move the box. The window manager reparents
// the box into a frame and moves the frame a moment later; Qt may miss the
// move and keep the frame at the screen's origin, and the move must be exact
// all the same. Driven by the X server's own pointer input (xdotool).

#include "tests/runtime/gui/TitleLineDrag.h"
#include "tests/support/XvfbDisplay.h"

#include <gtest/gtest.h>

namespace {

class XvfbMessageBoxWindowManagerMove : public testutil::TitleLineDragTest {
protected:
    XvfbMessageBoxWindowManagerMove() : TitleLineDragTest(testutil::WindowManager::Openbox) {}
};

TEST_F(XvfbMessageBoxWindowManagerMove, EveryDragOfTheTitleLineMovesTheBoxByExactlyTheDrag) {
    testutil::expectEveryDragExact();
}

TEST_F(XvfbMessageBoxWindowManagerMove, ADragPastTheScreenEdgesLeavesTheBoxWholeOnTheScreen) {
    testutil::expectKeptOnScreen();
}

TEST_F(XvfbMessageBoxWindowManagerMove, AClickOnTheTitleLineLeavesTheBoxWhereItIs) {
    testutil::expectAClickLeavesTheBox();
}

TEST_F(XvfbMessageBoxWindowManagerMove,
       AClickWhosePressAndReleaseArriveTogetherLeavesTheBoxWhereItIs) {
    testutil::expectAQuickClickLeavesTheBox();
}

} // namespace
