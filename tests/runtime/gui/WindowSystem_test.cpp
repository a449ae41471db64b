// A job runs without an event loop: a caption change and a pause let the
// window system's paints through, so that what the job shows is on the
// screen while it pauses.

#include "tests/support/DesktopTest.h"

#include "runtime/core/Process.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/runtime/gui/PaintCounter.h"
#include "tests/support/Installers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Pauses : public testutil::DesktopTest {
protected:
    void SetUp() override {
        testutil::DesktopTest::SetUp();
        dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{100, 100}, rt::Size{400, 100});
        dlg->create();
        caption = rt::make<rt::XbpStatic>(dlg->drawingArea(), nullptr, rt::Point{3, 60},
                                          rt::Size{390, 30});
        caption->create();
        QCoreApplication::processEvents();
        caption->widget()->installEventFilter(&counter);
    }
    std::shared_ptr<rt::XbpDialog> dlg;
    std::shared_ptr<rt::XbpStatic> caption;
    PaintCounter counter;
};

TEST_F(Pauses, CaptionChangeIsPaintedAtOnce) {
    caption->setCaption(rt::Value("Fase creazione cartella destinazione"));
    EXPECT_GE(counter.paints, 1);
}

// What is waiting to be painted is painted before the pause begins.
TEST_F(Pauses, PendingPaintsHappenBeforeThePause) {
    std::vector<int> paintsAtPause;
    testutil::SleeperScope sleeper([&](double) { paintsAtPause.push_back(counter.paints); });
    caption->widget()->update();
    rt::Sleep(50);
    ASSERT_EQ(paintsAtPause.size(), 1u);
    EXPECT_GE(paintsAtPause[0], 1);
    rt::Sleep(0); // no pause: nothing runs
    EXPECT_EQ(paintsAtPause.size(), 1u);
}

// The real pause keeps handling them while it lasts.
TEST(PauseHook, RunsBeforeAndDuringARealPause) {
    int calls = 0;
    {
        testutil::PauseHookScope hook([&] { ++calls; });
        rt::Sleep(3); // 30 ms: the hook before, then about every 16 ms
    }
    EXPECT_GE(calls, 2);
}

} // namespace
