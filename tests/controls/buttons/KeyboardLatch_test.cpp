#include "controls/buttons/KeyboardLatch.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

using namespace std::chrono_literals;
using Instant = KeyboardLatch::Instant;

TEST(KeyboardLatchTest, LapsesOnlyStrictlyAfterOnePointTwoSeconds) {
    struct Case {
        Instant setAt;
        Instant eventAt;
        bool stillSet;
    };
    const Case cases[] = {
        {0ms, 0ms, true},
        {0ms, 1000ms, true},
        {0ms, 1200ms, true},
        {0ms, 1201ms, false},
        {0ms, 1210ms, false},
        {500ms, 1700ms, true},
        {500ms, 1710ms, false},
        // a clock far from its epoch (no time-of-day wrap can reach it)
        {86399990ms, 86401190ms, true},
        {86399990ms, 86401200ms, false},
    };
    for (const auto& c : cases) {
        KeyboardLatch latch;
        latch.set(c.setAt);
        latch.releaseIfLapsed(c.eventAt);
        EXPECT_EQ(latch.isSet(), c.stillSet) << c.setAt.count() << " " << c.eventAt.count();
    }
}

TEST(KeyboardLatchTest, ClearAndResetStartAFreshInterval) {
    KeyboardLatch latch;
    EXPECT_FALSE(latch.isSet());
    latch.releaseIfLapsed(5000ms); // nothing to release
    EXPECT_FALSE(latch.isSet());

    latch.set(0ms);
    latch.clear(); // the button took the focus
    EXPECT_FALSE(latch.isSet());

    latch.set(100ms); // a new activation starts its own interval
    latch.releaseIfLapsed(1300ms);
    EXPECT_TRUE(latch.isSet());
    latch.releaseIfLapsed(1301ms);
    EXPECT_FALSE(latch.isSet());
}

} // namespace
