// The retained surface's screen update: coalesced on the runtime's monotonic
// clock (injected here), at most one update every 16 ms of it.

#include "runtime/gui/Surface.h"

#include "tests/support/Installers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Surface, ScreenUpdateIsCoalescedOnTheMonotonicClock) {
    double now = 100;
    testutil::MonotonicClockScope clock([&] { return now; });
    auto surface = std::make_shared<rt::Surface>();
    surface->resize(10, 10, qRgb(255, 255, 255));
    int repaints = 0;
    surface->setRepaint([&] { ++repaints; });
    struct Step {
        double at; // seconds (binary fractions, so that the milliseconds are exact)
        bool updated;
    };
    const Step steps[] = {
        {100, true},                // the first drawing shows at once
        {100, false},               // the same moment: waits
        {100 + 15.0 / 1024, false}, // 14.6 ms later: still waits
        {100 + 18.0 / 1024, true},  // 17.6 ms later: shows
        {100 + 18.0 / 1024, false}, // again the same moment
        {200, true},                // long after
    };
    for (const Step& s : steps) {
        now = s.at;
        surface->fillRect({0, 0, 1, 1}, qRgb(0, 0, 0));
        EXPECT_EQ(surface->present(), s.updated) << s.at;
    }
    EXPECT_EQ(repaints, 3);
    now = 200;
    EXPECT_FALSE(surface->present());    // nothing new drawn
    EXPECT_TRUE(surface->present(true)); // asked for now
}

} // namespace
